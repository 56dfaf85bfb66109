/*
 * Drives the shift key's state together with the caps-lock gesture and compares state and outcome
 * after each event. A shared function applies one event to both; for a release it first asks the
 * gesture whether a double tap is complete and hands the answer to the state. One table sets up
 * state and gesture anew for each transition, a second carries them through whole sequences, and a
 * third checks the properties derived from a state.
 */
#include "Core/Gestures/CapsLockGesture.hpp"
#include "Core/Gestures/ShiftKeyState.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Resumed = ShiftKeyState::ResumedShift;
using Outcome = ShiftReleaseOutcome;

// The events as plain values, so that the tables can list them; apply turns each into one call on
// the state.
enum class Event { shiftPressed, shiftReleased, characterTyped, allTouchesEnded, capsLockKeyTapped, layerChanged };

const ShiftKeyState base = ShiftKeyState::base();
const ShiftKeyState latched = ShiftKeyState::latched();
const ShiftKeyState capsLock = ShiftKeyState::capsLock();
// The first argument tells whether a character was typed during the hold, the second what shift
// was at the press. A release needs both: after typing it goes back to caps lock but drops a
// latch.
ShiftKeyState held(bool typed, Resumed resumed) { return ShiftKeyState::held(typed, resumed); }

// One event at a time on the clock of the shift key's owner, which asks its caps-lock gesture whether a
// release completes a double tap, as the keyboard does.
struct Step {
    ShiftKeyState from;
    Event event;
    double time;
    std::optional<double> lastRelease;  // what the gesture remembers before the event
    // Matters to a release alone; apply does not read it for the other events.
    bool proposesAutoCapital;
    ShiftKeyState to;
    Outcome outcome;
};

// Changes the state and the gesture in place and returns what a release reported; the other events
// yield none. Of the step it reads the event, the time and the proposed capital, so setting up the
// start and comparing the results is left to the caller.
Outcome apply(ShiftKeyState& state, CapsLockGesture& gesture, const Step& step) {
    switch (step.event) {
        case Event::shiftPressed:
            state.shiftPressed();
            break;
        case Event::shiftReleased:
            // The gesture is asked on each release, even when the state will disregard the answer,
            // as after typing. Skipping the call in such cases would leave an outdated release
            // time in the gesture for the next tap.
            return state.shiftReleased(gesture.shiftReleased(step.time), step.proposesAutoCapital);
        case Event::characterTyped:
            state.characterTyped();
            break;
        case Event::allTouchesEnded:
            state.allTouchesEnded();
            break;
        case Event::capsLockKeyTapped:
            state.capsLockKeyTapped();
            break;
        case Event::layerChanged:
            state.layerChanged();
            break;
    }
    return Outcome::none;
}

