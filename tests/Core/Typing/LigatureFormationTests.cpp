/*
 * Checks how typed letters and sounds join with the text before the caret into ligatures, and how
 * backspace takes them apart again. A scoped object configures a ligature table, an insertion call
 * edits the in-memory context, and backspace goes through BackspaceUndo, which replays the steps
 * the insertion left behind or falls back to ordinary deletion. The table and the undo steps are
 * shared by the whole process, so the scoped object must outlive the calls under test. The later
 * tests query the table itself: what a binding can produce, which ligatures a letter leads to, and
 * whether spellings form a loop.
 */
#include "Core/Typing/LigatureFormation.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

using Edit = InMemoryTextInputContext::Edit;

// Letters by their names: ado (ə) and roar (r) form array (ər).
const std::string peep = "\U00010450", tot = "\U00010451", egg = "\U00010467", ado = "\U00010469", ah = "\U0001046D",
                  roar = "\U0001046E", up = "\U00010473", ice = "\U00010472", are = "\U00010478", air = "\U0001047A",
                  array = "\U0001047C", ifLetter = "\U00010466";
// The suppressor in front of a glyph keeps it from forming a ligature. The ligature-only glyph can
// complete a ligature but is not inserted when none forms.
const std::string suppressor = "\u205E", ligatureOnly = "\u26E4";

// A table maps each ligature to its spellings, and a spelling is a pair in typing order: first the
// character before the caret, then the one being typed.
const LigatureTable arrayTable{{array, {{ado, roar}}}};

// The installed ligatures and the undo stack are process-wide: every test starts from none.
struct Installed {
    // Configuring also drops the recorded undo steps, so a ligature formed by an earlier test
    // cannot be split in this one.
    explicit Installed(const LigatureTable& table) { LigatureFormation::configure(table); }
    ~Installed() { LigatureFormation::configure(std::nullopt); }
};

// True means an undo step handled the key; false means the callback deleted in the ordinary way.
bool backspace(InMemoryTextInputContext& context) {
    return BackspaceUndo::handleBackspace(context, [&] { context.deleteBackward(); });
}

TEST(LigatureFormation, TypedLettersCombineIntoTheLayoutsLigatures) {
    struct Case {
        const char* name;
        std::optional<std::string> before;  // absent: the client reports no text
        std::string typed;
        bool suppressing;
        LigatureTable ligatures;
        std::string expected;
        bool formedLigature;
    };
    // The pair is matched against the whole last cluster before the caret and nothing further
    // back. A space or a namer dot after the first letter therefore prevents the ligature, and so
    // does a combining accent on it.
    const Case cases[] = {
        {"forms the ligature", ado, roar, false, arrayTable, array, true},
        {"after a word", "a " + ado, roar, false, arrayTable, "a " + array, true},
        {"suppressed", ado, roar, true, arrayTable, ado + roar, false},
        {"after a space", ado + " ", roar, false, arrayTable, ado + " " + roar, false},
        {"at the start", "", roar, false, arrayTable, roar, false},
        {"without text", std::nullopt, roar, false, arrayTable, roar, false},
        {"another spelling", up, roar, false, {{array, {{ado, roar}, {up, roar}}}}, array, true},
        {"the order of the pair matters", roar, ado, false, arrayTable, roar + ado, false},
        {"a chain", array + "\u00B7", roar, false, {{are, {{array, roar}}}}, array + "\u00B7" + roar, false},
        {"a chain continues", array, roar, false, {{array, {{ado, roar}}}, {are, {{array, roar}}}}, are, true},
        // The last character is the whole cluster, which forms nothing.
        {"after a combined cluster", "e\u0301", roar, false, {{array, {{"e", roar}}}}, "e\u0301" + roar, false},
        {"the ligature-only glyph completes", ado, ligatureOnly, false, {{array, {{ado, ligatureOnly}}}}, array, true},
        {"the ligature-only glyph alone", peep, ligatureOnly, false, {{array, {{ado, ligatureOnly}}}}, peep, false},
        {"a suppressed ligature-only glyph",
         ado,
         suppressor + ligatureOnly,
         false,
         {{array, {{ado, ligatureOnly}}}},
         ado,
         false},
        // A character that can be an emoji keeps its text form.
        {"text presentation", "", "\u2764", false, arrayTable, "\u2764\uFE0E", false},
        {"no ligatures", ado, roar, false, {}, ado + roar, false},
    };
    for (const Case& c : cases) {
        const Installed installed(c.ligatures);
        InMemoryTextInputContext context(c.before.value_or(""));
        // An absent text and an empty one are different cases: both leave the context empty, but
        // only the absent one makes it report nothing.
        context.setReportsText(c.before.has_value());
        // The result tells whether a ligature formed, not whether text went in: the heart is
        // inserted with its text selector and still gives false.
        EXPECT_EQ(LigatureFormation::insertTextWithLigatureCheck(c.typed, context, c.suppressing), c.formedLigature)
            << c.name;
        EXPECT_EQ(context.before(), c.expected) << c.name;
    }
}

