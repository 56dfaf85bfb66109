/*
 * Tests how a panel follows the size of its page, which keys the panel, its page and the focused
 * field each take, and how it hides and opens again. A base rig owns the panel and the placed
 * page; derived rigs fill the page with two fields, or with one that has a selection. Size tests
 * change the page's hint and wait for the animated move. Key tests open the panel as the active
 * window before they press anything. Two of them use the glyph field, one inside the layout editor
 * and one alone on a page.
 */
#include "EditorViews/CustomLayoutEditorView.hpp"
#include "EditorViews/EditorKeyboard.hpp"
#include "EditorViews/GlyphKeyTranslation.hpp"
#include "EditorViews/GlyphTextField.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/LayoutWindowsFixture.hpp"
#include "Windows/PageContent.hpp"
#include "Windows/UtilityPanel.hpp"
#include "Windows/UtilityPanelFixture.hpp"
#include "Windows/WindowTabBar.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::HideNotices;
using testing::SizedPage;

// The order of the members matters: the application reference comes first because Qt can't build a
// widget before its QApplication exists, and the presenter comes before the panel that is given
// it.
struct Rig {
    QApplication& application = testing::offscreenApplication();
    // A page of that size, placed in the panel.
    SizedPage& place(QSize size, std::optional<QSize> minimumSize = std::nullopt) {
        auto view = std::make_unique<SizedPage>(size);
        // Taken before the move: only the unique_ptr changes hands, so the widget keeps its
        // address and the reference stays good for as long as the page lives.
        SizedPage& shown = *view;
        page = WindowPage::of("Page", std::move(view), minimumSize);
        panel.place(page, [] {});
        return shown;
    }
    // The panel's frame (title bar included) with its top-left corner there.
    void moveFrameTo(QPoint topLeft) {
        panel.move(topLeft);
        QCoreApplication::processEvents();
    }

    ScreenPresenter presenter;
    UtilityPanel panel{presenter};
    WindowPage page;
};

TEST(UtilityPanel, APagePlacedWhileHiddenSizesThePanelAtOnceAndOpeningCentresIt) {
    Rig rig;
    rig.place({400, 300});
    EXPECT_EQ(rig.panel.size(), QSize(400, 300)) << "no bars over the page";
    EXPECT_EQ(rig.panel.fittedSize(), QSize(400, 300));
    EXPECT_FALSE(rig.panel.isVisible());

    ASSERT_TRUE(testing::openActive(rig.panel));
    // Centred before the window had a frame, so off by the frame's margins at most.
    const QRect primary = testing::offscreenScreens[0];
    // manhattanLength() adds the horizontal and the vertical offset, so both together may come to
    // 4 pixels at most.
    EXPECT_LE((rig.panel.frameGeometry().center() - primary.center()).manhattanLength(), 4);
}

