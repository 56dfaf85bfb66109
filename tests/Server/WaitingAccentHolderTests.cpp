/*
 * Checks how the accent of a dead key waits for the key after it, and which preferences hold
 * before the user has chosen any. An accent given to the holder by keyHandled leaves it through
 * take, a modifier change or activation. The fixture's click count stands for the caret having
 * possibly moved: once it has risen since the dead key, the accent is dropped. The last test
 * leaves the holder alone and registers defaults in the shared settings suite.
 */
#include "Server/WaitingAccentHolder.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/MacPreferenceDefaults.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

const WaitingAccent acute{"´", {{"e", "é"}, {"a", "á"}}};

TEST(WaitingAccent, CombinesWithListedLettersAndStandsBeforeOthers) {
    EXPECT_EQ(acute.typed("e"), "é");
    EXPECT_EQ(acute.typed("x"), "´x");
}

class WaitingAccentHolderTest : public ::testing::Test {
protected:
    // Caps Lock has to select Latin here, or the capsLock flag in the cases below would not mark a
    // Latin key.
    void SetUp() override { UserSettings::setCapsLockSwitchesToABC(true); }
    std::uint32_t clicks_ = 0;
    WaitingAccentHolder holder_{[this] { return clicks_; }};
};

TEST_F(WaitingAccentHolderTest, AnAccentReachesOnlyTheNextLatinKeyWithoutControlCommandOrAClick) {
    struct Case {
        const char* name;
        ModifierFlags flags;
        bool clickedBetween;
        bool reaches;
    };
    const Case cases[] = {
        {"latin", Modifier::capsLock, false, true},
        {"latin with shift", Modifier::capsLock | Modifier::shift, false, true},
        {"not latin", 0, false, false},
        {"with command", Modifier::capsLock | Modifier::command, false, false},
        {"with control", Modifier::capsLock | Modifier::control, false, false},
        {"after a click", Modifier::capsLock, true, false},
    };
    for (const Case& test : cases) {
        holder_.keyHandled(acute);
        if (test.clickedBetween) ++clicks_;
        // Shift leaves a Latin key Latin, so it still gets the accent, while one click in between
        // withholds it from the very same flags.
        EXPECT_EQ(holder_.take(test.flags).has_value(), test.reaches) << test.name;
        EXPECT_FALSE(holder_.waiting()) << test.name;  // never kept past the next key
    }
}

TEST_F(WaitingAccentHolderTest, RepeatsOfTheDeadKeyAreSwallowedUntilAClick) {
    holder_.keyHandled(acute);
    EXPECT_TRUE(holder_.swallows(true));
    EXPECT_FALSE(holder_.swallows(false));
    ++clicks_;
    EXPECT_FALSE(holder_.swallows(true));
}

TEST_F(WaitingAccentHolderTest, ReleasingOptionKeepsTheAccentReleasingCapsLockHandsItOverToBeTyped) {
    holder_.keyHandled(acute);
    EXPECT_FALSE(holder_.modifiersChanged(Modifier::capsLock));
    EXPECT_EQ(holder_.waiting(), acute);
    // With Caps Lock up the next key is no longer Latin, so the accent is returned for the caller
    // to type and the holder is emptied.
    EXPECT_EQ(holder_.modifiersChanged(0), acute);
    EXPECT_FALSE(holder_.waiting());
    // After a click the caret may stand elsewhere: the accent goes without being typed.
    holder_.keyHandled(acute);
    ++clicks_;
    EXPECT_FALSE(holder_.modifiersChanged(Modifier::capsLock | Modifier::command));
    EXPECT_FALSE(holder_.waiting());
    holder_.keyHandled(acute);
    holder_.activated();
    EXPECT_FALSE(holder_.waiting());
}

TEST(MacPreferenceDefaults, AFreshStartShowsTheViewerAndTypesTwoSpaces) {
    UserDefaults& defaults = UserSettings::sharedSuite();
    // Registered values count only where nothing is stored, which is why the choice stored below
    // takes over.
    defaults.registerDefaults(MacPreferenceDefaults::differences());
    EXPECT_FALSE(UserSettings::doubleSpaceForPeriod());
    EXPECT_EQ(defaults.object("keyboardViewerShown"), std::optional(PropertyListValue(true)));
    UserSettings::setDoubleSpaceForPeriod(true);  // a stored choice still wins
    EXPECT_TRUE(UserSettings::doubleSpaceForPeriod());
}

}  // namespace
}  // namespace velk
