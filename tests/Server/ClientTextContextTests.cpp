/*
 * Drives a context that buffers one key's edits over text read from a client, against a test
 * client that records what it is asked and sent. Insertions and deletions change only the buffer
 * until send turns them into at most one insertion over a range, passBack sends none of them and
 * tells the pace what to expect, or forgetEdits drops them. The pace belongs to the client and so
 * outlives the contexts: it says whether the client's text has caught up with the keys. Ranges are
 * a location and a length in UTF-16 units.
 */
#include "Server/ClientTextContext.hpp"

#include "Server/ClientPace.hpp"
#include "Server/TestTextClient.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::TestTextClient;
using Insertion = TestTextClient::Insertion;
using Range = TextClient::Range;
using RangeReplacement = ClientPace::RangeReplacement;
using Edits = std::function<void(ClientTextContext&)>;

// Every Shavian letter takes two UTF-16 units.
const std::string peep = "\U00010450", tot = "\U00010451", kick = "\U00010452", ash = "\U00010468", roar = "\U0001047C",
                  are = "\U00010478";

// The client's clock captures this, so a fixture must stay where it was built: a copy would read
// the clock of the first one. The tests move now by hand, and between keys time stands still
// unless they do.
struct ContextFixture {
    double now = 100;
    TestTextClient client{[this] { return now; }};

    // One key: a fresh context whose edits are sent at its end.
    void type(const Edits& edits, std::size_t length = 256) {
        ClientTextContext context(client, length);
        edits(context);
        context.send(false);
    }
};

TEST(ClientTextContext, ShowsTheLastUnitsBeforeTheCaretWithTheKeysEdits) {
    struct Case {
        const char* name;
        std::string before;
        std::size_t length;
        Edits edits;
        std::string shown;
    };
    const std::string word = peep + tot + kick + ash;
    // word is 8 units long. A window of 5 starts inside tot, whose remaining half is shown as
    // U+FFFD. With 3 units and 4 inserted, the cut falls inside roar in the same way. In a window
    // of 4, peep and "c" take 3 and leave one for "b". After ash is deleted, a window of 4 has
    // room again and is filled from further back with tot.
    const Case cases[] = {
        {"the text read", "the " + word, 256, [](auto&) {}, "the " + word},
        {"with an insertion", "the " + word, 256, [](auto& c) { c.insertText(" " + roar); },
         "the " + word + " " + roar},
        {"a pair cut at the window's edge", word, 5, [](auto&) {}, "\uFFFD" + kick + ash},
        {"a window ending in whole letters", word, 4, [](auto&) {}, kick + ash},
        {"a cut inside the insertion", word, 3, [](auto& c) { c.insertText(roar + are); }, "\uFFFD" + are},
        {"an insertion pushing the text out", "ab", 4, [](auto& c) { c.insertText(peep + "c"); }, "b" + peep + "c"},
        {"no-break spaces read as spaces", "a\u00A0" + peep + "\u00A0", 256, [](auto&) {}, "a " + peep + " "},
        {"a deletion read on from further back", word, 4, [](auto& c) { c.deleteBackward(); }, tot + kick},
        {"a taken-back insertion", word, 256,
         [](auto& c) {
             c.insertText(roar);
             c.deleteBackward();
         },
         word},
        {"caret at the document's start", "", 256, [](auto&) {}, ""},
    };
    for (const Case& c : cases) {
        ContextFixture f;
        f.client.setText(c.before, "", " after");
        ClientTextContext context(f.client, c.length);
        c.edits(context);
        EXPECT_EQ(context.documentContextBeforeInput(), c.shown) << c.name;
        // The client does hold " after", yet the context answers nullopt in every case here.
        EXPECT_EQ(context.documentContextAfterInput(), std::nullopt) << c.name;
    }
}