TEST(ShiftKeyState, FollowsEveryTransition) {
    const std::optional<double> none;
    // The release rows also fix which rule wins: typing during the hold comes first, then a tap
    // that began in caps lock, then the double tap, then a proposed capital, and last the plain
    // latch or unlatch. So an untyped hold from a latch, released at 1.1 after a release at 1.0,
    // engages caps lock although a capital is proposed.
    const std::vector<Step> steps = {
        // Pressing remembers what shift was.
        {capsLock, Event::shiftPressed, 1.0, none, false, held(false, Resumed::capsLock), Outcome::none},
        {latched, Event::shiftPressed, 1.0, none, false, held(false, Resumed::latch), Outcome::none},
        {base, Event::shiftPressed, 1.0, none, false, held(false, Resumed::base), Outcome::none},
        {held(true, Resumed::capsLock), Event::shiftPressed, 1.0, none, false, held(false, Resumed::base),
         Outcome::none},
        // Releasing after typing ends the hold.
        {held(true, Resumed::capsLock), Event::shiftReleased, 1.0, none, false, capsLock, Outcome::none},
        {held(true, Resumed::base), Event::shiftReleased, 1.0, 0.9, true, base, Outcome::none},
        {held(true, Resumed::latch), Event::shiftReleased, 1.0, none, false, base, Outcome::none},
        // A tap during caps lock releases it, even when it completes a double tap.
        {held(false, Resumed::capsLock), Event::shiftReleased, 1.0, none, false, base, Outcome::releasedCapsLock},
        {held(false, Resumed::capsLock), Event::shiftReleased, 1.0, 0.8, false, base, Outcome::releasedCapsLock},
        // The double tap.
        {held(false, Resumed::base), Event::shiftReleased, 1.25, 1.0, false, capsLock, Outcome::engagedCapsLock},
        {held(false, Resumed::latch), Event::shiftReleased, 1.1, 1.0, true, capsLock, Outcome::engagedCapsLock},
        {held(false, Resumed::base), Event::shiftReleased, 1.31, 1.0, false, latched, Outcome::none},
        // A tap turns down a proposed capital.
        {held(false, Resumed::base), Event::shiftReleased, 5.0, 1.0, true, base, Outcome::declinedAutoCapital},
        {held(false, Resumed::latch), Event::shiftReleased, 5.0, none, true, base, Outcome::declinedAutoCapital},
        // A plain tap latches, a second one unlatches.
        {held(false, Resumed::base), Event::shiftReleased, 5.0, none, false, latched, Outcome::none},
        {held(false, Resumed::latch), Event::shiftReleased, 5.0, none, false, base, Outcome::none},
        // A release without a press.
        {base, Event::shiftReleased, 1.0, none, false, base, Outcome::none},
        {latched, Event::shiftReleased, 1.0, none, false, base, Outcome::none},
        {capsLock, Event::shiftReleased, 1.0, 0.9, false, base, Outcome::none},
        // Typing.
        {latched, Event::characterTyped, 1.0, none, false, base, Outcome::none},
        {held(false, Resumed::latch), Event::characterTyped, 1.0, none, false, held(true, Resumed::latch),
         Outcome::none},
        {base, Event::characterTyped, 1.0, none, false, base, Outcome::none},
        {capsLock, Event::characterTyped, 1.0, none, false, capsLock, Outcome::none},
        // A hold cut short restores the shift before the press.
        {held(true, Resumed::base), Event::allTouchesEnded, 1.0, none, false, base, Outcome::none},
        {held(false, Resumed::latch), Event::allTouchesEnded, 1.0, none, false, latched, Outcome::none},
        {held(true, Resumed::capsLock), Event::allTouchesEnded, 1.0, none, false, capsLock, Outcome::none},
        {latched, Event::allTouchesEnded, 1.0, none, false, latched, Outcome::none},
        // The caps-lock key and layer changes.
        {capsLock, Event::capsLockKeyTapped, 1.0, none, false, base, Outcome::none},
        {latched, Event::capsLockKeyTapped, 1.0, none, false, capsLock, Outcome::none},
        {held(false, Resumed::base), Event::capsLockKeyTapped, 1.0, none, false, capsLock, Outcome::none},
        {capsLock, Event::layerChanged, 1.0, none, false, base, Outcome::none},
        {held(true, Resumed::capsLock), Event::layerChanged, 1.0, none, false, base, Outcome::none},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        ShiftKeyState state = step.from;
        // Seeding the remembered release lets a single row test a double tap. With 1.0 remembered,
        // a release at 1.25 is 0.25 later and engages caps lock, while one at 1.31 is just outside
        // the window and latches.
        CapsLockGesture gesture{.lastShiftReleaseTime = step.lastRelease};
        const Outcome outcome = apply(state, gesture, step);
        EXPECT_EQ(state, step.to) << "step " << i;
        EXPECT_EQ(outcome, step.outcome) << "step " << i;
    }
}

