/*
 * Drives an editing session the way the editor's controls would and reads back what it shows, what
 * it has committed and what it can undo. Text passes from tap() through type() into a pending
 * field, and becomes one undo step when the focus is left or a change of view takes it away. Most
 * tests use a session that writes no file, while those about names also need a library folder,
 * which is declared first so that it outlives the session. Sessions are plain values, so a copy
 * taken beforehand serves as the expected state afterwards.
 */
#include "Editor/LayoutEditingSession.hpp"

#include "Editor/LayoutEditingSessionFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using namespace velk::testing;

// Pins the state that the other tests take for granted: no focus, no refusal, the tap face and
// edits that reach all sizes.
TEST(LayoutEditingSession, StartsOnTheDeviceKeyboardWithTheLayoutsRows) {
    CustomLayoutLibraryFolder folder;
    const auto editor = CustomLayoutEditor::copying(shippedTemplate(Layout::igc), std::nullopt);
    const Session session(editor, KeyboardSize::midSize, folder.library, [] { return false; });
    EXPECT_EQ(session.keyboard(), ShownKeyboard::device(KeyboardSize::midSize));
    EXPECT_EQ(session.face(), Face::tap);
    EXPECT_EQ(session.scope(), Scope::allSizes);
    EXPECT_EQ(session.focus(), std::nullopt);
    EXPECT_EQ(session.refusal(), std::nullopt);
    EXPECT_TRUE(session.savesEachChange());
    EXPECT_EQ(session.committedName(), "Imperial Good Companion (custom)");
    EXPECT_EQ(session.variant(), touchSizes);
    EXPECT_EQ(session.variants(), (std::vector{touchSizes, fullSizeOnly}));
    ASSERT_EQ(session.ligatureRows().size(), 7U);
    // The rows are built from the layout's own rules in the same order, so turning row 0 back into
    // a rule must give the first rule again.
    EXPECT_EQ(session.ligatureRows()[0].rule(), ligatureRules(editor.layout().customizable)[0]);
    // A new history is just the starting state, editor and ligature rows together, so the two are
    // always undone as one.
    EXPECT_EQ(session.history(), EditHistory({editor, session.ligatureRows()}));
}

TEST(LayoutEditingSession, LookingAtAnotherKeyboardKeepsTheFocusOnlyWhereTheKeysAreShared) {
    const struct {
        const char* name;
        ShownKeyboard from;
        ShownKeyboard to;
        bool keepsFocus;
    } cases[] = {
        {"phone to small iPad", ShownKeyboard::device(KeyboardSize::compact),
         ShownKeyboard::device(KeyboardSize::midSize), true},
        {"full-size iPad to desktop", ShownKeyboard::device(KeyboardSize::fullSize), ShownKeyboard::desktop(), true},
        {"small iPad to full-size iPad", ShownKeyboard::device(KeyboardSize::midSize),
         ShownKeyboard::device(KeyboardSize::fullSize), false},
    };
    // The letter is typed but not committed when the keyboard changes. Where the keys are shared,
    // as from compact to midSize, the field can stay open. From midSize to fullSize the focused
    // key belongs to another variant, so the focus has to go.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = unsavedSession(Layout::igc, c.from);
        session.tap(Target::key("q"));
        session.type("\U00010450");
        session.lookAt(c.to);
        EXPECT_EQ(session.keyboard(), c.to);
        EXPECT_EQ(session.focus().has_value(), c.keepsFocus);
        EXPECT_EQ(session.fieldText().has_value(), c.keepsFocus);
        // The undo count shows what became of the pending letter: 0 while the field is still open,
        // 1 once losing the focus has committed it. A count of 0 without a focus would mean that
        // the typing was lost.
        EXPECT_EQ(session.history().undoable.size(), c.keepsFocus ? 0U : 1U);
    }
}

// Option faces exist only on the desktop, so leaving it must drop the Option half of the face and
// keep the Shift half: option becomes tap and optionShift becomes shift. Both lookAt and
// followDevice have to do this.
TEST(LayoutEditingSession, LeavingTheDesktopLeavesTheOptionFaces) {
    const struct {
        Face from;
        Face to;
    } cases[] = {{Face::option, Face::tap}, {Face::optionShift, Face::shift}};
    for (const auto& c : cases) {
        auto session = unsavedSession(Layout::velkQWERTY);
        session.switchFace(c.from);
        session.lookAt(ShownKeyboard::device(KeyboardSize::fullSize));
        EXPECT_EQ(session.face(), c.to);

        // A ligature slot stays focused while the depicted device changes.
        auto following = unsavedSession(Layout::igc);
        following.switchFace(c.from);
        following.tap(Target::ligature(0, Slot::first));
        following.followDevice(KeyboardSize::compact);
        EXPECT_EQ(following.keyboard(), ShownKeyboard::device(KeyboardSize::compact));
        EXPECT_EQ(following.focus(), Target::ligature(0, Slot::first));
        EXPECT_EQ(following.face(), c.to);
    }
}