TEST(ClientTextContext, ReadsTheClientOnceUntilDeletionsShortenTheText) {
    ContextFixture f;
    f.client.setText(peep + tot + kick + ash + roar, "", "after");
    ClientTextContext context(f.client, 6);
    EXPECT_EQ(f.client.selectionQueries(), 0U);
    for (int i = 0; i < 3; ++i) {
        (void)context.documentContextBeforeInput();
        // The insertion and its deletion cancel out in the buffer, so no more text is needed from
        // the client.
        context.insertText(peep);
        context.deleteBackward();
    }
    EXPECT_EQ(f.client.selectionQueries(), 1U);
    // The text is 10 units long, so a window of 6 starts at 4. Deleting roar below moves the caret
    // back to 8, and the next reading starts at 2.
    EXPECT_EQ(f.client.textQueries(), (std::vector<Range>{{4, 6}}));

    context.deleteBackward();
    EXPECT_EQ(context.documentContextBeforeInput(), tot + kick + ash);
    EXPECT_EQ(context.documentContextBeforeInput(), tot + kick + ash);
    EXPECT_EQ(f.client.textQueries(), (std::vector<Range>{{4, 6}, {2, 6}}));

    // A closed context reads afresh at its next use; at the document's start no text is asked for.
    context.forgetEdits();
    f.client.setText("", "", "after");
    EXPECT_EQ(context.documentContextBeforeInput(), "");
    EXPECT_EQ(f.client.selectionQueries(), 2U);
    EXPECT_EQ(f.client.textQueries().size(), 2U);
}

TEST(ClientTextContext, AFailedReadFurtherBackKeepsTheShorterText) {
    ContextFixture f;
    f.client.setText(peep + tot + kick + ash);
    // The client gives only a window of four units before its caret.
    f.client.setReadableFrom(4);
    ClientTextContext context(f.client, 4);
    // The window first covers units 4 to 8. Without ash the caret is at 6, and filling 4 units
    // would start at 2, which the client refuses, so kick is all there is to show.
    context.deleteBackward();
    EXPECT_EQ(context.documentContextBeforeInput(), kick);
    // A client that gave nothing is not asked again.
    EXPECT_EQ(context.documentContextBeforeInput(), kick);
    EXPECT_EQ(f.client.textQueries(), (std::vector<Range>{{4, 4}, {2, 4}}));
    // The failed reading does not stop the edit: ash was in the text read before, so its range is
    // known.
    context.send(false);
    EXPECT_EQ(f.client.document(), peep + tot + kick);
}

