// A built-in layout's keys placed as a phone keyboard shows them, with the swipe key map over them, for the
// tests and benchmarks that swipe over real key positions.
#pragma once

#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Swipe/SwipeKeyGeometry.hpp"
#include "Core/Swipe/SwipeKeyMap.hpp"

#include <memory>
#include <string>
#include <vector>

namespace velk::testing {

struct LaidOutKeyboard {
    SwipeKeyMap keyMap;
    SwipeKeyGeometry geometry;

    // The first key, by index, that types the letter on a face of its own; -1 for none.
    [[nodiscard]] int keyOf(const std::string& letter) const {
        for (const SwipeKeyMap::Route& route : keyMap.routesByLetter().at(letter)) {
            if (route.size() == 1 && geometry.keyCentres[route.front()]) {
                return static_cast<int>(route.front());
            }
        }
        return -1;
    }
};

// Keys one unit wide per width unit, rows 1.3 units high, each row stretched to the widest.
inline LaidOutKeyboard laidOutKeyboard(UserSettings::KeyboardLayout layout, double unit = 36) {
    const KeyboardLayout loaded =
        KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<SilentLogger>());
    const KeyLayerModel layer = loaded.keyLayer("main");
    KeyboardConditions conditions;
    conditions.setActiveConditions({"compact"});
    const double rowWidth = layer.maxRowWidthUnits(conditions);
    std::vector<SwipeKeyMap::LaidOutKey> laidOut;
    double y = 0;
    for (const KeyboardRow& row : layer.visibleRows(conditions)) {
        const double height = 1.3 * unit * row.heightScale();
        double x = 0;
        for (const KeyboardRow::ResolvedKey& key : row.resolvedKeyWidths(conditions, rowWidth)) {
            laidOut.push_back({key.key, {x, y, key.widthUnits * unit, height}});
            x += key.widthUnits * unit;
        }
        y += height;
    }
    SwipeKeyMap keyMap(layer.allKeys(), loaded.ligatures());
    SwipeKeyGeometry geometry = keyMap.geometry(laidOut);
    return {std::move(keyMap), std::move(geometry)};
}

}  // namespace velk::testing
