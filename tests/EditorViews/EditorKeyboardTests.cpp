/*
 * Checks the editor's keyboard, from the plain functions that pick its width, face state, device
 * size and hovered key up to the widget itself under simulated clicks. In the widget tests a
 * fixture gives a session to an owner and the keyboard a binding to that owner; a write through
 * the binding runs onWrite, which refreshes the keyboard. Changes made straight on the owner's
 * session skip that path, so a test that wants them drawn calls refresh itself. The redraw comes
 * on a later turn of the event loop, so events are processed before the drawn state is checked.
 */
#include "EditorViews/EditorKeyboard.hpp"

#include "EditorViews/EditorKeyboardFaces.hpp"
#include "EditorViews/EditorKeyboardWidth.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "Keyboard/MacModifier.hpp"
#include "KeyboardViews/KeyButtonView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"

#include <gtest/gtest.h>
#include <QTest>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::Face;
using testing::Layout;
using testing::Scope;
using testing::Target;

// The wanted width is the aspect ratio times a height of 233.28, so 600x200 gives 3 * 233.28 =
// 699.84. The room caps it, and it stays between 0.62 and 1.5 times the natural width: 600 gives a
// floor of 372, and 100 a ceiling of 150. The least width is 0.53 of the natural width on the
// desktop (318 of 600) and 0.62 elsewhere (372).
TEST(EditorKeyboardWidth, AboutTheTargetHeightWithinTheRoomBetweenItsFloorAndCeiling) {
    struct Case {
        Size natural;
        double available;
        bool isDesktop;
        double width;
        double leastWidth;
        bool scrolls;
    };
    const Case cases[] = {
        {{600, 200}, 720, true, 699.84, 318, false},
        {{600, 200}, 400, true, 400, 318, false},
        {{600, 200}, 400, false, 400, 372, false},
        {{600, 200}, 300, true, 372, 318, true},  // the floor wins over the room
        {{600, 200}, 100, false, 372, 372, true},
        {{600, 100}, 720, true, 720, 318, false},
        {{300, 200}, 720, true, 349.92, 159, false},
        {{100, 200}, 720, true, 116.64, 53, false},
        {{100, 50}, 720, true, 150, 53, false},  // the ceiling
    };
    for (const Case& c : cases) {
        const auto drawn = EditorKeyboardWidth::of(c.natural, c.available, c.isDesktop);
        EXPECT_NEAR(drawn.width, c.width, 1e-9) << c.natural.width << "x" << c.natural.height << " in " << c.available;
        EXPECT_NEAR(drawn.leastWidth, c.leastWidth, 1e-9) << c.natural.width << " in " << c.available;
        // The rows that scroll are those whose drawn width exceeds the room, as 372 does in 300.
        EXPECT_EQ(drawn.scrolls(), c.scrolls) << c.natural.width << " in " << c.available;
        EXPECT_NEAR(drawn.aspectRatio, c.natural.width / c.natural.height, 1e-12);
    }
}

// A face carries two independent choices, Shift and Option, and each of the four combinations must
// reach its own resting state; swapping the two would show up in the shift and option rows.
TEST(EditorKeyboardFaces, TheSessionsFaceChoosesShiftAndOption) {
    struct Case {
        Face face;
        ShiftState shift;
        bool option;
    };
    for (const Case& c :
         {Case{Face::tap, ShiftState::base, false}, Case{Face::shift, ShiftState::shifted, false},
          Case{Face::option, ShiftState::base, true}, Case{Face::optionShift, ShiftState::shifted, true}}) {
        EXPECT_EQ(EditorKeyboardFaces::state(c.face), KeyFacesState::resting(c.shift, c.option));
    }
}