TEST(ClientTextContext, SendsAKeysEditsAsOneInsertionOverARange) {
    struct Case {
        const char* name;
        std::string before;
        std::string selected;
        Edits edits;
        std::vector<Insertion> sent;
        std::string document;
        std::size_t deletions;
    };
    const std::string word = peep + tot + kick;
    // word takes 6 units, so a selected roar lies at {6, 2}. Plain insertions carry no range and
    // go to the client's own selection. With deletions alone, the first takes the selection and
    // the second kick, giving {4, 4}. With an insertion after them, both deletions take letters
    // and the selection goes as well, giving {2, 6}. An accented e of two scalars is one deletion
    // of 2 units. In an empty document the range stays at {0, 0} instead of going below zero.
    const Case cases[] = {
        {"an insertion at the caret",
         word,
         "",
         [](auto& c) { c.insertText(ash); },
         {{ash, std::nullopt}},
         word + ash + " after",
         0U},
        {"an insertion over the selection",
         word,
         roar,
         [](auto& c) { c.insertText(ash); },
         {{ash, std::nullopt}},
         word + ash + " after",
         0U},
        {"a deletion of the selection",
         word,
         roar,
         [](auto& c) { c.deleteBackward(); },
         {{"", Range{6, 2}}},
         word + " after",
         1U},
        {"two deletions take the letter before the selection",
         word,
         roar,
         [](auto& c) {
             c.deleteBackward();
             c.deleteBackward();
         },
         {{"", Range{4, 4}}},
         peep + tot + " after",
         2U},
        {"the letter before the selection replaced",
         word,
         roar,
         [](auto& c) { c.replaceCharacterBeforeInput(are); },
         {{are, Range{4, 4}}},
         peep + tot + are + " after",
         1U},
        {"two letters before the selection replaced",
         word,
         roar,
         [](auto& c) {
             c.deleteBackward();
             c.deleteBackward();
             c.insertText(are);
         },
         {{are, Range{2, 6}}},
         peep + are + " after",
         2U},
        {"two letters before the caret replaced",
         word,
         "",
         [](auto& c) {
             c.deleteBackward();
             c.deleteBackward();
             c.insertText(are);
         },
         {{are, Range{2, 4}}},
         peep + are + " after",
         2U},
        {"one character of two scalars deleted",
         "cafe\u0301",
         "",
         [](auto& c) { c.deleteBackward(); },
         {{"", Range{3, 2}}},
         "caf after",
         1U},
        {"a deletion past the text read",
         "",
         "",
         [](auto& c) { c.replaceCharacterBeforeInput(ash); },
         {{ash, Range{0, 0}}},
         ash + " after",
         1U},
        {"edits that cancel out",
         word,
         "",
         [](auto& c) {
             c.insertText(ash);
             c.deleteBackward();
         },
         {},
         word + " after",
         0U},
    };
    for (const Case& c : cases) {
        ContextFixture f;
        f.client.setText(c.before, c.selected, " after");
        ClientTextContext context(f.client, 256);
        c.edits(context);
        EXPECT_EQ(context.deletions(), c.deletions) << c.name;
        context.send(false);
        EXPECT_EQ(f.client.insertions(), c.sent) << c.name;
        EXPECT_EQ(f.client.document(), c.document) << c.name;
        // A sent deletion has typed the empty text, which differs from nullopt, the answer when
        // nothing was sent.
        EXPECT_EQ(context.typed(), c.sent.empty() ? std::nullopt : std::optional(c.sent[0].text)) << c.name;
        // Sending empties the buffer, so the same context can take further edits.
        EXPECT_EQ(context.deletions(), 0U) << c.name;
        EXPECT_EQ(context.inserted(), "") << c.name;
    }
}

TEST(ClientTextContext, ALoneDeletionIsSentOnlyOverTextTheClientShows) {
    ContextFixture f;
    f.client.setText(peep + tot);
    ClientTextContext context(f.client, 256);
    context.deleteBackward();
    EXPECT_EQ(context.deletions(), 1U);
    context.send(false);
    EXPECT_EQ(f.client.insertions(), (std::vector<Insertion>{{"", Range{2, 2}}}));
    EXPECT_EQ(f.client.document(), peep);

    // A client that has not shown the last key yet: a Delete could take text the context never saw.
    ContextFixture late;
    late.client.setText(peep + tot);
    late.client.setReportsLate(true);
    late.type([](ClientTextContext& c) { c.insertText(kick); });
    EXPECT_FALSE(late.client.pace().isCurrent());
    // The client still shows peep and tot, with the caret at 4, so a range taken from that would
    // be {2, 2} and remove tot from a document that ends in kick. The deletion is not sent, and
    // the document keeps its three letters.
    late.type([](ClientTextContext& c) { c.deleteBackward(); });
    EXPECT_FALSE(late.client.pace().isCurrent());
    EXPECT_TRUE(late.client.pace().isBehind());
    EXPECT_EQ(late.client.insertions(), (std::vector<Insertion>{{kick, std::nullopt}}));
    EXPECT_EQ(late.client.document(), peep + tot + kick);
}

