/*
 * Checks LayoutMappingError as a plain value and as a thrown error. Equality has to depend on both
 * the case and the values the case carries, so one table compares pairs that differ in one or the
 * other. A second test reads the carried values back through the accessors, including a wrapped
 * LayoutResolutionError, then throws an error and catches it by its base type.
 */
#include "Core/Definitions/LayoutMappingError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using E = LayoutMappingError;
using R = LayoutResolutionError;
using enum KeyboardSize;

TEST(LayoutMappingError, EqualWhenCaseAndValuesAreEqual) {
    struct Case {
        E left;
        E right;
        bool equal;
    };
    // Order inside a list counts: {compact, midSize} differs from {midSize, compact}. Several rows
    // set an empty or zero value against a case that carries nothing, such as
    // unsupportedFormatVersion(0) against overrideNamesNoSizes(), because the values alone must
    // not decide equality.
    const std::vector<Case> cases = {
        {E::tokenNotPlaced("q", {compact, midSize}), E::tokenNotPlaced("q", {compact, midSize}), true},
        {E::tokenNotPlaced("q", {compact, midSize}), E::tokenNotPlaced("q", {midSize, compact}), false},
        {E::tokenNotPlaced("q", {compact}), E::tokenNotPlaced("w", {compact}), false},
        {E::overrideNamesNoSizes(), E::overrideNamesNoSizes(), true},
        {E::overrideNamesNoSizes(), E::ligatureChainsTooLong(), false},
        {E::overrideNamesNoSizes(), E::notABindableKey(""), false},
        {E::ligatureChainsTooLong(), E::overrideNotOneVariant({}), false},
        {E::notABindableKey("q"), E::notOneKeyBinding("q"), false},  // same value, other case
        {E::unsupportedFormatVersion(3), E::unsupportedFormatVersion(3), true},
        {E::unsupportedFormatVersion(3), E::unsupportedFormatVersion(1), false},
        {E::unsupportedFormatVersion(0), E::overrideNamesNoSizes(), false},
        {E::notAPair({"a", "b", "c"}), E::notAPair({"a", "b", "c"}), true},
        {E::pairFormsTwice({"a", "b"}), E::pairFormsTwice({"b", "a"}), false},
        {E::pairFormsTwice({"a", "b"}), E::notAPair({"a", "b"}), false},
        {E::noLigatureRule({"a", "b", "c"}), E::noLigatureRule({"a", "b", "c"}), true},
        {E::noLigatureRule({"a", "b", "c"}), E::noLigatureRule({"a", "b", "d"}), false},
        {E::doesNotLayOut(R::unmappedToken("q")), E::doesNotLayOut(R::unmappedToken("q")), true},
        {E::doesNotLayOut(R::unmappedToken("q")), E::doesNotLayOut(R::unplacedToken("q")), false},
        {E::tapFaceOnTwoKeys("a", {fullSize}), E::tapFaceOnTwoKeys("a", {fullSize}), true},
        {E::tapFaceOnTwoKeys("a", {fullSize}), E::tokenNotPlaced("a", {fullSize}), false},
    };
    for (const auto& [left, right, equal] : cases) {
        // Both operand orders are compared, so an equality that leans on its left side fails too.
        EXPECT_EQ(left == right, equal) << left.what() << " vs " << right.what();
        EXPECT_EQ(right == left, equal) << right.what() << " vs " << left.what();
    }
}

TEST(LayoutMappingError, CarriesTheOffendingTextAsItStood) {
    // In UTF-8 these characters take 3 + 4 + 4 = 11 bytes, so text cut or rewritten on the way in
    // would no longer match.
    const std::string face = "\u205E\U00010450\U00010451";
    const E error = E::notOneKeyBinding(face);
    EXPECT_EQ(error.kind(), E::Kind::notOneKeyBinding);
    EXPECT_EQ(error.text(), face);

    const E wrapped = E::doesNotLayOut(R::overrideSplitsVariant({compact}));
    // ASSERT ends the test here when there is no inner error, since the next two lines dereference
    // it.
    ASSERT_TRUE(wrapped.resolutionError());
    EXPECT_EQ(wrapped.resolutionError()->kind(), R::Kind::overrideSplitsVariant);
    EXPECT_EQ(wrapped.resolutionError()->sizes(), std::vector{compact});

    // Thrown and caught as the system's typed error.
    try {
        throw E::tooManySwipeRoutes("\U00010450");
    } catch (const Error& caught) {
        // The handler takes a reference, which keeps the thrown object's own type. The pointer
        // form of dynamic_cast gives null for another type instead of throwing.
        const auto* typed = dynamic_cast<const E*>(&caught);
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(*typed, E::tooManySwipeRoutes("\U00010450"));
    }
}

}  // namespace
}  // namespace velk