// With no device, each keyboard size falls back to a display of its own. A given device replaces
// that display only where its own keyboard size equals the one asked for: a 430x932 phone serves
// for compact, while midSize still gets the 744x1133 pad.
TEST(EditorKeyboardFaces, ATouchKeyboardIsLaidOutForTheDepictedDeviceOnlyWhenItIsOfThatSize) {
    const DepictedDisplay phone{{402, 874}, false}, smallPad{{744, 1133}, true}, pad{{1032, 1376}, true};
    EXPECT_EQ(EditorKeyboardFaces::display(KeyboardSize::compact, std::nullopt), phone);
    EXPECT_EQ(EditorKeyboardFaces::display(KeyboardSize::midSize, std::nullopt), smallPad);
    EXPECT_EQ(EditorKeyboardFaces::display(KeyboardSize::fullSize, std::nullopt), pad);
    const DepictedDisplay bigPhone{{430, 932}, false};
    // The two checks below mean something only if this phone counts as compact, so the test stops
    // here if it does not.
    ASSERT_EQ(bigPhone.keyboardSize(), KeyboardSize::compact);
    EXPECT_EQ(EditorKeyboardFaces::display(KeyboardSize::compact, bigPhone), bigPhone);
    EXPECT_EQ(EditorKeyboardFaces::display(KeyboardSize::midSize, bigPhone), smallPad);
}

// The arguments are the key hovered so far, the key the event is about, and whether the pointer
// entered it. Entering replaces the hovered key; leaving clears it only if it is still that same
// key. When the pointer moves from a to b and the leave of a arrives after the enter of b, b
// therefore stays hovered.
TEST(EditorKeyboard, ALateLeavingOfTheLastKeyKeepsTheNewOne) {
    EXPECT_EQ(EditorKeyboard::hovered(std::nullopt, "a", true), "a");
    EXPECT_EQ(EditorKeyboard::hovered("a", "b", true), "b");
    EXPECT_EQ(EditorKeyboard::hovered("b", "a", false), "b");
    EXPECT_EQ(EditorKeyboard::hovered("b", "b", false), std::nullopt);
    EXPECT_EQ(EditorKeyboard::hovered(std::nullopt, "b", false), std::nullopt);
}

// The editor keyboard over a session, redrawn after every write as the editor screen redraws its panels.
class EditorKeyboardTest : public ::testing::Test {
protected:
    // Qt widgets need an application object before the first of them is constructed.
    void SetUp() override { testing::offscreenApplication(); }

    // Clicks reach a keyboard that is not on screen too, without the cost of painting it.
    EditorKeyboard& draw(LayoutEditingSession session, std::optional<DepictedDisplay> device = std::nullopt,
                         bool onScreen = true) {
        // The old keyboard goes before the owner is replaced, because its binding came from that
        // owner.
        keyboard_.reset();
        owner_ = std::make_unique<testing::SessionOwner>(std::move(session));
        keyboard_ = std::make_unique<EditorKeyboard>(
            owner_->binding(), device,
            EditorKeyboard::HoveredKey{[this] { return hoveredKey_; },
                                       [this](std::optional<std::string> key) { hoveredKey_ = std::move(key); }},
            720);
        // Set only once the keyboard exists, since the callback dereferences keyboard_. It
        // captures the fixture and not the widget, so it reaches whichever keyboard is current.
        owner_->onWrite = [this] { keyboard_->refresh(); };
        // No parent layout sizes this widget, so it takes its own size hint; clicks at cell
        // centres need the keys to have their room.
        keyboard_->resize(keyboard_->sizeHint());
        if (onScreen) keyboard_->show();
        return *keyboard_;
    }