TEST(UtilityPanel, AVisiblePanelFitsItsPageKeepingItsTopAndCentreInsideItsScreen) {
    // Screen 0 is (0, 0, 1000, 800), screen 1 (1000, 0, 1200, 900): the second one's origin is not (0, 0).
    // Where the frame ends up, from its new size (the title bar's margins included).
    using Expected = std::function<QPoint(QSize frame)>;
    // frameAt is where the frame's top-left corner is put before the change, and to is the size
    // the page then asks for, without the frame.
    struct Case {
        std::string name;
        QPoint frameAt;
        QSize to;
        Expected expected;
    };
    // Every case starts from this size. With the frame at x 1500 the centre is at 1700, so a width
    // of 500 puts the left edge at 1700 - 250 = 1450, and a width of 200 puts it at 1700 - 100 =
    // 1600. The side margins are in the old and the new width alike and cancel out.
    const QSize from(400, 300);
    // Two of the screen cases in numbers, margins aside. A panel from 900 to 1300 has 100 pixels
    // on screen 0 and 300 on screen 1; at a width of 420 its centred left edge would be 890, so it
    // stands at 1000. A panel from 500 to 900 that grows to 700 would span 350 to 1050, so it
    // moves back to 300.
    const std::vector<Case> cases = {
        {"a taller page keeps the top edge and the centre",
         {1500, 100},
         {500, 400},
         [](QSize) { return QPoint(1450, 100); }},
        {"a narrower page keeps the centre", {1500, 100}, {200, 300}, [](QSize) { return QPoint(1600, 100); }},
        {"a page that would cross the screen's bottom moves up",
         {1500, 500},
         {400, 600},
         [](QSize frame) { return QPoint(1500, 900 - frame.height()); }},
        {"a page that would cross the screen's right edge moves left",
         {1700, 100},
         {600, 300},
         [](QSize frame) { return QPoint(2200 - frame.width(), 100); }},
        {"a page wider than the screen stands at its left",
         {1500, 100},
         {1300, 300},
         [](QSize) { return QPoint(1000, 100); }},
        {"a page taller than the screen keeps its top at the screen's top",
         {1500, 100},
         {400, 1000},
         [](QSize) { return QPoint(1500, 0); }},
        {"of two screens, the one holding most of the panel keeps it",
         {900, 100},
         {420, 300},
         [](QSize) { return QPoint(1000, 100); }},
        {"on the first screen it stays off the second",
         {500, 100},
         {700, 300},
         [](QSize frame) { return QPoint(1000 - frame.width(), 100); }},
    };
    for (const Case& c : cases) {
        Rig rig;
        SizedPage& page = rig.place(from);
        ASSERT_TRUE(testing::openActive(rig.panel));
        rig.moveFrameTo(c.frameAt);
        // Measured once the panel is open, since a window has no frame before that. The expected
        // corner then holds for whatever title bar the platform draws.
        const QSize margins = rig.panel.frameGeometry().size() - rig.panel.geometry().size();
        page.resizeTo(c.to);
        testing::waitForMoves();
        EXPECT_EQ(rig.panel.size(), c.to) << c.name;
        EXPECT_EQ(rig.panel.frameGeometry().topLeft(), c.expected(c.to + margins)) << c.name;
    }
}

TEST(UtilityPanel, ALayoutPassAtTheFittedSizeLeavesTheFrameWhereTheUserPutIt) {
    Rig rig;
    SizedPage& page = rig.place({400, 300});
    ASSERT_TRUE(testing::openActive(rig.panel));
    rig.moveFrameTo({1100, 50});
    const QRect frame = rig.panel.frameGeometry();
    // The page already has this size, so the call does no more than ask for a layout pass through
    // updateGeometry(). A panel that centred itself again on each pass would drift away from the
    // user's place.
    page.resizeTo({400, 300});
    testing::waitForMoves();
    EXPECT_EQ(rig.panel.frameGeometry(), frame);
}

TEST(UtilityPanel, APageTurnedFromFitsThePanelNoMore) {
    Rig rig;
    SizedPage& first = rig.place({400, 300});
    // This copy keeps the first page alive when rig.page is overwritten below, so the reference to
    // its widget can still be used.
    const WindowPage left = rig.page;
    rig.place({500, 350});
    ASSERT_TRUE(testing::openActive(rig.panel));
    // The first page is no longer shown, so its larger hint must not reach the panel, which stays
    // at the second page's size.
    first.resizeTo({700, 600});
    testing::waitForMoves();
    EXPECT_EQ(rig.panel.size(), QSize(500, 350));
}

