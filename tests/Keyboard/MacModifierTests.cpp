/*
 * Checks the row of modifier keys built for a given width, and the mapping from a key's identifier
 * back to its modifier. The two meet in the first test, which passes each key of the row through
 * MacModifier::of.
 */
#include "Keyboard/MacModifier.hpp"

#include "Core/Keys/KeyboardConditions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

TEST(MacModifier, TheBottomRowMirrorsTheModifiersAroundASpaceBarFillingTheWidth) {
    const KeyboardRow row = MacModifier::row(15);
    std::vector<std::string> identifiers;
    for (const KeyModel& key : row.keys()) identifiers.push_back(key.identifier());
    EXPECT_EQ(identifiers,
              (std::vector<std::string>{"control", "option", "command", "space", "command2", "option2", "control2"}));
    // The space bar takes 7 of the row's 15 units, which leaves 8 for the six modifier keys.
    EXPECT_DOUBLE_EQ(row.keys()[3].width(), 7);
    EXPECT_EQ(row.keys()[3].keyType(), KeyType::space);
    EXPECT_DOUBLE_EQ(row.widthUnits(KeyboardConditions()), 15);
    EXPECT_DOUBLE_EQ(row.heightScale(), 0.85);
    for (const KeyModel& key : row.keys()) {
        if (key.keyType() == KeyType::space) continue;
        EXPECT_EQ(key.keyType(), KeyType::special) << key.identifier();
        // Left and right keys share a symbol: "command" and "command2" both map to the raw value
        // "command".
        EXPECT_EQ(key.sfSymbol(), MacModifier::of(key)->rawValue()) << key.identifier();
        EXPECT_FALSE(key.isFlexible());
    }
}

TEST(MacModifier, RecognisesEitherKeyOfAModifierAndNothingElse) {
    struct Case {
        const char* identifier;
        std::optional<MacModifier::Case> modifier;
    };
    // A plain name or one ending in 2 is recognised, while "option3" is not, so a trailing digit
    // isn't simply stripped.
    const Case cases[] = {{"control", MacModifier::Case::control},
                          {"option2", MacModifier::Case::option},
                          {"command2", MacModifier::Case::command},
                          {"shift", std::nullopt},
                          {"option3", std::nullopt}};
    for (const Case& test : cases) {
        const auto found = MacModifier::of(KeyModel({.identifier = test.identifier, .primaryLabel = ""}));
        // Mapping to an optional Case lets a miss compare equal to nullopt without dereferencing
        // an empty result.
        EXPECT_EQ(found ? std::optional(found->which()) : std::nullopt, test.modifier) << test.identifier;
    }
    EXPECT_EQ(MacModifier::fromRawValue("command"), MacModifier(MacModifier::Case::command));
    EXPECT_FALSE(MacModifier::fromRawValue("alt"));
}

}  // namespace
}  // namespace velk
