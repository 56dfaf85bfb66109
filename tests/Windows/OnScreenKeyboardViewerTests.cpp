/*
 * Drives the keyboard viewer with a recording panel in place of a real window and a queue whose
 * time the tests advance themselves. Each test builds a Viewer, whose lambdas read its own fields,
 * so assigning to ours or held changes what the viewer learns at its next question, not before.
 * The stored setting and the selected input source together decide whether the panel is on screen,
 * while the suggestions follow the setting alone. Later tests follow modifiers, clicks and typed
 * keys into the model and the client's document.
 */
#include "Windows/OnScreenKeyboardViewer.hpp"

#include "Core/Gestures/ShiftKeyState.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Windows/ViewedKeyboard.hpp"
#include "Windows/ViewerFixture.hpp"
#include "support/GeneratedData.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace velk {
namespace {

using testing::ViewerFixture;

// A panel that records what it was asked and what the model showed when it came to the front.
struct PanelRecord {
    // Kept outside the panel, which reports it back to the viewer, so a test can read it without
    // reaching the panel.
    bool isVisible = false;
    int madeCount = 0;
    int refits = 0;
    // One entry for each orderFront, so the size also tells how often the panel came to the front.
    std::vector<ShiftKeyState> shiftAtFront;
};

class RecordingPanel final : public OnScreenKeyboardViewer::Panel {
public:
    // Holds references only, so the record and the state must outlive the panel.
    RecordingPanel(PanelRecord& record, const KeyboardState& state) : record_(record), state_(state) {}
    [[nodiscard]] bool isVisible() const override { return record_.isVisible; }
    void orderFront() override {
        // Read at this moment because a later look at the state could not tell whether the model
        // was fed before or after the panel appeared.
        record_.shiftAtFront.push_back(state_.shiftKeyState());
        record_.isVisible = true;
    }
    void orderOut() override { record_.isVisible = false; }
    void refit() override { ++record_.refits; }

private:
    PanelRecord& record_;
    const KeyboardState& state_;
};

// The lambdas capture this, so a Viewer must stay where it was built and must not be copied or
// moved.
struct Viewer {
    explicit Viewer(bool shown) {
        // Stored before the viewer is built, because the viewer acts on the setting from its
        // construction on: the suggestions are shown before any call is made to it.
        fixture.defaults.set("keyboardViewerShown", shown);
        viewer.emplace(
            fixture.model, fixture.suggestions, fixture.defaults,
            [this](OnScreenKeyboardViewer&) {
                // Counts the calls of the factory, which shows whether a panel is made late, once,
                // or not at all.
                ++panel.madeCount;
                return std::make_unique<RecordingPanel>(panel, *fixture.state);
            },
            [this] { return ours; }, Timer::scheduled, [this] { return held; });
    }

    ViewerFixture fixture;
    PanelRecord panel;
    bool ours = true;
    ModifierFlags held = 0;
    // Declared last so that it is destroyed first, while the fixture, the record and the fields
    // its lambdas read still exist. It is optional so that the constructor body can store the
    // setting before building it.
    std::optional<OnScreenKeyboardViewer> viewer;
};

class OnScreenKeyboardViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
        // This setting is reached through a static call and belongs to no fixture, so it is put to
        // a known value before each test.
        UserSettings::setCapsLockSwitchesToABC(false);
    }
};