TEST(UtilityPanel, OnlyAPageWithAMinimumSizeMakesThePanelResizable) {
    Rig rig;
    rig.place({400, 300});
    // Equal minimum and maximum sizes are what keeps the user from resizing a window in Qt.
    EXPECT_EQ(rig.panel.minimumSize(), rig.panel.maximumSize()) << "fixed at the page's size";

    rig.place({900, 506}, QSize(900, 506));
    EXPECT_EQ(rig.panel.minimumSize(), QSize(900, 506));
    // QWIDGETSIZE_MAX is Qt's default maximum and means no limit. It has to replace the fixed
    // maximum that the first page left on the panel.
    EXPECT_EQ(rig.panel.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// A page with two fields, and the tab bar over it.
struct FieldsRig : Rig {
    FieldsRig() {
        panel.setToolbar(new WindowTabBar([](WindowPages::Tab) {}));
        auto view = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(view.get());
        first = new QLineEdit;
        last = new QLineEdit;
        layout->addWidget(first);
        layout->addWidget(last);
        page = WindowPage::of("Fields", std::move(view));
        panel.place(page, [] {});
    }

    // Not owned here: the layout gives both fields to the page's view as children, so the pointers
    // are good only while the page lives.
    QLineEdit* first;
    QLineEdit* last;
};

TEST(UtilityPanel, KeyEquivalents) {
    // Each row checks both effects, so a key that ran its action and hid the panel as well would
    // fail.
    struct Case {
        std::string name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool runsTheAction;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"Ctrl with a registered key runs its action and nothing else", Qt::Key_1, Qt::ControlModifier, true, false},
        {"Ctrl+Shift skips the registered keys", Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {"the key alone is typed, not a key equivalent", Qt::Key_1, Qt::NoModifier, false, false},
        {"Ctrl with a key nobody registered does nothing", Qt::Key_BracketLeft, Qt::ControlModifier, false, false},
        {"Ctrl+W hides the panel", Qt::Key_W, Qt::ControlModifier, false, true},
        {"Escape hides the panel", Qt::Key_Escape, Qt::NoModifier, false, true},
    };
    for (const Case& c : cases) {
        FieldsRig rig;
        int ran = 0;
        // Only "1" is registered, which makes the bracket key the one that nobody has claimed.
        rig.panel.setCommandKey("1", [&] { ++ran; });
        HideNotices notices(rig.panel);
        ASSERT_TRUE(testing::openActive(rig.panel));
        QTest::keyClick(&rig.panel, c.key, c.modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(ran, c.runsTheAction ? 1 : 0) << c.name;
        EXPECT_EQ(rig.panel.isVisible(), !c.hides) << c.name;
        EXPECT_EQ(notices.count, c.hides ? 1 : 0) << c.name;
    }
}

// A field with the edit slots of a line edit but no key handling of its own for Ctrl keys.
class BareField : public QLineEdit {
protected:
    // ignore() lets the Ctrl key travel on to the parent widgets, and the early return keeps
    // QLineEdit from acting on it. Cut, copy, paste and undo can still be called as slots, so an
    // edit key that works here was carried out from outside the field.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers().testFlag(Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// One kind of text field on a page of the panel, reached through what all kinds share.
struct EditedField {
    // QLineEdit and QPlainTextEdit share no base class with text, selection and undo, so the rig
    // wraps each in lambdas. They hold the raw widget pointer and must not be called after the
    // page is gone.
    QWidget* widget;
    std::function<QString()> text;
    std::function<QString()> selected;
    std::function<void()> undo;
};

// A page holding one field of that kind, "one two" typed into it in one step and "two" selected.
struct EditRig : Rig {
    explicit EditRig(const std::string& kind, bool readOnly = false) {
        auto view = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(view.get());
        if (kind == "text edit") {
            auto* edit = new QPlainTextEdit;
            // Inserted and not set, because setPlainText() clears the undo history, as setText()
            // does for a line edit. This way one undo takes the whole text away.
            edit->insertPlainText("one two");
            QTextCursor cursor = edit->textCursor();
            // Positions lie between characters: in "one two", 4 is before the t and 7 is the end.
            // The first call moves the anchor too, the second leaves it behind, so "two" is
            // selected. The line edit below gives the same span as start 4 and length 3.
            cursor.setPosition(4);
            cursor.setPosition(7, QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
            edit->setReadOnly(readOnly);
            field = {edit, [edit] { return edit->toPlainText(); }, [edit] { return edit->textCursor().selectedText(); },
                     [edit] { edit->undo(); }};
        } else {
            // Any kind other than "text edit" and "line edit" ends up as the bare field.
            QLineEdit* edit = kind == "line edit" ? new QLineEdit : new BareField;
            edit->insert("one two");
            edit->setSelection(4, 3);
            edit->setReadOnly(readOnly);
            field = {edit, [edit] { return edit->text(); }, [edit] { return edit->selectedText(); },
                     [edit] { edit->undo(); }};
        }
        layout->addWidget(field.widget);
        page = WindowPage::of("Edit", std::move(view));
        panel.place(page, [] {});
        // A known starting content: a clipboard that still says "pasted" was not written to, and
        // one that says "two" received the selection. The clipboard is shared by the whole
        // application, so each rig has to set it again.
        QGuiApplication::clipboard()->setText("pasted");
    }

    EditedField field;
};

TEST(UtilityPanel, EditKeysReachTheFocusedFieldOnceWhateverItHandlesItself) {
    // text, selected and clipboard are what must hold after the key. Without a value for selected
    // the selection is not checked, as after undo and redo.
    struct Case {
        std::string name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool undoneBefore;
        QString text;
        std::optional<QString> selected;
        QString clipboard;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Each row starts from "one two" with "two" selected. Cutting leaves "one " with its space.
    // Pasting replaces the selection and gives "one pasted"; if the panel and the field both acted
    // on the key, the word would be there twice.
    const std::vector<Case> cases = {
        {"Ctrl+X cuts", Qt::Key_X, ctrl, false, "one ", "", "two"},
        {"Ctrl+C copies", Qt::Key_C, ctrl, false, "one two", "two", "two"},
        {"Ctrl+V pastes once", Qt::Key_V, ctrl, false, "one pasted", "", "pasted"},
        {"Ctrl+A selects all", Qt::Key_A, ctrl, false, "one two", "one two", "pasted"},
        {"Ctrl+Z undoes", Qt::Key_Z, ctrl, false, "", std::nullopt, "pasted"},
        {"Ctrl+Shift+Z redoes", Qt::Key_Z, ctrl | Qt::ShiftModifier, true, "one two", std::nullopt, "pasted"},
        {"Ctrl+Shift+C is no edit key", Qt::Key_C, ctrl | Qt::ShiftModifier, false, "one two", "two", "pasted"},
    };
    // The bare field has the slots and nothing else: only the panel gives it these keys. Qt's fields take them
    // themselves, and must still act once.
    for (const std::string kind : {"field without key handling", "line edit", "text edit"}) {
        for (const Case& c : cases) {
            EditRig rig(kind);
            ASSERT_TRUE(testing::openActive(rig.panel));
            rig.field.widget->setFocus();
            // Redo needs a step that was undone: this empties the field, and Ctrl+Shift+Z has to
            // bring "one two" back.
            if (c.undoneBefore) rig.field.undo();
            QTest::keyClick(rig.field.widget, c.key, c.modifiers);
            EXPECT_EQ(rig.field.text(), c.text) << kind << ": " << c.name;
            if (c.selected) {
                EXPECT_EQ(rig.field.selected(), *c.selected) << kind << ": " << c.name;
            }
            EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard) << kind << ": " << c.name;
            EXPECT_TRUE(rig.panel.isVisible()) << kind << ": " << c.name;
        }
    }
    // Qt's fields type Ctrl+Alt+Z as AltGr+Z; to the panel it is no key at all.
    EditRig rig("field without key handling");
    ASSERT_TRUE(testing::openActive(rig.panel));
    rig.field.widget->setFocus();
    QTest::keyClick(rig.field.widget, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(rig.field.text(), "one two");
    EXPECT_EQ(rig.field.selected(), "two");
}

TEST(UtilityPanel, AReadOnlyFieldCopiesButTheEditKeysChangeNothing) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString clipboard;
    };
    for (const std::string kind : {"field without key handling", "line edit", "text edit"}) {
        // Cut must not even copy, so the clipboard stays at "pasted" along with the unchanged
        // text. Only Ctrl+C has an effect, and it puts "two" there.
        for (const Case& c : std::vector<Case>{{Qt::Key_X, Qt::ControlModifier, "pasted"},
                                               {Qt::Key_V, Qt::ControlModifier, "pasted"},
                                               {Qt::Key_Z, Qt::ControlModifier, "pasted"},
                                               {Qt::Key_C, Qt::ControlModifier, "two"}}) {
            EditRig rig(kind, true);
            ASSERT_TRUE(testing::openActive(rig.panel));
            rig.field.widget->setFocus();
            QTest::keyClick(rig.field.widget, c.key, c.modifiers);
            EXPECT_EQ(rig.field.text(), "one two") << kind << ": " << QKeySequence(c.key).toString().toStdString();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard)
                << kind << ": " << QKeySequence(c.key).toString().toStdString();
        }
    }
}

TEST(UtilityPanel, TheWindowsShortcutsComeBeforeTheFocusedFieldsOwnEditKeys) {
    EditRig rig("line edit");
    // Qt matches a button's shortcut throughout its window, so a place inside the page's content
    // is enough for it to compete with the focused field.
    auto* undoButton = new QPushButton("Undo", rig.page.content.get());
    undoButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    int undoClicks = 0;
    QObject::connect(undoButton, &QPushButton::clicked, [&] { ++undoClicks; });
    undoButton->show();
    int tabsShown = 0;
    rig.panel.setCommandKey("1", [&] { ++tabsShown; });
    ASSERT_TRUE(testing::openActive(rig.panel));
    rig.field.widget->setFocus();

    // The key is sent to the field, yet the action registered on the panel has to run.
    QTest::keyClick(rig.field.widget, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(tabsShown, 1);
    QTest::keyClick(rig.field.widget, Qt::Key_Z, Qt::ControlModifier);
    // A shortcut presses the button through animateClick(), which emits clicked() only after a
    // short delay. The test therefore waits for the count and does not read it at once.
    EXPECT_TRUE(testing::processEventsUntil([&] { return undoClicks == 1; }));
    EXPECT_EQ(rig.field.text(), "one two") << "the button's shortcut took the key";

    // Without the shortcut the field undoes its own typing.
    undoButton->setShortcut(QKeySequence());
    QTest::keyClick(rig.field.widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.field.text(), "");
    EXPECT_EQ(undoClicks, 1);
}

TEST(UtilityPanel, InTheEditorCtrlZUndoesTheLastStepUnlessTheOpenGlyphFieldHoldsTypingOfItsOwn) {
    testing::LayoutWindows rig;
    // The steps depend on each other: the layout is stored first because entryNamed() looks it up
    // by name, and the editor view is searched for only once the edit has settled.
    rig.browser.store("Work", UserSettings::KeyboardLayout::velkQWERTY);
    rig.window.open(VelkKeysWindow::Tab::layouts);
    rig.library.edit(rig.browser.entryNamed("Work"));
    testing::LayoutWindows::settle();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window.panel()));
    auto* view = rig.window.panel().findChild<CustomLayoutEditorView*>();
    ASSERT_NE(view, nullptr);
    // Reads the session at each call, so it shows what the editor holds and not what the field
    // displays. A key without a face reads as an empty string.
    const auto face = [&] { return view->session().face("q")->face.value_or(""); };
    const std::string before = face();
    // Opens the glyph field over the key, as a click on it does.
    const auto openField = [&]() -> GlyphTextField* {
        auto* keyboard = view->findChild<EditorKeyboard*>();
        auto& faces = const_cast<KeyboardFacesView&>(keyboard->faces());
        // Asking for the key's bounds within the faces view lets the click land on the key
        // wherever the layout draws it. The helper gives null if the key has no bounds, if no
        // field appears or if the field doesn't get the focus in time, so callers have to check.
        const auto key = keyboard->focusAnchors().bounds(LayoutEditingSession::FocusTarget::key("q"), faces);
        if (!key) return nullptr;
        QTest::mouseClick(&faces, Qt::LeftButton, {}, key->center().toPoint());
        testing::LayoutWindows::settle();
        auto* field = view->findChild<GlyphTextField*>();
        return field != nullptr && testing::processEventsUntil([&] { return field->hasFocus(); }) ? field : nullptr;
    };
    const auto commit = [](GlyphTextField& field, const char* glyph) {
        // Delivers the glyph as an input method would, as committed text without key events, so
        // the result depends on no keyboard layout.
        QInputMethodEvent committed;
        committed.setCommitString(QString::fromUtf8(glyph));
        QCoreApplication::sendEvent(&field, &committed);
        testing::LayoutWindows::settle();
    };

    GlyphTextField* field = openField();
    ASSERT_NE(field, nullptr);
    commit(*field, "\U0001046B");
    // Ends the first edit. The step it leaves in the editor is the one that Ctrl+Z has to take
    // back next, from a field opened anew.
    QTest::keyClick(field, Qt::Key_Return);
    testing::LayoutWindows::settle();
    ASSERT_EQ(face(), "\U0001046B");

    // Open again on the same glyph, nothing typed: the key goes to the editor's Undo.
    field = openField();
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(testing::processEventsUntil([&] { return face() == before; }));

    // With a glyph typed, the field undoes its own typing and the history stays.
    field = openField();
    ASSERT_NE(field, nullptr);
    commit(*field, "\U00010450");
    // The session follows the typing at once, before Return. Undoing in the field must therefore
    // restore both the session's face and the field's own text.
    ASSERT_EQ(face(), "\U00010450");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    testing::LayoutWindows::settle();
    EXPECT_EQ(face(), before);
    EXPECT_EQ(field->text().toStdString(), before);
    // The one step is that taken back by the first Ctrl+Z. Typing in the field and undoing it
    // there must neither add a redoable step nor clear this one.
    EXPECT_TRUE(view->session().history().redoable.size() == 1U) << "the undone step stays redoable";
}

// X keycodes (the kernel's codes plus 8) and the Control key state, as the glyph field reads them.
constexpr std::uint32_t xA = 38, xC = 54, xV = 55, xZ = 52, xControl = 0x4;

// A key pressed as the window system delivers it: the window's shortcuts first, then the key with its native
// codes.
void pressNative(QWidget* widget, Qt::Key key, const QString& text, std::uint32_t scanCode, std::uint32_t state,
                 Qt::KeyboardModifiers modifiers) {
    // Built by hand because QTest's key functions for widgets leave the native codes at zero, and
    // this test depends on them.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, scanCode, 0, state, text);
    // True means that a shortcut took the key. The press is then not sent as well, or one key
    // would act twice.
    if (qt_sendShortcutOverrideEvent(widget, down.timestamp(), key, modifiers, text)) return;
    QApplication::sendEvent(widget, &down);
}

TEST(UtilityPanel, TheGlyphFieldCopiesPastesAndUndoesWithVelkKeysSelected) {
    Rig rig;
    auto view = std::make_unique<SizedPage>(QSize(200, 80));
    GlyphKeyTranslation::place(
        GlyphKeyTranslation{.isVelkKeysSelected = [] { return true; },
                            .face = [](const GlyphKeyTranslation::KeyDown& key) -> std::optional<std::string> {
                                // Keys held with Ctrl get no face, which leaves them free to work
                                // as edit keys.
                                if ((key.modifiers & Modifier::controlOrCommand) != 0) return std::nullopt;
                                // The translation sees the kernel's code, so the A key is 38 - 8 =
                                // 30 here.
                                return key.evdevCode == xA - 8 ? std::optional<std::string>("𐑨") : std::nullopt;
                            }},
        *view);
    // Collects the whole text after each change, undo included. Copying changes nothing, so four
    // key presses give three entries.
    std::vector<std::string> changes;
    auto* field = new GlyphTextField({.target = LayoutEditingSession::FocusTarget::key("a"),
                                      .text = "𐑕",
                                      .fontSize = 20,
                                      .onChange = [&](const std::string& text) { changes.push_back(text); },
                                      .onEnd = [] { return true; },
                                      .onKey = [](const TargetKey&) {}},
                                     view.get());
    field->setGeometry(10, 10, 120, 40);
    rig.page = WindowPage::of("Editor", std::move(view));
    rig.panel.place(rig.page, [] {});
    ASSERT_TRUE(testing::openActive(rig.panel));
    ASSERT_TRUE(testing::processEventsUntil([&] { return field->hasFocus(); }));
    ASSERT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled)) << "keys bypass the input method";
    // Emptied so that the glyph found there afterwards can only come from the field's copy.
    QGuiApplication::clipboard()->setText("");

    // With Ctrl held, a letter key carries a control character as its text, numbered by its place
    // in the alphabet: C is 3, V is 22 (hex 16) and Z is 26 (hex 1a).
    pressNative(field, Qt::Key_C, "\x03", xC, xControl, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "𐑕");
    // The text "a" must not arrive. The translation turns the key into its glyph, which replaces
    // the starting one, and the paste below then adds the copied glyph after it.
    pressNative(field, Qt::Key_A, "a", xA, 0, Qt::NoModifier);
    EXPECT_EQ(field->text(), "𐑨");
    pressNative(field, Qt::Key_V, "\x16", xV, xControl, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "𐑨𐑕");
    pressNative(field, Qt::Key_Z, "\x1a", xZ, xControl, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "𐑨");
    EXPECT_EQ(changes, (std::vector<std::string>{"𐑨", "𐑨𐑕", "𐑨"}));
}

