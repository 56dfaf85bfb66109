/*
 * Drives a whole layout editor widget offscreen and checks it against the session it shows, the
 * layout library behind it and the opening that outlives it. The fixture builds an editor either
 * on a fresh copy of a template or on the layout that an EditedLayout handle names. Tests then act
 * through clicks, input method events or binding().apply, and read the outcome back from the
 * session, the child widgets and the library. Pending work is flushed by hand before the
 * expectations: processEvents for Qt, and mainQueue.runUntilIdle after changes made to the
 * library.
 */
#include "EditorViews/CustomLayoutEditorView.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/EditedLayout.hpp"
#include "Editor/HardwareKeyboard.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "Editor/LayoutEditorOpening.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/EditorFrame.hpp"
#include "EditorViews/EditorKeyboard.hpp"
#include "EditorViews/EditorScreen.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/FrameCaption.hpp"
#include "EditorViews/GlyphTextField.hpp"
#include "EditorViews/LayoutSettingsCard.hpp"
#include "EditorViews/MouseoverBubble.hpp"
#include "EditorViews/TemplateMenu.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/ProcessEventsUntil.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::CustomLayoutLibraryFolder;
using testing::Layout;
using testing::Target;
using Entry = CustomLayoutLibrary::Entry;

// The second member of each pair serves just as the trace that tells which template failed.
const std::pair<Layout, const char*> templates[] = {{Layout::igc, "igc"},
                                                    {Layout::imperial, "imperial"},
                                                    {Layout::velkQWERTY, "velk-qwerty"},
                                                    {Layout::velkDUVO, "duvo"},
                                                    {Layout::velk2Layer, "2layer"}};

class CustomLayoutEditorViewTest : public ::testing::Test {
protected:
    // Widgets need an application object before the first of them is built. The fixture's members
    // are constructed before SetUp runs, so the editors are made later, by the helpers below.
    void SetUp() override { testing::offscreenApplication(); }

    // An editor on the handle's layout, in its current opening, as the custom layout window makes one.
    std::unique_ptr<CustomLayoutEditorView> editorOf(EditedLayout& edited) {
        // The view and the handle share one opening, which is how history passes from one editor
        // to the next. The restart callback holds the handle by reference, so the handle must
        // outlive the view. It moves the handle on but does not replace the view: a test has to
        // call editorOf again to see the new layout.
        auto view = std::make_unique<CustomLayoutEditorView>(
            *edited.editor(model), model, std::nullopt, edited.opening(), hardware,
            [this, &edited](Layout from) { edited.startAgain(from, model); }, [](const CustomLayout&) {},
            CustomLayoutEditorView::Environment{nullptr, [this] { ++dismissals; }});
        // 780 is the column's full width, so the editor starts without side margins.
        testing::showAt(*view, {780, 700});
        QCoreApplication::processEvents();
        return view;
    }

    // A fresh copy of the template, stored in the library under eachChange.
    std::unique_ptr<CustomLayoutEditorView> editorOnCopyOf(
        Layout layout, std::shared_ptr<LayoutEditorOpening> opening = std::make_shared<LayoutEditorOpening>(false)) {
        // The restart callback is empty here, so a test about starting again needs editorOf
        // instead. The default opening is a new one for each call, as default arguments are
        // evaluated per call; a test passes its own when it wants to watch or drive it.
        auto view = std::make_unique<CustomLayoutEditorView>(
            model.create(layout, nullptr), model, std::nullopt, std::move(opening), hardware, [](Layout) {},
            [](const CustomLayout&) {}, CustomLayoutEditorView::Environment{nullptr, [this] { ++dismissals; }});
        testing::showAt(*view, {780, 700});
        QCoreApplication::processEvents();
        return view;
    }

    // Finds a button by object name, and gives null when there is none of that name and type.
    [[nodiscard]] static QAbstractButton* button(const QWidget& view, const char* identifier) {
        return view.findChild<QAbstractButton*>(identifier);
    }

    // Clicks the key of the token on the drawn keyboard.
    static void clickKey(CustomLayoutEditorView& view, const std::string& token) {
        // Takes the key's bounds from the same anchors the editor focuses by, in the coordinates
        // of the faces widget, so the click lands wherever the layout has put the key. The cast is
        // needed because faces() is const while QTest sends events to a mutable widget. A failed
        // ASSERT leaves just this helper, and the calling test runs on.
        auto* keyboard = view.findChild<EditorKeyboard*>();
        auto& faces = const_cast<KeyboardFacesView&>(keyboard->faces());
        const auto key = keyboard->focusAnchors().bounds(Target::key(token), faces);
        ASSERT_TRUE(key.has_value()) << token;
        QTest::mouseClick(&faces, Qt::LeftButton, {}, key->center().toPoint());
        QCoreApplication::processEvents();
    }

