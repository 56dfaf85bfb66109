/*
 * Holds a key past the long-press delay and checks what is drawn: the cap looks pressed and the
 * callout strip stands above it. The press runs on the fixture's queue, whose time the test
 * advances, and leaves a pressed key and an open popup in the keyboard state. The test carries
 * both over into a faces view and a callout by hand, then compares their places. Ending the press
 * must clear the pressed key again.
 */
#include "Keyboard/HeldKey.hpp"

#include "Core/Keys/KeyType.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Keyboard/KeyboardFaces.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "KeyboardViews/KeyButtonView.hpp"
#include "KeyboardViews/KeyCalloutView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "support/InMemoryTextInputContext.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace velk {
namespace {

// Registered while static variables are initialised, so that it is set up before the first test;
// GoogleTest takes ownership of the object.
[[maybe_unused]] const auto* const configHome = ::testing::AddGlobalTestEnvironment(new testing::TemporaryConfigHome);

// The keyboard viewer's part in a press: the faces view draws the held key pressed, and the callout of the
// open popup stands over it, in the faces view's coordinates.
TEST(HeldKeyCallout, AHeldKeyShowsItsCalloutOverItsCap) {
    testing::offscreenApplication();
    testing::KeyboardStateFixture fixture;
    const KeyboardFaces faces =
        KeyboardFaces::shavianLayout(KeyboardDefinitionLoader::loadLayout(UserSettings::KeyboardLayout::igc, nullptr,
                                                                          std::make_shared<testing::RecordingLogger>()),
                                     KeyboardFaces::iPad13InchDisplay, false);
    fixture.state.publish(faces.geometry());
    InMemoryTextInputContext context;
    // The shared_ptr is built on an empty one, so it points at the fixture's state without owning
    // it and never deletes it. The fixture has to outlive the controller.
    KeyActionController controller(
        std::shared_ptr<KeyboardState>(std::shared_ptr<void>(), &fixture.state), [] { return nullptr; },
        [&context]() -> TextInputContext* { return &context; });

    // A letter with alternates below the top row, so that the callout has room above it.
    const KeyboardGrid grid = faces.grid();
    std::optional<KeyboardGrid::Cell> letter;
    for (const KeyboardGrid::Cell& cell : grid.cells()) {
        const auto alternates = cell.key.alternatives(fixture.state.shiftState());
        if (cell.frame.minY() > 0 && cell.key.keyType() == KeyType::character && alternates && !alternates->empty()) {
            letter = cell;
            break;
        }
    }
    ASSERT_TRUE(letter);
    const Point start{letter->frame.midX(), letter->frame.minY() + letter->frame.height / 2};
    // The held key reads the time from the fixture's queue, so advancing that queue ages the press
    // without a real wait. The last argument runs each action at once.
    HeldKey held(
        *letter, start, fixture.state, controller, [&fixture] { return fixture.queue.now(); },
        [](const std::function<void()>& action) { action(); });
    held.begin([] { return true; }, [] { return false; });
    fixture.queue.advance(HeldKey::longPressDelay + 0.01);
    const std::optional<PopupInfo> popup = fixture.state.activePopup();
    ASSERT_TRUE(popup);

    KeyFacesState shown = KeyFacesState::resting(fixture.state.shiftState(), false);
    shown.pressedKeyIdentifier = *fixture.state.pressedKeyIdentifiers().begin();
    KeyboardFacesView view(faces, shown);
    // At its natural width the view has a scale of 1, which lets the checks below compare widget
    // positions with unscaled grid frames.
    view.resize(static_cast<int>(faces.geometry().keyboardWidth),
                view.heightForWidth(static_cast<int>(faces.geometry().keyboardWidth)));
    ASSERT_NEAR(view.scale(), 1, 1e-9);
    // The view is the parent and deletes the callout. Created before the grab, it is part of the
    // saved picture.
    auto* callout = new KeyCalloutView(popup->characters, popup->selectedIndex, popup->geometry, {}, &view);
    std::filesystem::create_directories("rendered");
    view.grab().save("rendered/held-key-callout.png");

    const KeyButtonView* cap = nullptr;
    for (const KeyButtonView* key : view.findChildren<KeyButtonView*>()) {
        if (key->button().key.identifier() == letter->key.identifier()) {
            cap = key;
        }
    }
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->button().isPressed);
    const auto cells = callout->shownCells();
    ASSERT_EQ(cells.size(), popup->characters.size());
    // The first cell's top left and the last cell's bottom right span the whole strip. Both
    // corners are rounded to whole points, which the tolerance of 1.5 below allows for.
    const QRectF row = QRectF(callout->mapToParent(cells.front().frame.topLeft().toPoint()),
                              callout->mapToParent(cells.back().frame.bottomRight().toPoint()));
    // The strip stands its lift above the cap as drawn, across the cap's middle.
    const Rect drawnCap = faces.insetToCap(letter->frame, letter->isBottomRow);
    EXPECT_NEAR(row.bottom(), drawnCap.minY() - KeyCalloutGeometry::liftAboveKey, 1.5);
    EXPECT_LT(row.left(), drawnCap.midX());
    EXPECT_GT(row.right(), drawnCap.midX());

    held.cancelTimers();
    held.release();
    EXPECT_TRUE(fixture.state.pressedKeyIdentifiers().empty());
}

}  // namespace
}  // namespace velk