TEST(ClientTextContext, ATextReportedLateIsCaughtUpWith) {
    ContextFixture f;
    f.client.setText("", "", "");
    f.client.setReportsLate(true);
    f.type([](ClientTextContext& c) { c.insertText(peep); });
    f.type([](ClientTextContext& c) {
        // The client still shows the empty document.
        EXPECT_EQ(c.documentContextBeforeInput(), "");
        c.insertText(tot);
    });
    EXPECT_TRUE(f.client.pace().isBehind());
    // Predicted from the keys alone: 0 + 2 for peep, + 2 for tot, while the client still reports
    // 0.
    EXPECT_EQ(f.client.pace().caret(), 4);

    // Once the client shows both letters at the predicted caret, it is current again.
    f.client.catchUp();
    ClientTextContext caughtUp(f.client, 256);
    EXPECT_EQ(caughtUp.documentContextBeforeInput(), peep + tot);
    EXPECT_TRUE(f.client.pace().isCurrent());
    caughtUp.forgetEdits();

    // A client that never catches up counts as current once the key is old enough.
    f.type([](ClientTextContext& c) { c.insertText(kick); });
    // The last key put the predicted caret at 6. Once the time limit is reached, the client's own
    // report counts instead, so the caret falls back to 4 although kick is not shown.
    f.now += ClientPace::timeLimit;
    ClientTextContext later(f.client, 256);
    EXPECT_EQ(later.documentContextBeforeInput(), peep + tot);
    EXPECT_TRUE(f.client.pace().isCurrent());
    EXPECT_EQ(f.client.pace().caret(), 4);
}

TEST(ClientTextContext, ThePaceLearnsWhetherTheClientHonoursReplacementRanges) {
    for (const bool ignores : {false, true}) {
        ContextFixture f;
        f.client.setText(peep);
        f.client.setIgnoresRanges(ignores);
        f.type([](ClientTextContext& c) { c.insertText(tot); });
        // An insertion without a range says nothing about how the client treats ranges.
        EXPECT_EQ(f.client.pace().rangeReplacement(), RangeReplacement::unknown);
        // Typing a letter that joins the one before into a ligature replaces it.
        f.type([](ClientTextContext& c) { c.replaceCharacterBeforeInput(roar); });
        EXPECT_EQ(f.client.document(), ignores ? peep + tot + roar : peep + roar);

        // The verdict is checked after the next reading. The replacement predicts the caret at 4;
        // a client that ignored the range shows roar appended and its caret at 6, so it is not
        // current while the clock stands still.
        ClientTextContext next(f.client, 256);
        (void)next.documentContextBeforeInput();
        EXPECT_EQ(f.client.pace().rangeReplacement(), ignores ? RangeReplacement::ignored : RangeReplacement::works)
            << ignores;
        EXPECT_EQ(f.client.pace().isCurrent(), !ignores);
        next.forgetEdits();

        // What was learned of an ignoring client outlasts focus changes.
        f.client.pace().beginSession();
        EXPECT_EQ(f.client.pace().rangeReplacement(), ignores ? RangeReplacement::ignored : RangeReplacement::unknown);
    }
}

TEST(ClientTextContext, AClientThatReportsNoTextGetsInsertionsAtItsSelection) {
    for (const bool noSelection : {true, false}) {
        ContextFixture f;
        f.client.setText(peep + tot, "", "");
        f.client.setReportsNoSelection(noSelection);
        f.client.setReportsNoText(!noSelection);
        ClientTextContext context(f.client, 256);
        // nullopt means the text is unknown, unlike the empty string given at the start of a
        // document.
        EXPECT_EQ(context.documentContextBeforeInput(), std::nullopt);
        EXPECT_EQ(context.selectedText(), std::nullopt);
        EXPECT_FALSE(context.reportsText());
        EXPECT_EQ(context.rectBeforeCaret(), std::nullopt);
        context.insertText(kick);
        context.send(false);
        EXPECT_EQ(f.client.document(), peep + tot + kick);
        EXPECT_EQ(f.client.pace().typed(), std::nullopt) << "a caret never read foresees no caret";
        context.insertText(kick);
        context.passBack();
        EXPECT_EQ(f.client.pace().typed(), std::nullopt);

        // A deletion cannot be placed: alone it goes back to the client, with an insertion it is forgotten.
        context.deleteBackward();
        context.send(false);
        context.replaceCharacterBeforeInput(ash);
        context.send(false);
        // Neither the lone deletion nor the replacement's ash has been sent, nor the kick that was
        // passed back. The failed reading is remembered across the sends, so the client is asked
        // for its selection once.
        EXPECT_EQ(f.client.insertions(), (std::vector<Insertion>{{kick, std::nullopt}}));
        EXPECT_EQ(f.client.selectionQueries(), 1U) << "asked again";

        context.deleteBackward();
        context.passBack();
        EXPECT_EQ(f.client.pace().typed(), std::nullopt);
        EXPECT_FALSE(f.client.pace().isCurrent());
    }
}

