/*
 * Follows text from the field or the palette to a committed face, a ligature row, an undo step
 * and, with live saving, the stored file. A tap sets the focus, type() or pick() changes the
 * focused target, and leaving or moving the focus commits what was typed. A refused commit must
 * leave editor, rows, history and focus as they stood, and most tests check one side of that rule.
 * The last tests cover what the palette offers and how Tab and Escape move through the same
 * states.
 */
#include "Editor/LayoutEditingSession.hpp"

#include "Editor/LayoutEditingSessionFixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using namespace velk::testing;

// U+205E, the character that the refusal message below calls the ligature suppressor. It may
// precede a glyph on a tap or shift face, but not stand in an Option face.
const std::string suppressor = "\u205E";

// Tap and shift faces hold a single glyph, so newer typing replaces older: "xy" becomes "y".
// Option faces may hold several characters and keep the text whole. A glyph is counted as the
// reader sees it: in "abe" followed by a combining acute, the last one is two code points long,
// and cutting between them would leave a bare accent.
TEST(LayoutEditingSessionTyping, LookingAtAKeyAndTypingIntoEachFace) {
    const struct {
        const char* name;
        Layout layout;
        ShownKeyboard keyboard;
        Face face;
        std::string token;
        std::string typed;
        std::string expected;
    } cases[] = {
        {"two letters on the tap face keep the last", Layout::velkQWERTY, ShownKeyboard::device(KeyboardSize::compact),
         Face::tap, "q", "\U00010450\U00010451", "\U00010451"},
        {"two letters on the shift face keep the last", Layout::igc, ShownKeyboard::device(KeyboardSize::midSize),
         Face::shift, "a", "xy", "y"},
        {"a letter with its mark is one glyph", Layout::velkDUVO, ShownKeyboard::desktop(), Face::shift, "q",
         "abe\u0301", "e\u0301"},
        {"the option face takes the whole text", Layout::imperial, ShownKeyboard::desktop(), Face::option, "q", "ab",
         "ab"},
        {"the option-shift face takes the whole text", Layout::velk2Layer, ShownKeyboard::desktop(), Face::optionShift,
         "w", "xyz", "xyz"},
    };
    for (const auto& c : cases) {
        // Live saving changes when the layout is written, not what the text becomes, so both kinds
        // of session must give the same results.
        for (const bool live : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (live ? ", live" : ""));
            CustomLayoutLibraryFolder folder;
            auto session =
                live ? liveSession(folder, c.layout, "Mine", c.keyboard) : unsavedSession(c.layout, c.keyboard);
            session.switchFace(c.face);
            session.tap(Target::key(c.token));
            ASSERT_TRUE(session.fieldText());
            session.type(c.typed);
            // Checked before the focus is left: the text is already cut down in the field, not
            // first at the commit.
            EXPECT_EQ(session.fieldText(), c.expected);
            ASSERT_TRUE(session.leaveFocus());
            EXPECT_EQ(shownFace(session, c.token), c.expected);
            EXPECT_EQ(session.refusal(), std::nullopt);
            // However many characters were typed or files written on the way, one visit to a key
            // is one undo step.
            ASSERT_EQ(session.history().undoable.size(), 1U);
            // The step remembers the keyboard and face it was made on, which lets an undo be tied
            // to the place where the edit happened.
            EXPECT_EQ(session.history().undoable.back().place, EditHistory::Place::keyboard(c.keyboard, c.face));
            if (live) {
                // Read back from the folder, since comparing the session with itself would not
                // show that anything was written.
                const auto stored = folder.library.loadNamed("Mine").layout;
                EXPECT_TRUE(stored.hasSameContent(session.editor().layout()));
            }
        }
    }
}

