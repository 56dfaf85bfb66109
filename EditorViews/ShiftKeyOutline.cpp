/*
 * Looks up the Shift keys among the keyboard's frames and derives an outline for each one found.
 */
#include "EditorViews/ShiftKeyOutline.hpp"

#include <algorithm>

namespace velk {

std::vector<ShiftKeyOutline> ShiftKeyOutline::over(const std::map<std::string, Rect>& keys) {
    std::vector<ShiftKeyOutline> outlines;
    for (const char* identifier : {"shift", "shift2"}) {
        const auto found = keys.find(identifier);
        if (found != keys.end()) {
            const Rect& key = found->second;
            // The radius follows the shorter side: a key of 60 by 40 gets 40 / 5 = 8.
            outlines.push_back({key, std::min(key.width, key.height) / 5});
        }
    }
    return outlines;
}

}  // namespace velk