// Covers what single steps cannot: the state and the release time left by one event decide the
// next. In the two slow taps the second press comes 0.25 after the first release, but the releases
// at 0.05 and 0.36 are 0.31 apart, so the second tap unlatches. The gap counts from release to
// release.
TEST(ShiftKeyState, RunsTheUsualGesturesOnOneClock) {
    // A step without a starting state or remembered release, since both follow from the events
    // before it.
    struct Event2 {
        Event event;
        double time;
        ShiftKeyState after;
        Outcome outcome;
    };
    struct Sequence {
        std::string name;
        ShiftKeyState start;
        std::vector<Event2> events;
    };
    const std::vector<Sequence> sequences = {
        {"tap, type",
         base,
         {{Event::shiftPressed, 0.0, held(false, Resumed::base), Outcome::none},
          {Event::shiftReleased, 0.1, latched, Outcome::none},
          {Event::characterTyped, 0.5, base, Outcome::none}}},
        {"double tap, then a tap releases caps lock",
         base,
         {{Event::shiftPressed, 0.0, held(false, Resumed::base), Outcome::none},
          {Event::shiftReleased, 0.05, latched, Outcome::none},
          {Event::shiftPressed, 0.2, held(false, Resumed::latch), Outcome::none},
          {Event::shiftReleased, 0.25, capsLock, Outcome::engagedCapsLock},
          {Event::shiftPressed, 0.4, held(false, Resumed::capsLock), Outcome::none},
          {Event::shiftReleased, 0.45, base, Outcome::releasedCapsLock}}},
        {"two slow taps",
         base,
         {{Event::shiftPressed, 0.0, held(false, Resumed::base), Outcome::none},
          {Event::shiftReleased, 0.05, latched, Outcome::none},
          {Event::shiftPressed, 0.3, held(false, Resumed::latch), Outcome::none},
          {Event::shiftReleased, 0.36, base, Outcome::none}}},
        {"held while typing two characters",
         capsLock,
         {{Event::shiftPressed, 0.0, held(false, Resumed::capsLock), Outcome::none},
          {Event::characterTyped, 0.1, held(true, Resumed::capsLock), Outcome::none},
          {Event::characterTyped, 0.2, held(true, Resumed::capsLock), Outcome::none},
          {Event::shiftReleased, 0.25, capsLock, Outcome::none}}},
    };
    for (const Sequence& sequence : sequences) {
        ShiftKeyState state = sequence.start;
        // One gesture serves the whole sequence; a new one for each event would forget the first
        // release, and no double tap could complete.
        CapsLockGesture gesture;
        for (const Event2& event : sequence.events) {
            // The state filled in here and the empty members are not read by apply; what carries
            // over is the state and gesture passed by reference. No capital is proposed in these
            // sequences.
            const Outcome outcome = apply(state, gesture, {state, event.event, event.time, {}, false, {}, {}});
            EXPECT_EQ(state, event.after) << sequence.name << " at " << event.time;
            EXPECT_EQ(outcome, event.outcome) << sequence.name << " at " << event.time;
        }
    }
}

TEST(ShiftKeyState, DerivesItsProperties) {
    struct Case {
        ShiftKeyState state;
        // The last flag holds for an untyped hold that began from base or a latch, the two cases
        // in which the transition table lets a double tap engage caps lock. Whether the release
        // comes soon enough is for the gesture to say.
        bool requestsShiftLayer, isHeld, isCapsLock, releaseCouldEngageCapsLock;
    };
    // A hold that began in caps lock does not itself count as caps lock, yet it still requests the
    // shift layer because the key is down.
    const std::vector<Case> cases = {
        {base, false, false, false, false},
        {latched, true, false, false, false},
        {capsLock, true, false, true, false},
        {held(false, Resumed::base), true, true, false, true},
        {held(false, Resumed::latch), true, true, false, true},
        {held(false, Resumed::capsLock), true, true, false, false},
        {held(true, Resumed::base), true, true, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(c.state.requestsShiftLayer(), c.requestsShiftLayer) << i;
        EXPECT_EQ(c.state.isHeld(), c.isHeld) << i;
        EXPECT_EQ(c.state.isCapsLock(), c.isCapsLock) << i;
        EXPECT_EQ(c.state.releaseCouldEngageCapsLock(), c.releaseCouldEngageCapsLock) << i;
    }
}

}  // namespace
}  // namespace velk