    // Declared before the model, which refers to its library: members are destroyed in reverse
    // order, so the library outlives the model. The views are locals of the tests and go before
    // either.
    CustomLayoutLibraryFolder folder;
    // With eachChange an edit reaches the library at once, which lets tests compare the stored
    // layout right after a click, without a save step.
    LayoutLibraryModel model{folder.library, LayoutSaving::eachChange};
    std::shared_ptr<HardwareKeyboard> hardware = std::make_shared<HardwareKeyboard>(true);
    // Tests run this until idle after changing the library, so that what the change queued has
    // happened before they look at the editor.
    testing::MainQueueDriver mainQueue;
    // Counts the editor's requests to be closed, so a test can tell one request from none or from
    // several.
    int dismissals = 0;
};

// Starts from the state an untouched editor must have: desktop keyboard, tap face, no focus and
// nothing to undo, so that storing the fresh copy does not itself count as a step. It then checks
// the placement of the screen at two window widths.
TEST_F(CustomLayoutEditorViewTest, OpensEachBuiltInTemplatesCopyOnTheDesktopKeyboardInItsColumn) {
    for (const auto& [layout, name] : templates) {
        SCOPED_TRACE(name);
        const auto view = editorOnCopyOf(layout);
        const LayoutEditingSession& session = view->session();
        EXPECT_EQ(session.keyboard(), ShownKeyboard::desktop());
        EXPECT_EQ(session.face(), LayoutEditingSession::Face::tap);
        EXPECT_EQ(session.focus(), std::nullopt);
        EXPECT_TRUE(session.history().undoable.empty());
        EXPECT_EQ(view->findChild<FrameCaption*>("layoutEditorCaption")->text().toStdString(),
                  "Click a key to change it");

        // The smallest window is the column's width, the largest here the wider test screen's.
        for (const int windowWidth : {780, 1200}) {
            // A resize reaches the nested layouts through events, so the geometry is read after
            // they are processed.
            view->resize(windowWidth, 900);
            QCoreApplication::processEvents();
            const EditorScreen& screen = view->screen();
            const int viewport = view->scroller().viewport()->width();
            // The frames are computed for the fixed column width and not for the window's, so a
            // wider window adds margins and leaves the keyboard's size alone.
            const auto frames = screen.frames(EditorScreenGeometry::width);
            const Rect column = EditorScreenGeometry::column(viewport, frames.size.height);
            EXPECT_EQ(screen.geometry(), QRectF(column.x, column.y, column.width, column.height).toAlignedRect())
                << windowWidth;
            // The column is centred: a viewport 1200 wide leaves (1200 - 780) / 2 = 210 on the
            // left. At 780 the offset is stated as 0, since the formula would go negative if the
            // viewport were any narrower than the window.
            EXPECT_EQ(screen.x(), windowWidth == 780 ? 0 : (viewport - 780) / 2) << windowWidth;
            // No object name is given, so the frame that the search finds first has to be the
            // keyboard's and not the one around the ligatures.
            const auto* keyboard = view->findChild<EditorFrame*>();
            EXPECT_EQ(keyboard->geometry(),
                      QRectF(frames.keyboard.x, frames.keyboard.y, frames.keyboard.width, frames.keyboard.height)
                          .toAlignedRect())
                << windowWidth;
            EXPECT_GT(frames.keyboard.height, 0);
            EXPECT_GT(frames.ligatures.height, 0);
        }
    }
}