// Each of these changes first tries to commit the pending text. An emptied tap face cannot be
// committed, so the change has to stop before it touches anything, or the user would be moved away
// from a key whose text was dropped without a word.
TEST(LayoutEditingSession, RefusedTypedTextStopsEveryChangeOfWhatIsShown) {
    const struct {
        const char* name;
        std::function<void(Session&)> change;
    } cases[] = {
        {"look at another keyboard", [](Session& s) { s.lookAt(ShownKeyboard::device(KeyboardSize::compact)); }},
        {"switch the face", [](Session& s) { s.switchFace(Face::shift); }},
        {"switch the scope", [](Session& s) { s.switchScope(Scope::thisVariant); }},
        {"click Shift", [](Session& s) { s.tapShiftKey(); }},
        {"click Option", [](Session& s) { s.tapOptionKey(); }},
        {"change the key count", [](Session& s) { s.setMobileGeometry(MobileGeometry::velkQWERTY); }},
        {"add a ligature row", [](Session& s) { s.addLigatureRow(); }},
        {"undo", [](Session& s) { s.undo(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = unsavedSession(Layout::igc);
        session.tap(Target::key("q"));
        session.type("");
        // Copied after the typing and before the change, so any difference found below comes from
        // the change alone.
        const auto before = session;
        c.change(session);
        EXPECT_EQ(session.keyboard(), before.keyboard());
        EXPECT_EQ(session.face(), before.face());
        EXPECT_EQ(session.scope(), before.scope());
        EXPECT_EQ(session.editor(), before.editor());
        EXPECT_EQ(session.ligatureRows(), before.ligatureRows());
        EXPECT_EQ(session.history(), before.history());
        EXPECT_EQ(session.focus(), Target::key("q"));
        // The field shows the glyph that stands and the refusal says why.
        EXPECT_EQ(session.fieldText(), shownFace(session, "q"));
        ASSERT_TRUE(session.refusal());
        EXPECT_EQ(session.refusal()->subject, Refusal::Subject::keys());
    }
}

// With live saving the empty text is refused as it is typed and the field returns to the standing
// glyph. Nothing is left pending, so Shift goes through here, although the same click is stopped
// in an unsaved session.
TEST(LayoutEditingSession, ARefusalAboutTheKeysGoesWithAChangeOfFaceAndOneAboutTheNameStays) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc);
    session.tap(Target::key("q"));
    session.type("");
    ASSERT_TRUE(session.refusal());
    session.tapShiftKey();
    EXPECT_EQ(session.face(), Face::shift);
    EXPECT_EQ(session.refusal(), std::nullopt);

    // Puts a second layout with the template's own name into the library. The session is stored
    // under another name, so taking this one would give two layouts the same name, and commitName
    // must refuse.
    folder.library.add(CustomLayout(shippedTemplate(Layout::igc)), CustomLayout::now());
    session.setDisplayName("Imperial Good Companion (custom)");
    EXPECT_FALSE(session.commitName());
    // Changing the face and the keyboard settles nothing about a name that is taken, so neither
    // may clear this refusal.
    session.tapShiftKey();
    session.lookAt(ShownKeyboard::device(KeyboardSize::compact));
    ASSERT_TRUE(session.refusal());
    EXPECT_TRUE(session.refusal()->isAboutName());
}

TEST(LayoutEditingSession, KeySetsForDrawingTheKeyboard) {
    auto session = unsavedSession(Layout::velkQWERTY, ShownKeyboard::device(KeyboardSize::fullSize));
    EXPECT_TRUE(session.sizeSpecificTokens().empty());
    const auto darkened = session.darkenedTokens();
    // Counting, rather than searching, also catches a token that is listed twice.
    EXPECT_EQ(std::count(darkened.begin(), darkened.end(), "1"), 1);
    EXPECT_EQ(std::count(darkened.begin(), darkened.end(), "q"), 0);

    // The full-size keyboard alone gets a new "q": the key now differs between sizes.
    session.switchScope(Scope::thisVariant);
    session.tap(Target::key("q"));
    session.type("x");
    ASSERT_TRUE(session.leaveFocus());
    EXPECT_EQ(session.sizeSpecificTokens(), std::vector<std::string>{"q"});
    // The same difference is drawn in two ways: highlighted while edits go to this variant, dotted
    // while they go to all sizes. A key must never be in both sets at once.
    EXPECT_EQ(session.highlightedTokens(), std::vector<std::string>{"q"});
    EXPECT_TRUE(session.dottedTokens().empty());
    session.switchScope(Scope::allSizes);
    EXPECT_EQ(session.dottedTokens(), std::vector<std::string>{"q"});
    EXPECT_TRUE(session.highlightedTokens().empty());

    auto phone = unsavedSession(Layout::velkQWERTY, ShownKeyboard::device(KeyboardSize::compact));
    EXPECT_TRUE(phone.darkenedTokens().empty());
    session.lookAt(ShownKeyboard::desktop());
    session.tapOptionKey();
    EXPECT_TRUE(session.darkenedTokens().empty());
    EXPECT_TRUE(session.sizeSpecificTokens().empty());
    // An automatic key has an Option face that nobody has set by hand. Typing "x" into it below
    // makes it hand-set, so "q" must leave the set.
    const auto automatic = session.automaticTokens();
    EXPECT_EQ(std::count(automatic.begin(), automatic.end(), "q"), 1);
    session.tap(Target::key("q"));
    session.type("x");
    ASSERT_TRUE(session.leaveFocus());
    const auto stillAutomatic = session.automaticTokens();
    EXPECT_EQ(std::count(stillAutomatic.begin(), stillAutomatic.end(), "q"), 0);

    // The focus order matters to Tab: keys come first, beginning with "q", and ligature slots come
    // last, three to a row. Seven rows make row 6 the last one.
    const auto targets = phone.focusTargets();
    EXPECT_EQ(targets.front(), Target::key("q"));
    auto igc = unsavedSession(Layout::igc);
    const auto slots = igc.focusTargets();
    ASSERT_GE(slots.size(), 3U);
    EXPECT_EQ(std::vector(slots.end() - 3, slots.end()),
              (std::vector{Target::ligature(6, Slot::first), Target::ligature(6, Slot::second),
                           Target::ligature(6, Slot::ligature)}));
}

TEST(LayoutEditingSession, UntypableLettersByVariant) {
    // As shipped, every layout can type all its letters, so a later report can only come from the
    // user's edits.
    for (const Layout layout : UserSettings::allKeyboardLayouts) {
        SCOPED_TRACE(rawValue(layout));
        const auto session = unsavedSession(layout);
        EXPECT_TRUE(session.untypableLetters().empty());
        EXPECT_FALSE(session.canTypeMoreOnWiderMobileGeometry());
    }

    // The phone's "q" typing a digit: its letter is left on no key of the touch sizes. A wider
    // arrangement brings the letter back; the 12-key one has no wider arrangement after it.
    const struct {
        Layout layout;
        std::vector<std::string> letters;
        bool typesMoreWider;
    } cases[] = {
        {Layout::velkQWERTY, {"\U00010469"}, true},
        // The ligature the letter begins goes with it.
        {Layout::igc, {"\U0001046D", "\U00010478"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.layout));
        auto session = unsavedSession(c.layout, ShownKeyboard::device(KeyboardSize::compact));
        // Limits the edit to the touch sizes. The full-size keyboard keeps its "q", which is why
        // the single expected entry names touchSizes and nothing else.
        session.switchScope(Scope::thisVariant);
        session.tap(Target::key("q"));
        session.type("1");
        ASSERT_TRUE(session.leaveFocus());
        const std::vector<Session::UntypableLetters> expected{{c.letters, touchSizes}};
        EXPECT_EQ(session.untypableLetters(), expected);
        EXPECT_EQ(session.canTypeMoreOnWiderMobileGeometry(), c.typesMoreWider);
    }
}

TEST(LayoutEditingSession, FollowsOnlyRenamesOfItsOwnStoredLayout) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc, "Mine");
    // Leaves a letter pending on purpose, so that the session also holds a beforeTyping snapshot
    // when the rename arrives.
    session.tap(Target::key("q"));
    session.type("\U00010450");

    auto untouched = session;
    untouched.follow({"Other", "Another"});
    EXPECT_EQ(untouched, session);
    auto unsaved = unsavedSession(Layout::igc);
    const auto unsavedBefore = unsaved;
    // The displayed name matches here, but this session has no stored layout. Matching by display
    // name alone would rename an unsaved copy along with somebody else's file.
    unsaved.follow({"Imperial Good Companion (custom)", "Another"});
    EXPECT_EQ(unsaved, unsavedBefore);

    // The name is held in several places at once: the editor, the snapshot from before typing and
    // the history. One left behind would bring "Mine" back when typing is reverted or a step
    // undone, and later saves would aim at a file that is gone.
    session.follow({"Mine", "Ours"});
    EXPECT_EQ(session.committedName(), "Ours");
    EXPECT_EQ(session.displayName(), "Ours");
    EXPECT_EQ(session.editor().storedName(), "Ours");
    EXPECT_EQ(session.beforeTyping()->editor.storedName(), "Ours");
    EXPECT_EQ(session.history().current.editor.displayName(), "Ours");
    EXPECT_TRUE(session.isDeleted({"Ours"}));
}

TEST(LayoutEditingSession, AnAdoptedHistoryMakesTheReplacedLayoutOneUndoAway) {
    auto earlier = unsavedSession(Layout::igc);
    earlier.tap(Target::key("q"));
    earlier.type("\U00010450");
    ASSERT_TRUE(earlier.leaveFocus());
    const auto history = earlier.history();

    auto fresh = unsavedSession(Layout::igc);
    fresh.adoptHistory(history);
    // One step came with the earlier session, and the state that session ended in becomes the
    // second. The fresh layout stays current, so a single undo leads to the replaced layout with
    // its typed "q".
    ASSERT_EQ(fresh.history().undoable.size(), 2U);
    EXPECT_TRUE(fresh.history().current.editor.hasSameContent(fresh.editor()));
    fresh.undo();
    EXPECT_EQ(shownFace(fresh, "q"), "\U00010450");
}

}  // namespace
}  // namespace velk
