#include "Editor/KeyboardLayoutLigatureRules.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace velk {

std::vector<LigatureRule> ligatureRules(const KeyboardLayout& layout) {
    std::vector<LigatureRule> rules;
    if (!layout.ligatures()) {
        return rules;
    }
    // The table is ordered by its keys' bytes, which differs from canonical order where a key is not in
    // composed form; NFC texts in byte order are in scalar order.
    using Entry = CustomizableMapping::Ligatures::value_type;
    std::vector<std::pair<std::string, const Entry*>> ordered;
    for (const Entry& entry : *layout.ligatures()) {
        ordered.emplace_back(text::nfc(entry.first), &entry);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    for (const auto& [key, entry] : ordered) {
        for (const auto& pair : entry->second) {
            // Layouts are validated so that every spelling is a pair.
            if (pair.size() != 2) {
                fatal("The ligature '" + entry->first + "' of a loaded layout has a spelling that is not a pair");
            }
            rules.push_back(LigatureRule{pair[0], pair[1], entry->first});
        }
    }
    return rules;
}

}  // namespace velk