// Follows one edit through its whole life: click, type, commit, undo, redo. After the commit and
// after the undo the stored layout is compared with the session's, so a step that changed just the
// screen would fail.
TEST_F(CustomLayoutEditorViewTest, AClickedKeyTakesATypedGlyphThatUndoAndRedoStepThrough) {
    const auto view = editorOnCopyOf(Layout::velkQWERTY);
    // The library files the layout under this name, so it is needed to load the stored copy back.
    const std::string stored = *view->session().editor().storedName();
    const auto before = view->session().face("q")->face;
    clickKey(*view, "q");
    EXPECT_EQ(view->session().focus(), Target::key("q"));
    EXPECT_EQ(view->findChild<FrameCaption*>("layoutEditorCaption")->text().toStdString(), "Type what this key types");

    // The glyph field opens over the key; the glyph arrives as an input method commits it, Return ends it.
    QCoreApplication::processEvents();
    // The assertion comes first because the field is made on demand, once a key has the focus.
    auto* field = view->findChild<GlyphTextField*>();
    ASSERT_NE(field, nullptr);
    // U+1046B lies outside the Basic Multilingual Plane and takes two UTF-16 units, D801 and DC6B.
    // A committed string delivers both together, as one glyph.
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("\U0001046B"));
    QCoreApplication::sendEvent(field, &committed);
    // Return both commits the glyph and gives up the focus, as the next two expectations show.
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->session().focus(), std::nullopt);
    EXPECT_EQ(view->session().face("q")->face, "\U0001046B");
    EXPECT_EQ(folder.library.loadNamed(stored).layout.customizable, view->session().editor().layout().customizable);

    auto* undo = button(*view, "layoutEditorUndo");
    auto* redo = button(*view, "layoutEditorRedo");
    ASSERT_TRUE(undo->isEnabled());
    // No events are processed between this click and the checks, so undo has to change the
    // session, the buttons and the library within the click itself.
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(view->session().face("q")->face, before);
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(folder.library.loadNamed(stored).layout.customizable, view->session().editor().layout().customizable);
    QTest::mouseClick(redo, Qt::LeftButton);
    EXPECT_EQ(view->session().face("q")->face, "\U0001046B");
    // The one undone step has been redone, so nothing is left to redo.
    EXPECT_FALSE(redo->isEnabled());
}

// Starting again ends one editor and begins another, so the undo history has to travel in the
// opening. The test edits a layout, restarts from a template, builds the second editor and undoes
// once, expecting the edited layout back on screen and in the library.
TEST_F(CustomLayoutEditorViewTest, StartAgainReplacesTheStoredLayoutAndUndoInTheNextOpeningBringsItBack) {
    EditedLayout edited;
    const auto first = model.create(Layout::igc, nullptr);
    edited.edit(*first.storedName());
    auto view = editorOf(edited);
    // The edit makes the old layout differ from a plain template copy, so the undo below has to
    // restore the user's own work. Leaving the focus is what commits the typed glyph.
    view->binding().apply([](LayoutEditingSession& session) {
        session.tap(Target::key("q"));
        session.type("\U0001046B");
        static_cast<void>(session.leaveFocus());
    });
    // A copy, taken before the restart, because the view that holds the original is replaced
    // further down.
    const CustomLayout replaced = view->session().editor().layout();

    auto* menu = view->findChild<TemplateMenu*>("layoutEditorStartAgain");
    // Actions count from zero, so this is the fourth template, velkDUVO, as the base checked below
    // confirms.
    menu->items().actions().at(3)->trigger();
    QCoreApplication::processEvents();
    // The handle now names a fresh copy of the template, stored in place of the replaced layout.
    ASSERT_TRUE(edited.name().has_value());
    // Still one entry: the fresh copy takes the old layout's place and is not stored beside it.
    ASSERT_EQ(model.entries().size(), 1U);
    const auto* fresh = model.entries().front().layout();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->base(), Layout::velkDUVO);
    ASSERT_TRUE(edited.opening()->history().has_value());

    // The window builds the editor afresh for the new opening.
    view = editorOf(edited);
    // The new view was built while the old one still existed, as the assignment evaluates editorOf
    // first and destroys the old view afterwards. Both share the handle's state for that moment.
    EXPECT_EQ(view->session().editor().layout().base(), Layout::velkDUVO);
    QTest::mouseClick(button(*view, "layoutEditorUndo"), Qt::LeftButton);
    EXPECT_TRUE(view->session().editor().layout().hasSameContent(replaced));
    ASSERT_EQ(model.entries().size(), 1U);
    // Read again from the model, because the undo has to put the old layout back in the library
    // too, again without adding an entry.
    const auto* back = model.entries().front().layout();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->hasSameContent(replaced));
}

// The counterpart of the restart test: there the carried history ends in a different layout, and
// the replacement becomes a step to undo. Here both layouts are the same, and such a step would
// let undo run without any visible effect.
TEST_F(CustomLayoutEditorViewTest, AnOpeningWhoseHistoryHoldsTheSameLayoutAddsNoStep) {
    auto opening = std::make_shared<LayoutEditorOpening>(false);
    auto editor = model.create(Layout::igc, nullptr);
    // The history of an earlier opening that changed nothing.
    opening->setHistory(
        LayoutEditingSession(editor, KeyboardSize::fullSize, std::nullopt, [] { return false; }).history());
    // Built directly and not through editorOnCopyOf, because the view must get the very editor
    // whose history was just stored in the opening; the helper would create another copy.
    const auto view = std::make_unique<CustomLayoutEditorView>(
        editor, model, std::nullopt, opening, hardware, [](Layout) {}, [](const CustomLayout&) {},
        CustomLayoutEditorView::Environment{});
    EXPECT_FALSE(view->session().canUndo());
}