TEST(LigatureFormation, ReplacesTheLetterBeforeTheCaretInOneEdit) {
    const Installed installed(arrayTable);
    InMemoryTextInputContext context(tot + ado, "after");
    LigatureFormation::insertTextWithLigatureCheck(roar, context, false);
    // The second letter must never reach the client on its own. The whole change is a single
    // replacement of ado by array, with no separate deletion or insertion, and the text after the
    // caret stays put.
    EXPECT_EQ(context.edits(), (std::vector<Edit>{{Edit::Kind::replaceCharacterBeforeInput, array}}));
    EXPECT_EQ(context.text(), tot + array + "after");
}

TEST(LigatureFormation, BackspaceSplitsAFreshLigature) {
    const Installed installed(arrayTable);
    InMemoryTextInputContext context(tot + ado);
    LigatureFormation::insertTextWithLigatureCheck(roar, context, false);
    ASSERT_EQ(context.before(), tot + array);
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), tot + ado + roar);
    // Forming a ligature from a typed letter leaves two steps: the first backspace splits it into
    // ado and roar, and this one takes roar away. Only the third backspace is an ordinary
    // deletion.
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), tot + ado);
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), tot);
}

TEST(LigatureFormation, BackspaceTakesAChainOfLigaturesApartOneStepAtATime) {
    // ado + roar form array; array + roar form are.
    const Installed installed({{array, {{ado, roar}}}, {are, {{array, roar}}}});
    InMemoryTextInputContext context(tot + ado);
    LigatureFormation::insertTextWithLigatureCheck(roar, context, false);
    LigatureFormation::insertTextWithLigatureCheck(roar, context, false);
    ASSERT_EQ(context.before(), tot + are);
    // Each split leaves the step of the ligature below it in place.
    const std::string expected[] = {tot + array + roar, tot + array, tot + ado + roar, tot + ado};
    // Two ligatures leave four steps, undone from the newest: are becomes array and roar, roar
    // goes, array becomes ado and roar, roar goes. The fifth backspace finds no step and deletes
    // ado.
    for (const std::string& text : expected) {
        EXPECT_TRUE(backspace(context));
        EXPECT_EQ(context.before(), text);
    }
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), tot);
}

TEST(LigatureFormation, OnlyTheLatestEditCanBeSplit) {
    struct Case {
        const char* name;
        std::function<void(InMemoryTextInputContext&)> then;
        std::string afterBackspace;
    };
    // In the two typing cases backspace removes just the newly typed text and leaves array whole.
    // After a new configuration the steps are gone, so array itself is deleted and the text ends
    // up empty.
    const Case cases[] = {
        {"a plain letter typed after it",
         [](InMemoryTextInputContext& c) { LigatureFormation::insertTextWithLigatureCheck(tot, c, false); }, array},
        {"ligatures configured again", [](InMemoryTextInputContext&) { LigatureFormation::configure(arrayTable); }, ""},
        {"a sound typed after it",
         [](InMemoryTextInputContext& c) { LigatureFormation::insertSound(KeyBinding(tot), c); }, array},
    };
    for (const Case& c : cases) {
        const Installed installed(arrayTable);
        InMemoryTextInputContext context(ado);
        LigatureFormation::insertTextWithLigatureCheck(roar, context, false);
        c.then(context);
        EXPECT_FALSE(backspace(context)) << c.name;
        EXPECT_EQ(context.before(), c.afterBackspace) << c.name;
    }
}