TEST(ClientTextContext, APassedBackKeyTellsThePaceWhatTheClientWillDo) {
    struct Case {
        const char* name;
        Edits edits;
        // The empty text stands for a foreseen deletion, and nullopt for a key whose effect is not
        // foreseen.
        std::optional<std::u16string> typed;
        std::ptrdiff_t caret;
    };
    // The caret starts at 4: a Delete takes the 2 units of tot, a line break adds 1 and an arrow
    // key leaves the caret as it was read.
    const Case cases[] = {
        {"a Delete", [](auto& c) { c.deleteBackward(); }, u"", 2},
        {"a Return", [](auto& c) { c.insertText("\n"); }, u"\n", 5},
        {"an arrow key", [](auto& c) { (void)c.documentContextBeforeInput(); }, std::nullopt, 4},
    };
    for (const Case& c : cases) {
        ContextFixture f;
        f.client.setText(peep + tot);
        ClientTextContext context(f.client, 256);
        c.edits(context);
        context.passBack();
        EXPECT_TRUE(f.client.insertions().empty()) << c.name;
        EXPECT_EQ(f.client.pace().typed(), c.typed) << c.name;
        EXPECT_EQ(f.client.pace().caret(), c.caret) << c.name;
        EXPECT_EQ(context.deletions(), 0U) << c.name;
    }
}

TEST(ClientTextContext, AnAccentSentBeforeAPassedBackKeyGoesWhereTheSelectionIsThen) {
    ContextFixture f;
    f.client.setText("ab", "", "cd");
    ClientTextContext context(f.client, 256);
    context.insertText("\u00B4");
    f.client.setText("abc", "", "d");
    // The caret was at 2 when the accent was buffered and is at 3 now. With true, even a plain
    // insertion names its place, {3, 0}, where send(false) in the tests above leaves the range
    // out.
    context.send(true);
    EXPECT_EQ(f.client.insertions(), (std::vector<Insertion>{{"\u00B4", Range{3, 0}}}));
    EXPECT_EQ(f.client.document(), "abc\u00B4d");
}

TEST(ClientTextContext, GivesTheSelectionUntilTheKeyEditsAnything) {
    ContextFixture f;
    f.client.setText(peep, tot + kick + ash, "");
    ClientTextContext context(f.client, 4);
    // The selection is 6 units long, but the window of 4 limits it to its first two letters.
    EXPECT_EQ(context.selectedText(), tot + kick);
    context.insertText(roar);
    EXPECT_EQ(context.selectedText(), std::nullopt);
    context.forgetEdits();
    context.deleteBackward();
    EXPECT_EQ(context.selectedText(), std::nullopt);
    context.forgetEdits();
    f.client.setText(peep);
    EXPECT_EQ(context.selectedText(), std::nullopt);
}