// Library changes reach the editor as notifications, and it has to tell its own layout from others
// by name. The test sends a rename and a deletion for another layout and for its own, and expects
// a single dismissal, at the very end.
TEST_F(CustomLayoutEditorViewTest, FollowsRenamesAndClosesOnlyWhenItsOwnLayoutIsDeleted) {
    const auto view = editorOnCopyOf(Layout::igc);
    const std::string name = *view->session().editor().storedName();
    CustomLayout other(testing::shippedTemplate(Layout::velkQWERTY));
    other.displayName = "Other";
    // The second argument names the stored layout being replaced; nullopt stores a new one.
    // Passing the old name along with a changed displayName is therefore a rename.
    static_cast<void>(folder.library.save(other, std::nullopt, CustomLayout::now()));

    // Another layout renamed: nothing changes here.
    other.displayName = "Elsewhere";
    static_cast<void>(folder.library.save(other, "Other", CustomLayout::now()));
    mainQueue.runUntilIdle();
    EXPECT_EQ(view->session().committedName(), name);

    auto renamed = view->session().editor().layout();
    renamed.displayName = "Work";
    static_cast<void>(folder.library.save(renamed, name, CustomLayout::now()));
    mainQueue.runUntilIdle();
    EXPECT_EQ(view->session().committedName(), "Work");
    // The editor's stored name must follow as well, or its next save would still go to the old
    // name.
    EXPECT_EQ(view->session().editor().storedName(), "Work");
    EXPECT_EQ(dismissals, 0);

    folder.library.deleteNamed("Elsewhere");
    mainQueue.runUntilIdle();
    EXPECT_EQ(dismissals, 0);
    // Names differing in letter case are other layouts.
    NotificationCenter::defaultCenter().post(
        std::string(CustomLayoutLibrary::didChangeNotification),
        {{std::string(CustomLayoutLibrary::deletionKey), CustomLayoutLibrary::Deletion{"work"}}});
    // No layout named "work" was ever stored, so the deletion is posted by hand instead of being
    // made through the library.
    mainQueue.runUntilIdle();
    EXPECT_EQ(dismissals, 0);
    folder.library.deleteNamed("Work");
    mainQueue.runUntilIdle();
    EXPECT_EQ(dismissals, 1);
}

