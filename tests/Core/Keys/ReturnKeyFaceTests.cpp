/*
 * Checks which keys a return key face disables, by wrapping each identifier in a special key and
 * asking both the standard face and one whose last member is false. All three spellings of return
 * match whatever their letter case, but the match covers the whole identifier, so "returns" stays
 * enabled under both faces.
 */
#include "Core/Keys/ReturnKeyFace.hpp"

#include "Core/Keys/KeyModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

KeyModel named(const std::string& identifier) {
    return KeyModel({.identifier = identifier, .primaryLabel = identifier, .keyType = KeyType::special});
}

TEST(ReturnKeyFace, ADisabledFaceDisablesOnlyTheReturnKey) {
    const ReturnKeyFace disabled{"go", true, false};
    struct Case {
        std::string identifier;
        bool disabledByStandard, disabledByDisabled;
    };
    const std::vector<Case> cases = {
        {"return", false, true},  {"Return", false, true},   {"RETURN", false, true},
        {"delete", false, false}, {"returns", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReturnKeyFace::standard.disables(named(c.identifier)), c.disabledByStandard) << c.identifier;
        EXPECT_EQ(disabled.disables(named(c.identifier)), c.disabledByDisabled) << c.identifier;
    }
    EXPECT_EQ(ReturnKeyFace::standard, (ReturnKeyFace{"return", false, true}));
}

}  // namespace
}  // namespace velk
