/*
 * Feeds combinations of shift facts to ShiftStateDerivation and checks the two answers it derives:
 * the state the key faces show, and whether a capital is automatic. Letters-only caps lock on
 * Latin wins, then an engaged shift, then a declined capital, then a proposed one, with base left
 * over.
 */
#include "Keyboard/ShiftStateDerivation.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

using Resumed = ShiftKeyState::ResumedShift;

TEST(ShiftStateDerivation, TheFirstRuleThatHoldsDecides) {
    const struct Case {
        const char* what;
        // Filled by position: the shift key's state, letters-only, Latin, capital declined,
        // capital proposed.
        ShiftStateDerivation facts;
        ShiftState faces;
        // Separate from the faces: a proposed capital under a latch shows shifted faces but still
        // counts as automatic, while letters-only caps lock shows autoCapitalized faces and does
        // not.
        bool autoCapitalized;
    } cases[] = {
        {"letters-only caps lock on Latin",
         {ShiftKeyState::capsLock(), true, true, false, false},
         ShiftState::autoCapitalized,
         false},
        {"caps lock on Latin without letters-only",
         {ShiftKeyState::capsLock(), false, true, false, false},
         ShiftState::shifted,
         false},
        {"letters-only caps lock on Shavian",
         {ShiftKeyState::capsLock(), true, false, false, false},
         ShiftState::shifted,
         false},
        {"letters-only latch on Latin",
         {ShiftKeyState::latched(), true, true, false, false},
         ShiftState::shifted,
         false},
        {"held over a declined capital",
         {ShiftKeyState::held(false, Resumed::base), false, false, true, true},
         ShiftState::shifted,
         false},
        {"a declined capital", {ShiftKeyState::base(), false, false, true, true}, ShiftState::base, false},
        {"a proposed capital", {ShiftKeyState::base(), false, false, false, true}, ShiftState::autoCapitalized, true},
        {"a proposed capital under a latch",
         {ShiftKeyState::latched(), false, false, false, true},
         ShiftState::shifted,
         true},
        {"nothing", {ShiftKeyState::base(), true, true, false, false}, ShiftState::base, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.facts.shiftState(), c.faces);
        EXPECT_EQ(c.facts.isAutoCapitalized(), c.autoCapitalized);
    }
}

}  // namespace
}  // namespace velk
