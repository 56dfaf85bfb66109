// Where key caps stand in a keyboard faces view, by key identifier or token, so an enclosing view can place
// callouts and focus rings beside a key.
#pragma once

#include <QRectF>

#include <map>
#include <string>

namespace velk {

using KeyAnchors = std::map<std::string, QRectF>;

// Combines two publications: the next one's keys replace the current ones'.
inline void merge(KeyAnchors& current, const KeyAnchors& next) {
    for (const auto& [key, bounds] : next) {
        current.insert_or_assign(key, bounds);
    }
}

}  // namespace velk