TEST_F(OnScreenKeyboardViewerTest, ShowsOnlyWhileOursIsSelectedAndTheSettingIsOn) {
    Viewer off(false);
    off.viewer->followSelectedInputSource();
    EXPECT_FALSE(off.viewer->isOnScreen());
    EXPECT_EQ(off.panel.madeCount, 0) << "no panel is made for a viewer nobody wants";
    EXPECT_FALSE(off.fixture.suggestions.areShown());

    Viewer on(true);
    // Checked before the first followSelectedInputSource, which separates what the setting does
    // from what the input source does.
    EXPECT_TRUE(on.fixture.suggestions.areShown()) << "the wish alone shows the suggestions";
    EXPECT_FALSE(on.viewer->isOnScreen()) << "the panel waits for the input source";
    on.viewer->followSelectedInputSource();
    EXPECT_TRUE(on.viewer->isOnScreen());

    // Changing the field alone does nothing; the viewer asks for it again when the next call
    // comes.
    on.ours = false;
    on.viewer->inputSourceMayHaveChanged();
    EXPECT_FALSE(on.viewer->isOnScreen());
    EXPECT_TRUE(on.viewer->isShown()) << "another input source leaves the setting alone";
    EXPECT_TRUE(on.fixture.defaults.boolForKey("keyboardViewerShown"));

    on.ours = true;
    on.viewer->inputSourceMayHaveChanged();
    EXPECT_TRUE(on.viewer->isOnScreen());
    EXPECT_EQ(on.panel.madeCount, 1) << "the panel is kept";
}

TEST_F(OnScreenKeyboardViewerTest, TheCloseButtonAndTheToggleChangeTheSettingAndTheSuggestions) {
    Viewer viewer(true);
    viewer.viewer->followSelectedInputSource();
    viewer.viewer->closed();
    EXPECT_FALSE(viewer.viewer->isOnScreen());
    EXPECT_FALSE(viewer.fixture.defaults.boolForKey("keyboardViewerShown"));
    EXPECT_FALSE(viewer.fixture.suggestions.areShown());
    viewer.viewer->followSelectedInputSource();
    EXPECT_FALSE(viewer.viewer->isOnScreen()) << "closed stays closed when our input source is selected again";

    // The input source is still ours, so turning the setting on puts the panel on screen without
    // another followSelectedInputSource.
    viewer.viewer->toggle();
    EXPECT_TRUE(viewer.viewer->isOnScreen());
    EXPECT_TRUE(viewer.viewer->isShown());
    EXPECT_TRUE(viewer.fixture.suggestions.areShown());
    viewer.viewer->toggle();
    EXPECT_FALSE(viewer.viewer->isOnScreen());
    EXPECT_FALSE(viewer.viewer->isShown());
}

TEST_F(OnScreenKeyboardViewerTest, TheModelIsFedBeforeThePanelShowsAndPolledOnlyWhileItIsShown) {
    Viewer viewer(true);
    // Set before the panel is brought up, so the first feeding of the model has to pick it up
    // without a change of modifiers to report it.
    viewer.held = Modifier::shift;
    viewer.viewer->followSelectedInputSource();
    // Stops here when the list is empty, since front() on an empty vector is undefined.
    ASSERT_EQ(viewer.panel.shiftAtFront.size(), 1U);
    EXPECT_EQ(viewer.panel.shiftAtFront.front(), ShiftKeyState::held(false, ShiftKeyState::ResumedShift::base))
        << "a Shift already held shows the moment the panel does";

    viewer.held = 0;
    // Half an interval is too early for a poll, so the model still has Shift although it was let
    // go. The next full interval brings the time to one and a half, past the poll due at one.
    viewer.fixture.queue.advance(OnScreenKeyboardViewer::modifierPollInterval / 2);
    EXPECT_EQ(viewer.fixture.model.heldModifiers(), Modifier::shift);
    viewer.fixture.queue.advance(OnScreenKeyboardViewer::modifierPollInterval);
    EXPECT_EQ(viewer.fixture.model.heldModifiers(), 0U) << "polled within a tenth of a second";

    viewer.ours = false;
    viewer.viewer->followSelectedInputSource();
    // Set once the panel is hidden. A poll still running would replace the 0 in the model with
    // Caps Lock during the second that follows.
    viewer.held = Modifier::capsLock;
    viewer.fixture.queue.advance(1);
    EXPECT_EQ(viewer.fixture.model.heldModifiers(), 0U) << "no poll while hidden";
}