// The opening holds whether the details show, and the view follows it. The test keeps its own
// pointer to the opening so that it can read the flag after a click and also change it behind the
// view's back.
TEST_F(CustomLayoutEditorViewTest, ShowsTheSettingsCardWhileTheOpeningShowsTheDetails) {
    auto opening = std::make_shared<LayoutEditorOpening>(false);
    const auto view = editorOnCopyOf(Layout::igc, opening);
    // The card is expected not to exist, rather than to be hidden, while the details are closed.
    EXPECT_EQ(view->findChild<LayoutSettingsCard*>(), nullptr);
    QTest::mouseClick(button(*view, "layoutEditorSettings"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(opening->isShowingDetails());
    const auto* card = view->findChild<LayoutSettingsCard*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    // Changed on the opening alone, without the button, so the card goes away just because the
    // view watches the opening.
    opening->setShowingDetails(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->findChild<LayoutSettingsCard*>(), nullptr);
}

// The bubble would compete with the palette for the space beside the key, so at most one of them
// may be there.
TEST_F(CustomLayoutEditorViewTest, AHoveredKeyIsExplainedBesideItExceptWhileThePaletteIsOpen) {
    const auto view = editorOnCopyOf(Layout::igc);
    auto* keyboard = view->findChild<EditorKeyboard*>();
    auto& faces = const_cast<KeyboardFacesView&>(keyboard->faces());
    const auto option = keyboard->focusAnchors().bounds(Target::key("option"), faces);
    ASSERT_TRUE(option.has_value());
    // Hovering comes from a real mouse move over the drawn keys, so the path from position to key
    // token is tested along with the bubble.
    QTest::mouseMove(&faces, option->center().toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(view->hoveredKey(), "option");
    const auto* bubble = view->findChild<MouseoverBubble*>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text().toStdString(), *view->session().mouseoverOfKey("option"));

    clickKey(*view, "q");
    ASSERT_TRUE(view->session().isPaletteOpen());
    EXPECT_EQ(view->findChild<MouseoverBubble*>(), nullptr);
}

// Scrolling follows the focus for keys alone. The ligature slot is tried first, while the bar is
// still at 0, so that any movement it caused would show.
TEST_F(CustomLayoutEditorViewTest, FocusingAKeyOutOfSightScrollsItIntoViewButALigatureSlotDoesNot) {
    const auto view = editorOnCopyOf(Layout::igc);
    // 160 is far less than the editor's height, which puts the lower keys out of sight and gives
    // the scroll bar a range.
    view->resize(780, 160);
    QCoreApplication::processEvents();
    auto& bar = *view->scroller().verticalScrollBar();
    ASSERT_EQ(bar.value(), 0);
    view->binding().apply(
        [](LayoutEditingSession& session) { session.tap(Target::ligature(0, testing::Slot::first)); });
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.value(), 0);
    view->binding().apply([](LayoutEditingSession& session) { session.escape(); });

    view->binding().apply([](LayoutEditingSession& session) { session.tap(Target::key("z")); });
    const auto* mark = view->findChild<QWidget*>("focusMark");
    // The scrolling need not be finished after a single round of events, so the test waits, first
    // until it has begun and then until the mark has come to lie fully inside.
    ASSERT_TRUE(testing::processEventsUntil([&] { return bar.value() > 0; }));
    ASSERT_TRUE(testing::processEventsUntil([&] {
        // Measured from the viewport's top: in a viewport 160 high, a mark 40 high passes with its
        // top anywhere from 0 to 120.
        const int top = mark->mapTo(view->scroller().viewport(), QPoint()).y();
        return top >= 0 && top + mark->height() <= view->scroller().viewport()->height();
    }));
}

// A display given as the third argument makes the editor open on that device's keyboard; the other
// tests pass nullopt and get the desktop's. A later change of device moves the session along just
// while it is looking at the device's keyboard.
TEST_F(CustomLayoutEditorViewTest, OnADeviceShowsItsKeyboardAndFollowsItsSize) {
    const DepictedDisplay phone{{402, 874}, false};
    const DepictedDisplay tablet{{744, 1133}, true};
    CustomLayoutEditorView view(
        model.create(Layout::igc, nullptr), model, phone, std::make_shared<LayoutEditorOpening>(false), hardware,
        [](Layout) {}, [](const CustomLayout&) {}, CustomLayoutEditorView::Environment{});
    EXPECT_EQ(view.session().keyboard(), ShownKeyboard::device(KeyboardSize::compact));
    view.followDevice(tablet);
    EXPECT_EQ(view.session().keyboard(), ShownKeyboard::device(KeyboardSize::midSize));

    // A session looking at another keyboard than the device's stays on it.
    view.binding().apply([](LayoutEditingSession& session) { session.lookAt(ShownKeyboard::desktop()); });
    view.followDevice(phone);
    EXPECT_EQ(view.session().keyboard(), ShownKeyboard::desktop());
}

// The fixture and the view share one HardwareKeyboard. A change to it has to reach the session
// directly, as no events are processed in between.
TEST_F(CustomLayoutEditorViewTest, FollowsTheHardwareKeyboard) {
    const auto view = editorOnCopyOf(Layout::igc);
    EXPECT_TRUE(view->session().hasHardwareKeyboard());
    hardware->setConnected(false);
    EXPECT_FALSE(view->session().hasHardwareKeyboard());
}

TEST_F(CustomLayoutEditorViewTest, RendersTheWholeEditorInBothSchemes) {
    for (const auto layout : {Layout::igc, Layout::velkDUVO}) {
        const auto view = editorOnCopyOf(layout);
        // At its size hint the whole editor has room, so the pictures are not cut off by
        // scrolling.
        view->resize(view->sizeHint());
        QCoreApplication::processEvents();
        testing::renderInBothSchemes(*view, std::string("editor-") + std::string(rawValue(layout)));
    }
    // With a key being edited: its glyph field over it and the palette beside it.
    const auto view = editorOnCopyOf(Layout::igc);
    view->resize(view->sizeHint());
    clickKey(*view, "t");
    QCoreApplication::processEvents();
    // Makes sure the picture shows what its name promises, instead of quietly drawing an editor
    // without a palette.
    ASSERT_TRUE(view->session().isPaletteOpen());
    testing::renderInBothSchemes(*view, "editor-igc-editing-a-key");
}

}  // namespace
}  // namespace velk
