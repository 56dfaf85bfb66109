/*
 * Checks equality of resolution errors through a table of pairs, each compared once and printed
 * through what() on a mismatch. Kind and payload must both agree: "q" under two kinds differs, the
 * same two sizes in another order differ, and an empty size list does not equal an empty text of
 * another kind.
 */
#include "Core/LayoutResolver.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace velk {
namespace {

using R = LayoutResolver::ResolutionError;
using enum KeyboardSize;

TEST(LayoutResolver, ResolutionErrorsCompareCaseAndPayload) {
    struct Case {
        R left;
        R right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {R::unmappedToken("q"), R::unmappedToken("q"), true},
        {R::unmappedToken("q"), R::unmappedToken("w"), false},
        {R::unmappedToken("q"), R::overridesOverlap("q"), false},
        {R::conditionsCollide("a spacer"), R::conditionsCollide("a spacer"), true},
        {R::overrideSplitsVariant({compact, midSize}), R::overrideSplitsVariant({compact, midSize}), true},
        {R::overrideSplitsVariant({compact, midSize}), R::overrideSplitsVariant({midSize, compact}), false},
        {R::overrideSplitsVariant({}), R::variantsDisagreeOnOrder(""), false},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(left == right, equal) << left.what() << " vs " << right.what();
    }
}

}  // namespace
}  // namespace velk