    // The centre of a key cell in the drawn keyboard's coordinates.
    [[nodiscard]] QPoint centre(const KeyboardGrid::Cell& cell) const {
        // Cell frames are in the unscaled units of the grid, while mouse events use widget pixels.
        // A cell at x 100 and 40 wide has its centre at 120, which becomes 60 at a scale of 0.5.
        const double scale = keyboard_->faces().scale();
        return QPointF((cell.frame.x + cell.frame.width / 2) * scale, (cell.frame.y + cell.frame.height / 2) * scale)
            .toPoint();
    }
    [[nodiscard]] std::vector<KeyboardGrid::Cell> cells() const { return keyboard_->faces().faces().grid().cells(); }
    // Returns a copy of the first cell whose key passes the test, so the result stays usable after
    // a click has redrawn the keyboard. It is empty when no key passes, and callers assert on it
    // before they dereference it.
    template <class Test>
    [[nodiscard]] std::optional<KeyboardGrid::Cell> firstCell(Test test) const {
        for (const auto& cell : cells()) {
            if (test(cell.key)) return cell;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<KeyboardGrid::Cell> cellOf(const std::string& identifier) const {
        return firstCell([&](const KeyModel& key) { return key.identifier() == identifier; });
    }
    void click(const KeyboardGrid::Cell& cell) {
        // The accessor gives a const view but QTest takes a mutable widget, hence the cast. The
        // event goes directly to the widget, which is why it arrives even when the keyboard was
        // not shown.
        QTest::mouseClick(const_cast<KeyboardFacesView*>(&keyboard_->faces()), Qt::LeftButton, {}, centre(cell));
        // Lets the refresh that the click scheduled run, so that callers see the redrawn keyboard
        // and not the one they clicked.
        QCoreApplication::processEvents();
    }

    // Declared before the keyboard and so destroyed after it, which keeps the binding's owner
    // alive for as long as the widget.
    std::unique_ptr<testing::SessionOwner> owner_;
    std::unique_ptr<EditorKeyboard> keyboard_;
    std::optional<std::string> hoveredKey_;
};

// Walks the face from tap to shift, to optionShift, to option. Each click turns one half and
// leaves the other, so the last Shift click must drop Shift and keep Option.
TEST_F(EditorKeyboardTest, TheDesktopKeyboardShowsTheSessionsFaceAndShiftAndOptionTurnIt) {
    EditorKeyboard& keyboard = draw(testing::unsavedSession(Layout::imperial));
    EXPECT_TRUE(keyboard.drawnWidth().width > 0 && !keyboard.scrolls());
    EXPECT_EQ(keyboard.faces().state(), KeyFacesState::resting(ShiftState::base, false));
    ASSERT_TRUE(cellOf("shift") && cellOf("shift2"));

    click(*cellOf("shift2"));
    EXPECT_EQ(owner_->session().face(), Face::shift);
    EXPECT_EQ(keyboard.faces().state(), KeyFacesState::resting(ShiftState::shifted, false));
    // Option is found by its modifier, so the test does not depend on the identifier of that key.
    const auto option = firstCell([](const KeyModel& key) {
        const auto modifier = MacModifier::of(key);
        return modifier && modifier->which() == MacModifier::Case::option;
    });
    ASSERT_TRUE(option);
    click(*option);
    EXPECT_EQ(owner_->session().face(), Face::optionShift);
    EXPECT_EQ(keyboard.faces().state(), KeyFacesState::resting(ShiftState::shifted, true));
    click(*cellOf("shift"));
    EXPECT_EQ(owner_->session().face(), Face::option);
}

TEST_F(EditorKeyboardTest, AClickedKeyIsSelectedWithThePaletteAndTheFieldOpenOnIt) {
    EditorKeyboard& keyboard = draw(testing::unsavedSession(Layout::igc));
    // A token taken from the session's own placed ones is sure to be on the variant shown, which
    // no fixed letter would guarantee for the layout.
    const std::string token = owner_->session().editor().placedTokens(owner_->session().variant()).front();
    const auto cell = firstCell([&](const KeyModel& key) { return key.token() == token; });
    ASSERT_TRUE(cell);
    click(*cell);
    EXPECT_EQ(owner_->session().focus(), Target::key(token));
    EXPECT_TRUE(owner_->session().isPaletteOpen());
    EXPECT_EQ(owner_->session().fieldText(), owner_->session().focusedValue());
    EXPECT_EQ(keyboard.faces().selection().selected, token);
    testing::renderInBothSchemes(keyboard, "editor-keyboard-focused");

    const LayoutEditingSession before = owner_->session();
    const int writes = owner_->writes();
    // Clicking the key that already has the focus still writes once, but what it writes equals the
    // session from before. Only the count can show that the click was handled and not dropped.
    click(*cell);
    EXPECT_TRUE(owner_->session() == before);
    EXPECT_EQ(owner_->writes(), writes + 1);
}

// The same set of size-specific tokens moves between two kinds of emphasis: highlighted while
// edits go to this variant alone, marked while they go to all sizes. Whichever is not in use must
// be empty, or keys would carry both.
TEST_F(EditorKeyboardTest, EditingOneVariantHighlightsTheSizeSpecificKeysInsteadOfDottingThem) {
    auto session = testing::unsavedSession(Layout::velkQWERTY, ShownKeyboard::device(KeyboardSize::compact));
    session.switchScope(Scope::thisVariant);
    const auto first = session.editor().placedTokens(session.variant()).front();
    // Changing one key in this variant alone makes it differ from the other sizes, so the set
    // compared below cannot be empty.
    session.tap(Target::key(first));
    session.type("\U00010450");
    ASSERT_TRUE(session.leaveFocus());
    const auto specific = session.highlightedTokens();
    ASSERT_NE(std::find(specific.begin(), specific.end(), first), specific.end());
    // The selection is compared as a set, so the order in which the session lists its tokens does
    // not matter.
    const std::set<std::string> sizeSpecific(specific.begin(), specific.end());

    EditorKeyboard& keyboard = draw(session);
    EXPECT_EQ(keyboard.faces().selection().highlighted, sizeSpecific);
    EXPECT_TRUE(keyboard.faces().selection().marked.empty());
    const std::set<std::string> darkened(owner_->session().darkenedTokens().begin(),
                                         owner_->session().darkenedTokens().end());
    EXPECT_EQ(keyboard.faces().selection().darkened, darkened);

    // This change goes straight to the session and triggers no onWrite, so the refresh and the
    // turn of the event loop below are needed before the selection follows.
    owner_->session().switchScope(Scope::allSizes);
    keyboard.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(keyboard.faces().selection().marked, sizeSpecific);
    EXPECT_TRUE(keyboard.faces().selection().highlighted.empty());

    // The option faces, which only the desktop has, differ between no sizes.
    owner_->session().lookAt(ShownKeyboard::desktop());
    owner_->session().switchFace(Face::option);
    keyboard.refresh();
    QCoreApplication::processEvents();
    EXPECT_TRUE(keyboard.faces().selection().marked.empty());
    EXPECT_TRUE(keyboard.faces().selection().highlighted.empty());
    EXPECT_TRUE(keyboard.faces().selection().darkened.empty());
    EXPECT_TRUE(keyboard.faces().state().isOptionHeld);
}

// Counts the paintings of the caps it watches.
class CapPaintings : public QObject {
public:
    // The filter is added to caps that already exist; one made later would go unwatched, which is
    // why the test also checks that the caps stay the same objects.
    explicit CapPaintings(const std::vector<KeyButtonView*>& caps) {
        for (KeyButtonView* cap : caps) cap->installEventFilter(this);
    }
    // A set, so a cap painted several times counts once. The test empties it before each glyph.
    std::set<QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.insert(watched);
        // False passes the event on, so the caps paint as they would unwatched.
        return false;
    }
};

TEST_F(EditorKeyboardTest, AGlyphTypedIntoAKeyRedrawsThatCapInPlaceAndLeavesTheOthersUnpainted) {
    testing::CustomLayoutLibraryFolder folder;
    EditorKeyboard& keyboard = draw(testing::liveSession(folder, Layout::velkQWERTY));
    const auto q = firstCell([](const KeyModel& key) { return key.token() == "q"; });
    ASSERT_TRUE(q);
    click(*q);
    // A window that is not yet exposed gets no paint events. This wait and the short one after it
    // let the first painting and the click's own redraw settle before the counting starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&keyboard));
    QTest::qWait(50);
    const auto found = keyboard.faces().findChildren<KeyButtonView*>(QString(), Qt::FindDirectChildrenOnly);
    const std::vector<KeyButtonView*> caps(found.begin(), found.end());
    CapPaintings paintings(caps);

    // The second glyph replaces the first, which checks that a cap already updated in place can be
    // updated again.
    for (const std::string glyph : {"\U0001046B", "\U00010469"}) {
        paintings.painted.clear();
        owner_->session().type(glyph);
        keyboard.refresh();
        // The refresh takes effect on a later turn and posts paint events of its own, so one turn
        // may not be enough to see them.
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        const auto after = keyboard.faces().findChildren<KeyButtonView*>(QString(), Qt::FindDirectChildrenOnly);
        // Comparing pointers in order shows that the very same widgets were kept, where equal
        // counts would also pass for rebuilt ones.
        EXPECT_EQ(std::vector<KeyButtonView*>(after.begin(), after.end()), caps) << "the caps were made anew";
        auto* typed = keyboard.faces().findChild<KeyButtonView*>("layoutKey-q");
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->button().key.displayLabel(ShiftState::base), glyph);
        EXPECT_TRUE(paintings.painted.contains(typed));
        // The typed cap, the few whose marks change with it and the Shift keys still pulsing, with the edges
        // of their neighbours.
        EXPECT_LT(paintings.painted.size(), caps.size() / 2) << "the whole keyboard was painted again";
    }
}