TEST(UtilityPanel, ARegisteredKeyCanBeReplacedAndRemoved) {
    FieldsRig rig;
    std::vector<std::string> ran;
    rig.panel.setCommandKey("2", [&] { ran.push_back("first"); });
    // The same key again: the second action must take the first one's place and not run beside it.
    rig.panel.setCommandKey("2", [&] { ran.push_back("second"); });
    ASSERT_TRUE(testing::openActive(rig.panel));
    QTest::keyClick(&rig.panel, Qt::Key_2, Qt::ControlModifier);
    rig.panel.removeCommandKey("2");
    // Pressed once more after the removal. The list must keep its single entry, so nothing may run
    // now.
    QTest::keyClick(&rig.panel, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(rig.panel.hasCommandKey("2"));
}

TEST(UtilityPanel, CtrlWWhileAFieldIsEditedCommitsTheEditBeforeTheHideNotice) {
    FieldsRig rig;
    std::vector<std::string> order;
    QObject::connect(rig.first, &QLineEdit::editingFinished, [&] { order.push_back("committed"); });
    // Unlike HideNotices, this observer doesn't check which panel sent the notice; the rig has
    // only one.
    const ObserverToken notice = NotificationCenter::defaultCenter().addObserver(
        std::string(UtilityPanel::didHideNotification), [&](const Notification&) { order.push_back("hidden"); });
    ASSERT_TRUE(testing::openActive(rig.panel));
    rig.first->setFocus();
    QTest::keyClicks(rig.first, "abc");
    // QLineEdit emits editingFinished when it loses the focus or on Return. As no Return is
    // pressed, "committed" in first place means that the field gave up the focus before the panel
    // announced that it was hidden.
    QTest::keyClick(rig.first, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(order, (std::vector<std::string>{"committed", "hidden"}));
    EXPECT_EQ(rig.first->text(), "abc");
    EXPECT_FALSE(rig.panel.isVisible());
}

TEST(UtilityPanel, ClosingHidesOnceAndThePanelOpensAgain) {
    FieldsRig rig;
    HideNotices notices(rig.panel);
    ASSERT_TRUE(testing::openActive(rig.panel));
    // close() returns true when the widget accepts it. The panel is hidden and not destroyed, so
    // the same object opens again below, and opening must not add a notice.
    EXPECT_TRUE(rig.panel.close());
    EXPECT_FALSE(rig.panel.isVisible());
    EXPECT_EQ(notices.count, 1);
    ASSERT_TRUE(testing::openActive(rig.panel));
    EXPECT_EQ(notices.count, 1);
}

TEST(UtilityPanel, TabFromThePagesLastControlGoesToItsFirstAndNeverToTheBar) {
    FieldsRig rig;
    ASSERT_TRUE(testing::openActive(rig.panel));
    // The tab bar lies in the same window, so Qt's plain focus order could lead to it. Tab from
    // the last field and Shift+Tab from the first both have to wrap within the page.
    rig.last->setFocus();
    QTest::keyClick(rig.last, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rig.first);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(rig.first, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), rig.last);
}

}  // namespace
}  // namespace velk