TEST(LigatureFormation, BackspaceAfterALigatureOnlyGlyphRestoresTheLetterAlone) {
    const Installed installed({{array, {{ado, ligatureOnly}}}});
    InMemoryTextInputContext context(ado);
    LigatureFormation::insertTextWithLigatureCheck(ligatureOnly, context, false);
    ASSERT_EQ(context.before(), array);
    // The ligature-only glyph never stood in the text, so there is no second letter to bring back
    // and one step is enough. The next backspace deletes ado ordinarily.
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), ado);
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "");
}

TEST(LigatureFormation, SoundsJoinIntoTheLigaturesSound) {
    struct Case {
        const char* name;
        std::optional<std::string> before;
        std::string letter;
        LigatureTable ligatures;
        std::string expected;
        std::size_t replacements;
    };
    // The text before the caret is compared as a sound, not as a letter. A replacement is needed
    // only where the ligature's sound differs from the two sounds in a row: e and r would read
    // "er", but air sounds "eər", so the e is replaced.
    const Case cases[] = {
        // The ligature's sound "ər" is the two sounds joined: the sound is simply typed.
        {"joined sounds are the ligature's sound", "\u0259", roar, arrayTable, "\u0259r", 0},
        // egg (e) and roar (r) forming air (eər).
        {"the ligature's own sound", "s e", roar, {{air, {{egg, roar}}}}, "s e\u0259r", 1},
        // ah (ɑː, two clusters) and if (ɪ) forming ice (aɪ).
        {"a sound of two clusters", "\u0251\u02D0", ifLetter, {{ice, {{ah, ifLetter}}}}, "a\u026A", 1},
        {"no ligature", "e", roar, {}, "er", 0},
        {"without text", std::nullopt, roar, {{air, {{egg, roar}}}}, "r", 0},
    };
    for (const Case& c : cases) {
        const Installed installed(c.ligatures);
        InMemoryTextInputContext context(c.before.value_or(""));
        context.setReportsText(c.before.has_value());
        LigatureFormation::insertSound(KeyBinding(c.letter), context);
        EXPECT_EQ(context.before(), c.expected) << c.name;
        // The count separates a sound that was simply typed from one that replaced text, which the
        // final text alone cannot show for "ər".
        EXPECT_EQ(context.count(Edit::Kind::replaceCharacterBeforeInput), c.replacements) << c.name;
    }
}

TEST(LigatureFormation, BackspaceSplitsAJoinedSound) {
    const Installed installed({{ice, {{ah, ifLetter}}}});
    InMemoryTextInputContext context("\u0251\u02D0");
    LigatureFormation::insertSound(KeyBinding(ifLetter), context);
    ASSERT_EQ(context.before(), "a\u026A");
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "\u0251\u02D0\u026A");
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "\u0251\u02D0");
    // The steps are used up, so deletion works by cluster again: it removes the length mark and
    // leaves ɑ, although the two were one sound.
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "\u0251");
}