TEST(LayoutEditingSessionTyping, ARefusedGlyphUnderLiveSavingKeepsTheStoredLayoutAndTypingBackRestoresIt) {
    const struct {
        const char* name;
        Layout layout;
        Face face;
        std::string refused;
        std::string refusal;
        std::string accepted;
    } cases[] = {
        {"an emptied tap face", Layout::igc, Face::tap, "",
         "Every key must type something when tapped, so no tap face can be left empty. Nothing changed.", "\U00010450"},
        // Typed back by hand, the automatic option face would become a hand-set one.
        {"a suppressed option face", Layout::velkQWERTY, Face::option, suppressor + "x",
         "\u201C\u205Ex\u201D cannot be an Option face, which cannot hold the ligature suppressor \u205E. Nothing "
         "changed.",
         "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomLayoutLibraryFolder folder;
        auto session = liveSession(folder, c.layout);
        session.switchFace(c.face);
        const auto original = folder.library.loadNamed("Mine").layout;
        const auto originalBytes = folder.contents("Mine.json");
        // Has to be read before any typing, as it serves both as the glyph the field falls back to
        // and as the text typed back at the end.
        const auto originalQ = shownFace(session, "q");
        session.tap(Target::key("q"));

        session.type(c.refused);
        ASSERT_TRUE(session.refusal());
        EXPECT_EQ(session.refusal()->message, c.refusal);
        EXPECT_EQ(session.fieldText(), originalQ);
        // Comparing bytes shows that a refused glyph causes no write at all. Even a save that
        // changed only the time would be caught.
        EXPECT_EQ(folder.contents("Mine.json"), originalBytes);

        session.type(c.accepted);
        EXPECT_EQ(session.refusal(), std::nullopt);
        EXPECT_NE(folder.contents("Mine.json"), originalBytes);

        // Typing the old glyph back must restore the layout itself, not just its look. An Option
        // face that was automatic has to become automatic again, though the same text was entered
        // by hand.
        session.type(*originalQ);
        EXPECT_EQ(session.refusal(), std::nullopt);
        auto restored = folder.library.loadNamed("Mine").layout;
        // The saves in between moved the time forward, so it is levelled before the comparison.
        // All other fields must match exactly.
        restored.updatedAt = original.updatedAt;
        EXPECT_EQ(restored, original);
        EXPECT_TRUE(session.editor().layout().hasSameContent(original));
        ASSERT_TRUE(session.leaveFocus());
        // The visit ended where it began, so there is nothing to undo, although files were written
        // in between.
        EXPECT_TRUE(session.history().undoable.empty());
    }
}

TEST(LayoutEditingSessionTyping, ARefusedCommitLeavesTheSessionAsItWasAndKeepsTheFocusOnIt) {
    // The first pair of the second rule made the same as the first's: one pair cannot form two ligatures.
    auto session = unsavedSession(Layout::igc, ShownKeyboard::desktop(), false);
    const auto pair = session.ligatureRows()[0][Slot::first];
    session.tap(Target::ligature(1, Slot::first));
    ASSERT_TRUE(session.isPaletteOpen());
    const auto before = session;
    // A pick is committed at once, without leaving the focus, so the refusal shows up right here.
    // The palette must stay open for another choice.
    session.pick(pair);
    ASSERT_TRUE(session.refusal());
    EXPECT_EQ(session.refusal()->subject, Refusal::Subject::ligatures());
    EXPECT_EQ(session.editor(), before.editor());
    EXPECT_EQ(session.ligatureRows(), before.ligatureRows());
    EXPECT_EQ(session.history(), before.history());
    EXPECT_EQ(session.focus(), before.focus());
    EXPECT_TRUE(session.isPaletteOpen());

    // Typed text that is refused keeps its focus when another key is clicked.
    auto typing = unsavedSession(Layout::igc);
    typing.tap(Target::key("q"));
    typing.type("");
    // The click on "w" tries to commit the empty text first. The refusal keeps the focus on "q",
    // so the message stands beside the key it is about.
    typing.tap(Target::key("w"));
    EXPECT_EQ(typing.focus(), Target::key("q"));
    EXPECT_EQ(typing.fieldText(), shownFace(typing, "q"));
    ASSERT_TRUE(typing.refusal());
    EXPECT_EQ(typing.refusal()->subject, Refusal::Subject::keys());
}

TEST(LayoutEditingSessionTyping, ClickingTheNextKeyCommitsTheFirst) {
    auto session = unsavedSession(Layout::velkQWERTY);
    session.tap(Target::key("q"));
    EXPECT_TRUE(session.isPaletteOpen());
    // The field opens with the glyph already on the key, not empty; leaving it untouched therefore
    // changes nothing.
    EXPECT_EQ(session.fieldText(), "\U00010469");
    session.type("\U0001046B");
    session.tap(Target::key("w"));
    EXPECT_EQ(session.focus(), Target::key("w"));
    EXPECT_EQ(shownFace(session, "q"), "\U0001046B");
    EXPECT_EQ(session.history().undoable.size(), 1U);

    // A second click on the focus while typing does nothing; without a keyboard it starts typing.
    session.tap(Target::key("w"));
    EXPECT_TRUE(session.isPaletteOpen());
    // The last argument says that no hardware keyboard is attached. The first tap then only opens
    // the palette, with no field, and a second tap on the same key swaps the palette for the
    // field.
    auto touch = unsavedSession(Layout::velkQWERTY, ShownKeyboard::device(KeyboardSize::compact), false);
    touch.tap(Target::key("q"));
    EXPECT_TRUE(touch.isPaletteOpen());
    EXPECT_EQ(touch.fieldText(), std::nullopt);
    touch.tap(Target::key("q"));
    EXPECT_FALSE(touch.isPaletteOpen());
    EXPECT_EQ(touch.fieldText(), "\U00010469");
}

// Covers a layout that ends in ligature slots and one with no rows, where the last target is a
// key. Tab has to lead to a new row from both.
TEST(LayoutEditingSessionTyping, TabPastTheLastTargetStartsABlankLigatureRow) {
    const struct {
        Layout layout;
        std::size_t rows;
    } cases[] = {{Layout::igc, 7}, {Layout::velkQWERTY, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.layout));
        auto session = unsavedSession(c.layout);
        ASSERT_EQ(session.ligatureRows().size(), c.rows);
        const auto last = session.focusTargets().back();
        session.tap(last);
        session.moveFocus(1);
        ASSERT_EQ(session.ligatureRows().size(), c.rows + 1);
        EXPECT_TRUE(session.ligatureRows().back().isBlank());
        // Rows count from 0, so the old row count is the index of the new row: 7 after seven rows,
        // 0 after none.
        EXPECT_EQ(session.focus(), Target::ligature(c.rows, Slot::first));
        EXPECT_EQ(session.fieldText(), "");

        // Leaving the blank row for a key drops it again.
        session.tap(Target::key("q"));
        EXPECT_EQ(session.ligatureRows().size(), c.rows);
    }

    auto session = unsavedSession(Layout::igc);
    const auto first = session.focusTargets().front();
    session.tap(first);
    // Moving back from the first target stays put. It neither wraps round to the end nor drops the
    // focus.
    session.moveFocus(-1);
    EXPECT_EQ(session.focus(), first);
    session.moveFocus(1);
    EXPECT_EQ(session.focus(), session.focusTargets()[1]);
}