TEST(ClientTextContext, ACorrectionWhileTextIsSelectedLeavesTheSelectionAlone) {
    // Also when the selection reaches past the window of text the client gives.
    for (const bool givesSelectedText : {true, false}) {
        ContextFixture f;
        f.client.setText("the " + peep + tot, kick + ash, "");
        if (!givesSelectedText) {
            // The selection starts at unit 8, so none of its text can be read, yet its range is
            // known and hasSelection stays true.
            f.client.setReadableUpTo(8);
        }
        ClientTextContext context(f.client, 256);
        EXPECT_EQ(context.selectedText().has_value(), givesSelectedText);
        EXPECT_TRUE(context.hasSelection());
        // With text selected, both calls do nothing: no insertion is sent, and the brackets in the
        // document mark a selection that is still there.
        context.apply({2, peep + ash});
        context.replaceCurrentWord(roar);
        context.send(false);
        EXPECT_TRUE(f.client.insertions().empty()) << givesSelectedText;
        EXPECT_EQ(f.client.document(), "the " + peep + tot + "[" + kick + ash + "]") << givesSelectedText;
    }

    // Once the key has edited the selection away, it is gone.
    ContextFixture f;
    f.client.setText("the " + peep + tot, kick + ash, "");
    ClientTextContext context(f.client, 256);
    context.deleteBackward();
    EXPECT_FALSE(context.hasSelection());
    context.forgetEdits();
    context.insertText(roar);
    EXPECT_FALSE(context.hasSelection());
}

TEST(ClientTextContext, FindsRectanglesOnTheCaretLine) {
    // Rectangles are 10 points a unit wide; the caret line is 20 high at y 100.
    struct Case {
        const char* name;
        std::string before;
        std::string selected;
        double lineHeight;
        std::function<std::optional<Rect>(ClientTextContext&)> ask;
        std::optional<Rect> found;
    };
    const auto startOf = [](std::string word) { return [word](ClientTextContext& c) { return c.rectOfStart(word); }; };
    const auto beforeCaret = [](ClientTextContext& c) { return c.rectBeforeCaret(); };
    // A unit's x is its index times 10. After "a " peep starts at unit 2, so x is 20, and the
    // width is that of its first letter, 20, not the 40 of the word. tot starts at 4, giving 40;
    // the accented e starts at 3 and spans 2 units. A word has to match the text up to the caret,
    // its trailing space included.
    const Case cases[] = {
        {"start of a word", "a " + peep + tot, "", 20, startOf(peep + tot), Rect{20, 100, 20, 20}},
        {"start of a word and a space", "a " + peep + tot + " ", "", 20, startOf(peep + tot + " "),
         Rect{20, 100, 20, 20}},
        {"a word the text does not end with", "a " + peep + tot, "", 20, startOf(tot + tot), std::nullopt},
        {"an empty word", "a " + peep, "", 20, startOf(""), std::nullopt},
        {"a word with a selection", "a " + peep, kick, 20, startOf(peep), std::nullopt},
        {"a client without lines", "a " + peep, "", 0, startOf(peep), std::nullopt},
        {"the letter before the caret", "a " + peep + tot, "", 20, beforeCaret, Rect{40, 100, 20, 20}},
        {"a character of two scalars", "cafe\u0301", "", 20, beforeCaret, Rect{30, 100, 20, 20}},
        {"nothing before the caret", "", "", 20, beforeCaret, std::nullopt},
        {"the caret with a selection", "a", kick, 20, beforeCaret, std::nullopt},
    };
    for (const Case& c : cases) {
        ContextFixture f;
        f.client.setText(c.before, c.selected, "");
        f.client.setLineHeight(c.lineHeight);
        ClientTextContext context(f.client, 256);
        EXPECT_EQ(c.ask(context), c.found) << c.name;
    }
}

TEST(ClientTextContext, DropsAnEndingOfTheBufferedInsertionOnlyWhenItIsThere) {
    ContextFixture f;
    ClientTextContext context(f.client, 256);
    context.insertText(peep + "\n");
    // An ending that does not match changes nothing and gives false, so a caller can try it
    // without checking first.
    EXPECT_FALSE(context.dropInsertedEnding("\t"));
    EXPECT_EQ(context.inserted(), peep + "\n");
    EXPECT_TRUE(context.dropInsertedEnding("\n"));
    EXPECT_EQ(context.inserted(), peep);
}

}  // namespace
}  // namespace velk