// The keyboard redraws on the next turn of the event loop; a click that comes before it finds keys the
// session no longer shows.
TEST_F(EditorKeyboardTest, AClickOnAKeyTheSessionNoLongerShowsIsIgnored) {
    draw(testing::unsavedSession(Layout::igc));
    const auto notOnPhone = owner_->session().darkenedTokens();
    ASSERT_FALSE(notOnPhone.empty());
    // The session moves to the phone with no refresh, so the drawn keyboard still holds keys that
    // the phone lacks. The assertion on the cell confirms that such a key is still there to click.
    owner_->session().lookAt(ShownKeyboard::device(KeyboardSize::compact));
    const LayoutEditingSession before = owner_->session();
    const auto cell = firstCell([&](const KeyModel& key) { return key.token() == notOnPhone.front(); });
    ASSERT_TRUE(cell);
    QTest::mouseClick(const_cast<KeyboardFacesView*>(&keyboard_->faces()), Qt::LeftButton, {}, centre(*cell));
    EXPECT_TRUE(owner_->session() == before);
    // Drawing made a new owner, whose count starts at zero, and the direct lookAt does not count
    // as a write. Any write here would come from the stale click.
    EXPECT_EQ(owner_->writes(), 0);
}

// The face a Shift click should lead to: Shift flips and Option stays, so applying it twice gives
// the first face back.
Face shifted(Face face) {
    switch (face) {
        case Face::tap:
            return Face::shift;
        case Face::shift:
            return Face::tap;
        case Face::option:
            return Face::optionShift;
        case Face::optionShift:
            return Face::option;
    }
    return face;
}

