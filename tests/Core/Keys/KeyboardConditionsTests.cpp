/*
 * Checks the set of active condition names: how it changes, whom it tells, and how lists of
 * required and excluded names are judged against it. The flag setters, set, activate and
 * deactivate all work on the same set, and the tests watch it through two publishers, one for the
 * coming change and one for the resulting names. Size predicates keep one size name in that set
 * beside the flags. The remaining tests cover the separate physical-keyboard instances and the
 * stateless admits check.
 */
#include "Core/Keys/KeyboardConditions.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Names = KeyboardConditions::Names;
using Optionals = std::vector<std::optional<std::string>>;

// Counts the object's will-change notices and the set's own deliveries.
struct Observer {
    // The callbacks capture this, so an observer must stay where it was built; a copy would leave
    // them writing to the old object.
    explicit Observer(const KeyboardConditions& conditions)
        : willChange(conditions.objectWillChange().subscribe([this] { ++notices; })),
          didSet(
              conditions.activeConditionsPublisher().subscribe([this](const Names& names) { sent.push_back(names); })) {
    }
    // The counter and the list are declared before the subscriptions on purpose. Members are built
    // in this order and destroyed in reverse, so the callbacks' targets exist before subscribing
    // and outlast the subscriptions.
    int notices = 0;
    std::vector<Names> sent;
    Subscription willChange;
    Subscription didSet;
};

TEST(KeyboardConditions, NotifiesOnlyOfRealChanges) {
    KeyboardConditions conditions;
    EXPECT_TRUE(conditions.activeConditions().empty());
    const Observer observer(conditions);

    conditions.setGlobeRequired(true);
    conditions.setGlobeRequired(true);  // already so
    conditions.deactivate("ipad");      // removing an absent name
    conditions.setRunsOnIPad(true);
    conditions.setCapsLockSwitchesScript(true);
    conditions.set(KeyboardConditions::capsLockSwitchesScript, false);
    conditions.activate("Ipad");  // names are whole strings, case and all

    // Seven calls are made, but the repeated flag and the removal of an absent name leave the set
    // as it was, so five notices remain.
    EXPECT_EQ(observer.notices, 5);
    // Each delivery is the whole set after a change, not the name that changed. The empty starting
    // set is not among them, so subscribing alone delivers nothing.
    EXPECT_EQ(observer.sent, (std::vector<Names>{{"globe-required"},
                                                 {"globe-required", "ipad"},
                                                 {"caps-lock-switches-script", "globe-required", "ipad"},
                                                 {"globe-required", "ipad"},
                                                 {"Ipad", "globe-required", "ipad"}}));
    EXPECT_TRUE(conditions.isActive("ipad"));
    EXPECT_FALSE(conditions.isActive("IPAD"));
}

TEST(KeyboardConditions, DockedOnIPadNeedsBothFlags) {
    struct Case {
        bool ipad;
        bool globe;
        bool docked;
    };
    // Covers all four combinations of the two flags, so each flag is also tried alone.
    for (const auto& [ipad, globe, docked] :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        KeyboardConditions conditions;
        conditions.setRunsOnIPad(ipad);
        conditions.setGlobeRequired(globe);
        EXPECT_EQ(conditions.isDockedOnIPad(), docked) << ipad << globe;
    }
}

TEST(KeyboardConditions, SizePredicatesMakeExactlyOneSizeActive) {
    struct Case {
        double width;
        double height;
        std::string size;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Compact applies below 600 in width or below 700 in height, full-size needs at least 900 in
    // both, and the rest is mid-size. So 2000 by 699 is compact despite its width. Comparisons
    // with NaN are false, so an unknown side triggers neither limit: NaN by 1000 is mid-size, but
    // NaN by 699 is still compact through its height.
    const std::vector<Case> cases = {
        {500, 1000, "compact"},  {1000, 1000, "full-size"}, {600, 700, "mid-size"},  {599.9, 2000, "compact"},
        {900, 900, "full-size"}, {899.9, 2000, "mid-size"}, {2000, 699, "compact"},  {2000, 899, "mid-size"},
        {nan, 1000, "mid-size"}, {nan, 699, "compact"},     {1000, nan, "mid-size"},
    };
    // One instance throughout: each call replaces the size name and keeps the flags.
    KeyboardConditions conditions;
    conditions.setGlobeRequired(true);
    conditions.setRunsOnIPad(true);
    for (const auto& [width, height, size] : cases) {
        conditions.setSizePredicates(width, height);
        EXPECT_EQ(conditions.activeConditions(), (Names{size, "globe-required", "ipad"})) << width << " by " << height;
    }

    // Subscribes only now, so the changes made in the loop are not counted. Its last row left
    // mid-size active, and both calls below arrive at mid-size again, which must not be announced.
    const Observer observer(conditions);
    conditions.setSizePredicates(1000, nan);  // mid-size again
    conditions.setSizePredicates(700, 800);
    EXPECT_EQ(observer.notices, 0);
}

TEST(KeyboardConditions, PhysicalKeyboardsAreFreshFullSizeInstances) {
    const auto first = KeyboardConditions::physicalKeyboard();
    const auto second = KeyboardConditions::physicalKeyboard();
    // Compares the pointers, not the sets, which are equal at this point.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->activeConditions(), Names{"full-size"});

    // A change to one instance must reach neither the other nor the shared one. The shared
    // instance is only read here, as it lives on across tests.
    first->setGlobeRequired(true);
    EXPECT_EQ(second->activeConditions(), Names{"full-size"});
    EXPECT_FALSE(KeyboardConditions::shared().isActive("globe-required"));
    EXPECT_EQ(&KeyboardConditions::shared(), &KeyboardConditions::shared());
}

TEST(KeyboardConditions, AdmitsWhatTheWhenAndUnlessListsAllow) {
    struct Case {
        std::string name;
        // Entries may be absent, in this list and the next; an absent entry sets no condition and
        // is skipped.
        Optionals when;
        Optionals unless;
        Names among;
        bool admitted;
    };
    // All names in the when list must be active and none in the unless list may be. Needing
    // compact and ipad with only compact active fails, and an active exclusion rejects even when
    // the need is met.
    const std::vector<Case> cases = {
        {"no lists", {}, {}, {}, true},
        {"absent entries only", {std::nullopt}, {std::nullopt}, {}, true},
        {"a needed name under an empty set", {"compact"}, {}, {}, false},
        {"a needed name active", {"compact"}, {}, {"compact", "ipad"}, true},
        {"a needed name inactive", {"compact"}, {}, {"mid-size"}, false},
        {"every needed name", {"compact", "ipad"}, {}, {"compact"}, false},
        {"an absent need and an excluded name under an empty set", {std::nullopt}, {"ipad"}, {}, true},
        {"an excluded name active", {}, {"ipad"}, {"ipad"}, false},
        {"need met, exclusion active", {"compact"}, {"ipad"}, {"compact", "ipad"}, false},
        {"need met, exclusion inactive", {"compact"}, {"ipad", std::nullopt}, {"compact"}, true},
        {"names compared exactly", {"Compact"}, {}, {"compact"}, false},
    };
    for (const auto& [name, when, unless, among, admitted] : cases) {
        EXPECT_EQ(KeyboardConditions::admits(when, unless, among), admitted) << name;
    }
}

}  // namespace
}  // namespace velk