TEST(LigatureFormation, TellsWhatABindingProduces) {
    const Installed installed({{array, {{ado, roar}}}, {are, {{ah, roar}}}, {air, {{egg, ligatureOnly}}}});
    EXPECT_EQ(LigatureFormation::ligatureFormed(KeyBinding(roar), ado), array);
    EXPECT_EQ(LigatureFormation::ligatureFormed(KeyBinding(suppressor + roar), ado), std::nullopt);
    EXPECT_EQ(LigatureFormation::ligatureFormed(KeyBinding(roar), std::nullopt), std::nullopt);
    // A binding of two letters forms no ligature, even though its first letter would complete
    // array after ado.
    EXPECT_EQ(LigatureFormation::ligatureFormed(KeyBinding(roar + roar), ado), std::nullopt);

    EXPECT_EQ(LigatureFormation::textProduced(KeyBinding(roar), ado), array);
    EXPECT_EQ(LigatureFormation::textProduced(KeyBinding(roar), peep), roar);
    EXPECT_EQ(LigatureFormation::textProduced(KeyBinding(ligatureOnly), egg), air);
    // With no pair to complete, the ligature-only glyph produces an empty text, unlike roar after
    // peep, which produces itself.
    EXPECT_EQ(LigatureFormation::textProduced(KeyBinding(ligatureOnly), peep), "");

    // The letter itself comes first, then the ligatures it can complete as the second of a pair.
    // With the suppressor in front only the letter remains.
    EXPECT_EQ(LigatureFormation::textsProducible(KeyBinding(roar)), (std::vector<std::string>{roar, array, are}));
    EXPECT_EQ(LigatureFormation::textsProducible(KeyBinding(suppressor + roar)), (std::vector<std::string>{roar}));
    EXPECT_EQ(LigatureFormation::textsProducible(KeyBinding(peep)), (std::vector<std::string>{peep}));
}

TEST(LigatureFormation, FindsTheLigaturesReachableFromEachLetter) {
    // A + B form C, C + D form E.
    const LigatureTable chain{{"C", {{"A", "B"}}}, {"E", {{"C", "D"}}}};
    // Entries are keyed by the first letter of a spelling and followed through chains: A starts C,
    // and C starts E, so A reaches both. B and D only complete pairs and get no entry.
    const CharacterNeighbors expected{{"A", {"C", "E"}}, {"C", {"E"}}};
    EXPECT_EQ(LigatureFormation::reachableLigatures(chain), expected);
    EXPECT_TRUE(LigatureFormation::reachableLigatures(std::nullopt).empty());
    // Only a ligature's first spelling counts.
    EXPECT_EQ(LigatureFormation::reachableLigatures(LigatureTable{{"C", {{"A", "B"}, {"X", "B"}}}}),
              (CharacterNeighbors{{"A", {"C"}}}));

    const Installed installed(chain);
    EXPECT_EQ(LigatureFormation::reachableLigatures(), expected);
    EXPECT_EQ(LigatureFormation::installedLigatures(), chain);
    // Passing a table explicitly is a pure query: the stored result for the installed chain must
    // be the same afterwards.
    static_cast<void>(LigatureFormation::reachableLigatures(arrayTable));
    EXPECT_EQ(LigatureFormation::reachableLigatures(), expected);
}

TEST(LigatureFormation, SettingTheInstalledTableAloneKeepsTheFormedPairs) {
    const Installed installed(arrayTable);
    // This changes the table that is reported but not the pairs used for matching. Those come from
    // the last configure call, so ado and roar still form array although the new table lacks it.
    LigatureFormation::setInstalledLigatures({{are, {{ah, roar}}}});
    EXPECT_EQ(LigatureFormation::installedLigatures(), (LigatureTable{{are, {{ah, roar}}}}));
    EXPECT_EQ(LigatureFormation::ligatureFormed(KeyBinding(roar), ado), array);
}

TEST(LigatureFormation, FindsALigatureSpelledThroughItself) {
    struct Case {
        const char* name;
        std::optional<LigatureTable> table;
        std::optional<std::string> found;
    };
    // A loop may run through either letter of a spelling: L needs B, B needs D, and D needs L
    // again. A spelling that names its own ligature directly is not reported.
    const Case cases[] = {
        {"L is spelled A B and A is spelled L C", LigatureTable{{"L", {{"A", "B"}}}, {"A", {{"L", "C"}}}}, "A"},
        {"through a longer loop", LigatureTable{{"L", {{"A", "B"}}}, {"B", {{"C", "D"}}}, {"D", {{"L", "E"}}}}, "B"},
        {"a spelling naming its own ligature", LigatureTable{{"L", {{"L", "B"}}}}, std::nullopt},
        {"a chain without a loop", LigatureTable{{"C", {{"A", "B"}}}, {"E", {{"C", "D"}}}}, std::nullopt},
        {"no table", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LigatureFormation::ligatureSpelledThroughItself(c.table), c.found) << c.name;
    }
}

}  // namespace
}  // namespace velk