// A picked suppressor waits for the glyph it belongs to. Until then it stands alone on the face,
// and picking it again takes it off and leaves an editor equal to the one before.
TEST(LayoutEditingSessionTyping, TheSuppressorPrefixesTheNextGlyphAndASecondPickUndoesTheFirst) {
    auto session = unsavedSession(Layout::velkQWERTY);
    const auto before = session.editor();
    session.tap(Target::key("q"));
    session.pick(suppressor);
    EXPECT_TRUE(session.hasPickedSuppressor());
    EXPECT_EQ(shownFace(session, "q"), suppressor);
    session.pick(suppressor);
    EXPECT_FALSE(session.hasPickedSuppressor());
    EXPECT_EQ(session.editor(), before);

    session.pick(suppressor);
    session.type("\U00010469");
    // A tap face otherwise keeps only the last glyph. The waiting suppressor must survive that
    // cut, since suppressor and letter count as one face.
    EXPECT_EQ(session.fieldText(), suppressor + "\U00010469");
    ASSERT_TRUE(session.leaveFocus());
    EXPECT_EQ(shownFace(session, "q"), suppressor + "\U00010469");
}

TEST(LayoutEditingSessionTyping, ThePaletteOffersTheSuppressorOnlyToKeyFaces) {
    // These eleven marks close the second group in this order. Only the suppressor may follow
    // them.
    const std::vector<std::string> marks{"\u00B7", ".", ",", ":", ";", "'", "\"", "(", ")", "!", "?"};
    const struct {
        const char* name;
        Face face;
        std::optional<Target> focus;
        bool offersSuppressor;
    } cases[] = {
        {"a key's tap face", Face::tap, Target::key("q"), true},
        {"a key's shift face", Face::shift, Target::key("q"), true},
        {"a ligature slot", Face::tap, Target::ligature(0, Slot::second), false},
        {"no focus", Face::tap, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = unsavedSession(Layout::igc);
        session.switchFace(c.face);
        if (c.focus) {
            session.tap(*c.focus);
        }
        const auto groups = session.paletteGroups();
        ASSERT_EQ(groups.size(), 3U);
        const auto& second = groups[1];
        // Where the suppressor is offered it is the last entry, so the marks end one place
        // earlier: with 20 entries they fill indexes 8 to 18 and the suppressor is at 19.
        const std::size_t end = second.size() - (c.offersSuppressor ? 1 : 0);
        // Without this check, a group that is too short would put the start of the range below
        // before begin().
        ASSERT_GE(end, marks.size());
        EXPECT_EQ(std::vector<std::string>(second.begin() + static_cast<std::ptrdiff_t>(end - marks.size()),
                                           second.begin() + static_cast<std::ptrdiff_t>(end)),
                  marks);
        EXPECT_EQ(!second.empty() && second.back() == suppressor, c.offersSuppressor);
        EXPECT_EQ(session.canPick(suppressor + "\U00010469"), c.offersSuppressor);
        EXPECT_TRUE(session.canPick("\U00010469"));
        for (const auto& face : groups[2]) {
            EXPECT_NE(face, "\u2026");
            // A face already offered in the second group must not turn up again in the third.
            EXPECT_EQ(std::count(second.begin(), second.end(), face), 0);
        }
    }

    auto option = unsavedSession(Layout::igc);
    option.switchFace(Face::option);
    option.tap(Target::key("q"));
    // An Option face gets a palette of its own with a single group, in place of the three that the
    // other faces have.
    EXPECT_EQ(option.paletteGroups(), std::vector<std::vector<std::string>>{option.editor().optionPalette(false)});
    EXPECT_FALSE(option.canPick(suppressor));
}

TEST(LayoutEditingSessionTyping, EscapeClosesThePaletteFirstThenLeavesTheFocus) {
    auto session = unsavedSession(Layout::igc);
    session.tap(Target::key("q"));
    session.escape();
    EXPECT_FALSE(session.isPaletteOpen());
    EXPECT_EQ(session.focus(), Target::key("q"));
    // Typing still works with the palette closed, because the first Escape kept the focus. The
    // second Escape commits the letter; it does not throw it away.
    session.type("\U00010450");
    session.escape();
    EXPECT_EQ(session.focus(), std::nullopt);
    EXPECT_EQ(shownFace(session, "q"), "\U00010450");
}

}  // namespace
}  // namespace velk
