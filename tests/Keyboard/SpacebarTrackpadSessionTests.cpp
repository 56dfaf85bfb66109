#include "Keyboard/SpacebarTrackpadSession.hpp"

#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Edit = InMemoryTextInputContext::Edit;

// Every Shavian letter is two UTF-16 units: a caret moved by units rather than clusters lands inside one,
// which the field in memory refuses.
std::string letters(int count) {
    const std::vector<std::string> alphabet = {"𐑐", "𐑑", "𐑒", "𐑓", "𐑔", "𐑕", "𐑖", "𐑗"};
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += alphabet[static_cast<std::size_t>(index) % alphabet.size()];
    }
    return text;
}

struct Event {
    Point finger;
    double time;
};

// Drags from the start through the events, the clock reading each event's time; whether the caret moved.
bool drag(Point start, const std::vector<Event>& events, TextInputContext* proxy) {
    std::size_t next = 0;
    SpacebarTrackpadSession session([&] { return events[next].time; });
    for (; next < events.size(); ++next) {
        session.handleDrag(start, events[next].finger, proxy);
    }
    return session.didMoveCursor();
}

std::ptrdiff_t moved(const InMemoryTextInputContext& field) {
    std::ptrdiff_t total = 0;
    for (const Edit& edit : field.edits()) {
        EXPECT_EQ(edit.kind, Edit::Kind::adjustTextPosition);
        total += edit.offset;
    }
    return total;
}

TEST(SpacebarTrackpadSession, MovesTheCaretByClustersOverShavianText) {
    struct Case {
        std::string name;
        std::vector<Event> events;  // slow events, so the gain stays 1
        int clusters;               // towards the end of the text
    };
    // The followed point trails the finger by 1 pt, so a finger 6.9 pt away has travelled 5.9 pt.
    const std::vector<Case> cases = {
        {"5.9 points", {{{93.1, 100}, 1}}, 0},
        {"6 points left", {{{93, 100}, 1}}, -1},
        {"6 points right", {{{107, 100}, 1}}, 1},
        {"13 points right", {{{114, 100}, 1}}, 2},
        {"there and back", {{{119, 100}, 1}, {{100, 100}, 2}}, 0},
        {"jitter under a point", {{{100.9, 100.9}, 1}, {{99.1, 99.1}, 2}, {{100.9, 99.1}, 3}}, 0},
        {"past the end", {{{300, 100}, 1}}, 20},
        // Downward, 9 pt once the dead band is taken: 13.6 clusters with the vertical weighting.
        {"a stroke down", {{{100, 110}, 1}}, 13},
        {"a stroke up", {{{100, 90}, 1}}, -13},
    };
    const std::string text = letters(40);
    for (const Case& test : cases) {
        InMemoryTextInputContext field(letters(20), text.substr(letters(20).size()));
        const bool didMove = drag({100, 100}, test.events, &field);
        EXPECT_EQ(field.before(), letters(20 + test.clusters)) << test.name;
        EXPECT_EQ(field.text(), text) << test.name;
        EXPECT_EQ(moved(field), 2 * test.clusters) << test.name;
        EXPECT_EQ(didMove, !field.edits().empty()) << test.name;
    }
}

TEST(SpacebarTrackpadSession, SpeedsUpWithFastTravelButNotOnTheFirstEventOrTooSoon) {
    struct Case {
        std::string name;
        std::vector<Event> events;
        int clusters;
    };
    // Each event 29 pt further left. The first counts at gain 1 however fast; the second, 0.01 s later at
    // 2900 pt/s, smooths the speed to 870 pt/s for a gain of 2.23; a third within 0.001 s keeps that speed.
    const std::vector<Case> cases = {
        {"one fast event", {{{170, 100}, 5}}, -4},
        {"two events", {{{170, 100}, 5}, {{141, 100}, 5.01}}, -15},
        {"an event too soon", {{{170, 100}, 5}, {{141, 100}, 5.01}, {{112, 100}, 5.0105}}, -26},
    };
    for (const Case& test : cases) {
        InMemoryTextInputContext field(letters(60));
        (void)drag({200, 100}, test.events, &field);
        EXPECT_EQ(moved(field), 2 * test.clusters) << test.name;
    }
}

TEST(SpacebarTrackpadSession, StepsOneCharacterAtATimeThroughAHostThatSharesNoText) {
    InMemoryTextInputContext field("abc", "def");
    field.setReportsText(false);
    EXPECT_TRUE(drag({100, 100}, {{{107, 100}, 1}, {{113, 100}, 2}}, &field));
    EXPECT_EQ(field.edits(),
              (std::vector<Edit>{{Edit::Kind::adjustTextPosition, "", 1}, {Edit::Kind::adjustTextPosition, "", 1}}));
}

TEST(SpacebarTrackpadSession, CountsTravelWithoutADocumentAndStartsAfreshOnANewDrag) {
    InMemoryTextInputContext field(letters(10), letters(10));
    std::vector<double> times = {1, 2, 3};
    std::size_t next = 0;
    SpacebarTrackpadSession session([&] { return times[next++]; });
    // Without a document the cluster is counted but the caret stays and a release would type a space.
    session.handleDrag({100, 100}, {107, 100}, nullptr);
    EXPECT_FALSE(session.didMoveCursor());
    // The same drag goes on: only the second cluster moves the caret.
    session.handleDrag({100, 100}, {113, 100}, &field);
    EXPECT_EQ(moved(field), 2);
    // Another start point: the travel counts from it.
    session.handleDrag({50, 100}, {57, 100}, &field);
    EXPECT_EQ(moved(field), 4);
    EXPECT_TRUE(session.didMoveCursor());
}

}  // namespace
}  // namespace velk