// The counterpart for Option: tap pairs with option, and shift with optionShift.
Face optioned(Face face) {
    switch (face) {
        case Face::tap:
            return Face::option;
        case Face::shift:
            return Face::optionShift;
        case Face::option:
            return Face::tap;
        case Face::optionShift:
            return Face::shift;
    }
    return face;
}

// Every key of every built-in layout, on each keyboard the editor shows, clicked in turn: a key that is a
// focus target takes the focus, Shift and Option turn the face, and every other key changes nothing.
TEST_F(EditorKeyboardTest, AClickOnAKeyThatIsNoTargetChangesNothing) {
    const Layout layouts[] = {Layout::igc, Layout::imperial, Layout::velkQWERTY, Layout::velkDUVO, Layout::velk2Layer};
    for (const Layout layout : layouts) {
        for (const ShownKeyboard shown : ShownKeyboard::allCases) {
            draw(testing::unsavedSession(layout, shown), std::nullopt, false);
            const auto targets = owner_->session().focusTargets();
            int ignored = 0;
            // The list is a copy made once per keyboard, so the clicks that redraw the keyboard
            // cannot disturb the loop.
            for (const auto& cell : cells()) {
                SCOPED_TRACE(std::string(rawValue(layout)) + " " + cell.key.identifier());
                // Focus and face carry over from earlier clicks, so each expectation starts from
                // the state just before its own click and not from the one drawn at first.
                const LayoutEditingSession before = owner_->session();
                const int writes = owner_->writes();
                click(cell);
                const auto token = cell.key.token();
                const auto modifier = MacModifier::of(cell.key);
                // Being a target is tested first, so a key in the target list is held to taking
                // the focus even if it is a modifier too.
                if (token && std::find(targets.begin(), targets.end(), Target::key(*token)) != targets.end()) {
                    EXPECT_EQ(owner_->session().focus(), Target::key(*token));
                } else if (cell.key.isShiftKey()) {
                    EXPECT_EQ(owner_->session().face(), shifted(before.face()));
                } else if (shown.isDesktop() && modifier && modifier->which() == MacModifier::Case::option) {
                    EXPECT_EQ(owner_->session().face(), optioned(before.face()));
                } else {
                    // An ignored key must not write at all, unlike a click on the key already in
                    // focus, which writes an equal session.
                    EXPECT_EQ(owner_->writes(), writes);
                    EXPECT_TRUE(owner_->session() == before);
                    ++ignored;
                }
            }
            // Space at least is on every keyboard and never a target.
            EXPECT_GT(ignored, 0) << rawValue(layout);
        }
    }
}

}  // namespace
}  // namespace velk