TEST_F(OnScreenKeyboardViewerTest, ALayoutChangeDropsAClickedKeyStillHeldAndRefitsThePanel) {
    Viewer viewer(true);
    viewer.viewer->followSelectedInputSource();
    viewer.fixture.press(KeyModel({.identifier = "physical", .primaryLabel = " ", .output = " "}));
    const ViewedKeyboard keyboard(viewer.fixture.state->currentLayer());
    const KeyboardGrid grid = keyboard.grid();
    // The middle of the list serves as some key of the layout; at() throws if the grid is empty.
    const KeyboardGrid::Cell& cell = grid.cells().at(grid.cells().size() / 2);
    const double width = keyboard.paddedSize().width;
    const double s = keyboard.margin();
    // Cell frames are measured inside the margin while the click is given in the padded keyboard,
    // so the margin is added on both axes and the padded width is passed along.
    viewer.viewer->clicks().mouseDown({cell.frame.midX() + s, cell.frame.midY() + s}, width);
    // Without a held key the later check for null would pass without showing anything.
    ASSERT_NE(viewer.viewer->clicks().heldKey(), nullptr);
    // Taken after the press and before the layout changes, so that equality at the end proves that
    // neither the waiting nor the release typed anything.
    const std::string before = viewer.fixture.client.document();

    viewer.viewer->show(
        KeystrokeHandler(LayoutChoice::template_(UserSettings::KeyboardLayout::imperial), viewer.fixture.library));
    EXPECT_EQ(viewer.viewer->clicks().heldKey(), nullptr);
    EXPECT_EQ(viewer.panel.refits, 1);
    // Goes just past the long press delay, when a key still held would have opened its popup.
    viewer.fixture.queue.advance(HeldKey::longPressDelay + 0.1);
    EXPECT_FALSE(viewer.fixture.state->activePopup());
    // The release comes after its key was dropped and has to be harmless.
    viewer.viewer->clicks().mouseUp();
    EXPECT_EQ(viewer.fixture.client.document(), before);
    // Confirms that the new layout was really taken over, so the dropped key is not the result of
    // a call that did nothing.
    EXPECT_EQ(viewer.fixture.state->loadedShavianLayout().choice(),
              LayoutChoice::template_(UserSettings::KeyboardLayout::imperial));
}

TEST_F(OnScreenKeyboardViewerTest, UnderSecureInputTypedAndClickedKeysLightNothing) {
    Viewer viewer(true);
    viewer.viewer->followSelectedInputSource();
    const Keystroke typed{.isConsumed = true, .typed = "x", .clientReportsText = true};
    // The fixture's flag is set before the key arrives, since the keystroke itself carries no sign
    // of secure input.
    viewer.fixture.secureInput = true;
    viewer.viewer->keyPressed(0, false, typed);
    EXPECT_TRUE(viewer.fixture.state->pressedKeyIdentifiers().empty());
    EXPECT_FALSE(viewer.fixture.state->precedingCharacter());

    // A click types into the field but the drawn keyboard shows nothing of it.
    viewer.fixture.press(KeyModel({.identifier = "physical", .primaryLabel = " ", .output = " "}));
    const ViewedKeyboard keyboard(viewer.fixture.state->currentLayer());
    const KeyboardGrid grid = keyboard.grid();
    const KeyboardGrid::Cell& cell = grid.cells().at(grid.cells().size() / 2);
    viewer.viewer->clicks().mouseDown({cell.frame.midX() + keyboard.margin(), cell.frame.midY() + keyboard.margin()},
                                      keyboard.paddedSize().width);
    // Looked at between press and release, the time in which a clicked key would be drawn as
    // pressed.
    EXPECT_FALSE(viewer.fixture.model.faces().pressedKeyIdentifier);
    viewer.viewer->clicks().mouseUp();
    EXPECT_FALSE(viewer.fixture.model.faces().precedingCharacter);
    EXPECT_TRUE(viewer.fixture.suggestions.offered().suggestions().empty());

    // The same keystroke again with secure input off. That it now lights a key shows that the
    // emptiness above came from secure input and not from a keystroke that lights nothing.
    viewer.fixture.secureInput = false;
    viewer.viewer->keyPressed(0, false, typed);
    EXPECT_FALSE(viewer.fixture.state->pressedKeyIdentifiers().empty());
    EXPECT_TRUE(viewer.fixture.model.faces().pressedKeyIdentifier);
}

}  // namespace
}  // namespace velk
