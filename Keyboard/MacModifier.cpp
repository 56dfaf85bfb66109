/*
 * Turns each modifier into a left and a right key and lays them out around the space bar. The raw
 * value ties the parts together: it is the left key's identifier and, with "2" appended, the right
 * one's, and of() recognises a key by comparing against both forms. A change to that scheme in
 * keys() must therefore be made in of() as well.
 */
#include "Keyboard/MacModifier.hpp"

#include <string>
#include <vector>

namespace velk {

namespace {

KeyModel modifierKey(std::string identifier, std::string_view symbol, double width) {
    return KeyModel({.identifier = std::move(identifier),
                     .primaryLabel = "",
                     .output = "",
                     .width = width,
                     .keyType = KeyType::special,
                     .sfSymbol = std::string(symbol)});
}

}  // namespace

std::optional<MacModifier> MacModifier::fromRawValue(std::string_view rawValue) {
    for (const Case which : allCases) {
        if (MacModifier(which).rawValue() == rawValue) {
            return MacModifier(which);
        }
    }
    return std::nullopt;
}

std::optional<MacModifier> MacModifier::of(const KeyModel& key) {
    for (const Case which : allCases) {
        const MacModifier modifier(which);
        const std::string left(modifier.rawValue());
        if (key.identifier() == left || key.identifier() == left + "2") {
            return modifier;
        }
    }
    return std::nullopt;
}

std::string_view MacModifier::rawValue() const {
    switch (case_) {
        case Case::control:
            return "control";
        case Case::option:
            return "option";
        case Case::command:
            return "command";
    }
    // Reached only if case_ holds a value outside the enumeration, since the switch returns for
    // all three cases.
    return "control";
}

double MacModifier::width() const { return case_ == Case::command ? 1.5 : 1.25; }

std::array<KeyModel, 2> MacModifier::keys() const {
    const std::string identifier(rawValue());
    return {modifierKey(identifier, rawValue(), width()), modifierKey(identifier + "2", rawValue(), width())};
}

KeyboardRow MacModifier::row(double widthUnits) {
    std::vector<KeyModel> keys;
    double modifiersWidth = 0;
    for (const Case which : allCases) {
        keys.push_back(MacModifier(which).keys()[0]);
        // Counts both sides: 2 * (1.25 + 1.25 + 1.5) comes to 8 units.
        modifiersWidth += 2 * MacModifier(which).width();
    }
    // The space bar takes what the modifiers leave, 7 units of a 15-unit row, so widthUnits must
    // be greater than 8.
    keys.push_back(KeyModel({.identifier = "space",
                             .primaryLabel = "",
                             .output = " ",
                             .width = widthUnits - modifiersWidth,
                             .keyType = KeyType::space}));
    // Walks backwards to mirror the left side: command, option, control.
    for (auto which = allCases.rbegin(); which != allCases.rend(); ++which) {
        keys.push_back(MacModifier(*which).keys()[1]);
    }
    return {std::move(keys), 0.85, std::nullopt, std::nullopt};
}

}  // namespace velk
