/*
 * Checks how a KeyModel turns the few fields it is built from into the faces it types and shows in
 * each shift state. Small builder functions make keys that each stress one rule, and most tests
 * run a table of rows through a loop, so a new case is usually one more row. Faces, labels and
 * legends are compared separately because what a key types and what it shows can differ. The tests
 * for ligature-only slide faces also depend on process-wide ligature state, which a scope guard
 * installs and clears.
 */
#include "Core/Keys/KeyModel.hpp"

#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Typing/LigatureFormation.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

// Letters by their names: peep (p) and bib (b) share a key, as do ado (ə) and roar (r), which form array.
const std::string peep = "\U00010450", bib = "\U0001045A", ado = "\U00010469", roar = "\U0001046E",
                  array = "\U0001047C";
// The suppressor stands in front of another face and stays in the typed output, as in suppressor +
// roar. The ligatureOnly face has no legend of its own: it is labelled with a single space unless
// a ligature forms.
const std::string suppressor = "\u205E", ligatureOnly = "\u26E4", acute = "\u0301", dottedCircle = "\u25CC";

// Nothing ties this list to the enumeration, so a new shift state has to be added here by hand to
// be covered by the loops over it.
constexpr ShiftState allStates[] = {ShiftState::base, ShiftState::autoCapitalized, ShiftState::shifted};

const char* nameOf(ShiftState state) {
    switch (state) {
        case ShiftState::base:
            return "base";
        case ShiftState::autoCapitalized:
            return "autoCapitalized";
        case ShiftState::shifted:
            return "shifted";
    }
    // Reached only by a value that matches none of the cases; without it the function would run
    // off its end.
    return "?";
}

// A Shavian key whose option faces are its letters' sounds, as the automatic option faces make them.
KeyModel shavianKey() {
    // No capital is given, so a sentence start keeps peep although the key has a shifted face.
    // Only a real shift reaches bib.
    return KeyModel({.identifier = peep,
                     .primaryLabel = peep,
                     .output = peep,
                     .shiftedOutput = bib,
                     .optionOutput = "p",
                     .optionShiftedOutput = "b",
                     .token = "p"});
}

KeyModel latinKey() {
    // The capital is what a sentence start types. The option face goes along with it because the
    // option-shift face is the capital of the option face.
    return KeyModel({.identifier = "e",
                     .primaryLabel = "e",
                     .output = "e",
                     .shiftedOutput = "E",
                     .optionOutput = "\u00E9",
                     .optionShiftedOutput = "\u00C9",
                     .capital = "E",
                     .token = "e"});
}

// Option types a dead acute accent; option-shift a spacing acute that capitalising must not pick.
KeyModel accentKey() {
    // With neither a shifted face nor a capital, the main face is "e" in all three states, while
    // real shift still changes the option face. The accented letters belong to the dead accent, so
    // they are expected wherever option types it and not under shift.
    return KeyModel({.identifier = "e",
                     .primaryLabel = "e",
                     .output = "e",
                     .optionOutput = acute,
                     .optionShiftedOutput = "\u00B4",
                     .accented = KeyModel::Accents{{"a", "\u00E1"}, {"e", "\u00E9"}},
                     .token = "e"});
}

// Shift types roar without joining ado before it; its option-shift face is roar's sound.
KeyModel suppressedShiftKey() {
    // The shifted face is two characters long, and option-shift must still be recognised as the
    // sound of the letter behind the suppressor. The expected binding keeps the suppressor.
    return KeyModel({.identifier = ado,
                     .primaryLabel = ado,
                     .output = ado,
                     .shiftedOutput = suppressor + roar,
                     .optionOutput = "\u0259",
                     .optionShiftedOutput = "r"});
}

// Leaves out both option faces, so the expected option output is absent and the option label is a
// single space.
KeyModel ligatureOnlyShiftKey(const std::string& shiftFace) {
    return KeyModel({.identifier = ado, .primaryLabel = ado, .output = ado, .shiftedOutput = shiftFace});
}

// A face that exists only under option and shift together must not leak into the other states:
// base and autoCapitalized expect no option output at all.
KeyModel optionShiftOnlyKey() {
    return KeyModel({.identifier = "q", .primaryLabel = "q", .output = "q", .optionShiftedOutput = "\u0152"});
}

// A special key types its shifted face but does not show it: under shift the output is "X" while
// the display label stays empty.
KeyModel namedKey() {
    return KeyModel({.identifier = "shift",
                     .primaryLabel = "",
                     .output = "",
                     .shiftedOutput = "X",
                     .keyType = KeyType::special,
                     .sfSymbol = "shift"});
}

TEST(KeyModel, FacesUnderEveryShiftState) {
    struct Case {
        const char* name;
        KeyModel key;
        ShiftState state;
        std::string output;
        // Absent means that option types nothing. The label for the same situation is a single
        // space, not an empty string, so the two columns differ in rows without an option face.
        std::optional<std::string> optionOutput;
        std::string displayLabel;
        std::string optionLabel;
        // Present when the option face is the sound of the letter that the state types, as "p" is
        // for peep. Latin keys and symbols expect no binding.
        std::optional<KeyBinding> letterSounded;
        // Compared for presence only; the letters in the table are not looked at.
        bool hasAccents;
    };
    const std::optional<std::string> none;
    // Each row asks one key in one state six questions. The accent key in the base state shows why
    // label and output are separate columns: it types the bare acute, but its option label is the
    // dotted circle followed by the acute.
    const Case cases[] = {
        {"shavian", shavianKey(), ShiftState::base, peep, "p", peep, "p", KeyBinding(peep), false},
        // "P" is not the option-shift face, so a sentence start keeps the option face.
        {"shavian", shavianKey(), ShiftState::autoCapitalized, peep, "p", peep, "p", KeyBinding(peep), false},
        {"shavian", shavianKey(), ShiftState::shifted, bib, "b", bib, "b", KeyBinding(bib), false},
        // An option face other than the letter's sound types itself.
        {"shavian with a symbol", KeyModel({.identifier = peep, .primaryLabel = peep, .optionOutput = "\u00A7"}),
         ShiftState::base, peep, "\u00A7", peep, "\u00A7", std::nullopt, false},
        {"latin", latinKey(), ShiftState::base, "e", "\u00E9", "e", "\u00E9", std::nullopt, false},
        {"latin", latinKey(), ShiftState::autoCapitalized, "E", "\u00C9", "E", "\u00C9", std::nullopt, false},
        {"latin", latinKey(), ShiftState::shifted, "E", "\u00C9", "E", "\u00C9", std::nullopt, false},
        {"accent", accentKey(), ShiftState::base, "e", acute, "e", dottedCircle + acute, std::nullopt, true},
        {"accent", accentKey(), ShiftState::autoCapitalized, "e", acute, "e", dottedCircle + acute, std::nullopt, true},
        {"accent", accentKey(), ShiftState::shifted, "e", "\u00B4", "e", "\u00B4", std::nullopt, false},
        {"suppressed shift", suppressedShiftKey(), ShiftState::base, ado, "\u0259", ado, "\u0259", KeyBinding(ado),
         false},
        {"suppressed shift", suppressedShiftKey(), ShiftState::shifted, suppressor + roar, "r", suppressor + roar, "r",
         KeyBinding(suppressor + roar), false},
        {"ligature-only shift", ligatureOnlyShiftKey(ligatureOnly), ShiftState::shifted, ligatureOnly, none, " ", " ",
         std::nullopt, false},
        {"suppressed ligature-only shift", ligatureOnlyShiftKey(suppressor + ligatureOnly), ShiftState::shifted,
         suppressor + ligatureOnly, none, " ", " ", std::nullopt, false},
        {"option-shift only", optionShiftOnlyKey(), ShiftState::base, "q", none, "q", " ", std::nullopt, false},
        {"option-shift only", optionShiftOnlyKey(), ShiftState::autoCapitalized, "q", none, "q", " ", std::nullopt,
         false},
        {"option-shift only", optionShiftOnlyKey(), ShiftState::shifted, "q", "\u0152", "q", "\u0152", std::nullopt,
         false},
        {"named key", namedKey(), ShiftState::shifted, "X", none, "", " ", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Several rows share a name, so the state is added to tell them apart in a failure
        // message.
        SCOPED_TRACE(std::string(c.name) + " " + nameOf(c.state));
        EXPECT_EQ(c.key.output(c.state), c.output);
        EXPECT_EQ(c.key.optionOutput(c.state), c.optionOutput);
        EXPECT_EQ(c.key.displayLabel(c.state), c.displayLabel);
        EXPECT_EQ(c.key.optionLabel(c.state), c.optionLabel);
        EXPECT_EQ(c.key.letterSounded(c.state), c.letterSounded);
        EXPECT_EQ(c.key.accentedLetters(c.state).has_value(), c.hasAccents);
    }
}

TEST(KeyModel, AutoCapitalisationTypesTheOptionShiftFaceOnlyWhenItIsTheCapital) {
    // Builds a key from its option faces alone and asks for the sentence-start face. The lambda
    // returns by value, so the answer outlives the temporary key it was read from.
    const auto optionAtSentenceStart = [](std::optional<std::string> option, std::optional<std::string> optionShifted) {
        return KeyModel({.identifier = "e",
                         .primaryLabel = "e",
                         .optionOutput = std::move(option),
                         .optionShiftedOutput = std::move(optionShifted)})
            .optionOutput(ShiftState::autoCapitalized);
    };
    // É is the capital of é and is chosen. In the next line © is not, so é stays.
    EXPECT_EQ(optionAtSentenceStart("\u00E9", "\u00C9"), "\u00C9");
    EXPECT_EQ(optionAtSentenceStart("\u00E9", "\u00A9"), "\u00E9");
    EXPECT_EQ(optionAtSentenceStart("\u00E9", std::nullopt), "\u00E9");
    // With no option face there is nothing for É to be the capital of, so it is not typed.
    EXPECT_EQ(optionAtSentenceStart(std::nullopt, "\u00C9"), std::nullopt);
    // The capital of ß is "SS": a two-letter option-shift face is that capital too.
    EXPECT_EQ(optionAtSentenceStart("\u00DF", "SS"), "SS");
}

TEST(KeyModel, ConstructionFillsTheOutputSlideFaceAndId) {
    // No output is given, so the primary label "A" is typed in every state, while the id still
    // comes from the identifier "a".
    const KeyModel plain({.identifier = "a", .primaryLabel = "A"});
    for (const ShiftState state : allStates) {
        EXPECT_EQ(plain.output(state), "A") << nameOf(state);
    }
    EXPECT_EQ(plain.slideOutput(), std::nullopt);
    EXPECT_EQ(plain.id(), "a");

    // A missing slide face is filled from the shifted face. Under shift the main face is then
    // already "X", and a second legend would only repeat it.
    const KeyModel slidesToShift({.identifier = "a", .primaryLabel = "a", .shiftedOutput = "X"});
    EXPECT_EQ(slidesToShift.slideOutput(), "X");
    EXPECT_FALSE(slidesToShift.showsSecondaryLegend(ShiftState::shifted));
    EXPECT_TRUE(slidesToShift.showsSecondaryLegend(ShiftState::base));

    // An explicit slide face wins over the one that would be taken from shift.
    const KeyModel ownSlide({.identifier = "a", .primaryLabel = "a", .shiftedOutput = "X", .slideOutput = "y"});
    EXPECT_EQ(ownSlide.slideOutput(), "y");

    // The conditions become part of the id, when before unless, so keys that share an identifier
    // but appear under different conditions can be told apart. A condition that is not given adds
    // nothing.
    EXPECT_EQ(KeyModel({.identifier = "a", .primaryLabel = "a", .when = "compact", .unless = "ipad"}).id(),
              "a_when_compact_unless_ipad");
    EXPECT_EQ(KeyModel({.identifier = "a", .primaryLabel = "a", .unless = "ipad"}).id(), "a_unless_ipad");
    EXPECT_EQ(KeyModel({.identifier = "a", .primaryLabel = "a", .when = "full-size"}).id(), "a_when_full-size");
}

// The first character decides. A mark there has no letter to sit on, so the circle is put in front
// and the whole face is kept behind it; a mark after a letter is left alone, and an empty face
// stays empty.
TEST(KeyModel, LegendsSetLoneMarksOnADottedCircle) {
    struct Case {
        std::string face;
        std::string legend;
    };
    const Case cases[] = {
        {acute, dottedCircle + acute},              // nonspacing mark
        {"\u0903", dottedCircle + "\u0903"},        // spacing mark
        {"\u20DD", dottedCircle + "\u20DD"},        // enclosing mark
        {acute + "e", dottedCircle + acute + "e"},  // only the first scalar counts
        {"e" + acute, "e" + acute},
        {"\u00B4", "\u00B4"},  // a spacing accent is no mark
        {"", ""},
        {peep, peep},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyModel::legend(c.face), c.legend) << c.face;
    }
}

TEST(KeyModel, ShowsTheSecondLegendWhileShiftedOnlyWhenTheSlideFaceDiffers) {
    struct Case {
        const char* name;
        std::optional<std::string> shifted;
        std::optional<std::string> slide;
        // Only the shifted state has a column, because the answer for the other two states is the
        // same in all rows.
        bool showsWhileShifted;
    };
    // A slide face given alone still shows: construction keeps it.
    const Case cases[] = {
        {"neither", std::nullopt, std::nullopt, false},
        {"shift only, so slide repeats it", "X", std::nullopt, false},
        {"slide only", std::nullopt, "y", true},
        {"both differ", "X", "y", true},
        {"both equal", "X", "X", false},
    };
    for (const Case& c : cases) {
        const KeyModel key(
            {.identifier = "a", .primaryLabel = "a", .shiftedOutput = c.shifted, .slideOutput = c.slide});
        EXPECT_EQ(key.showsSecondaryLegend(ShiftState::shifted), c.showsWhileShifted) << c.name;
        // True is expected here even for the row with no slide face, so a true answer does not
        // mean that there is one.
        EXPECT_TRUE(key.showsSecondaryLegend(ShiftState::base)) << c.name;
        EXPECT_TRUE(key.showsSecondaryLegend(ShiftState::autoCapitalized)) << c.name;
    }
}

// The installed ligatures are process-wide: every test starts from none.
struct InstalledLigatures {
    // Must be bound to a named variable: a temporary would clear the table again at the end of its
    // own statement.
    explicit InstalledLigatures(const LigatureTable& table) { LigatureFormation::configure(table); }
    // Runs on every way out of the test, including an early return, so that a table does not carry
    // over into the next test.
    ~InstalledLigatures() { LigatureFormation::configure(std::nullopt); }
};

TEST(KeyModel, ALigatureOnlySlideFaceShowsAndOffersTheLigatureItForms) {
    // The table holds one ligature: ado followed by ligatureOnly forms array. It has to stay
    // installed while the loop below queries the keys.
    const InstalledLigatures installed({{array, {{ado, ligatureOnly}}}});
    struct Case {
        const char* name;
        std::string slide;
        std::optional<std::string> before;
        std::optional<std::string> legend;
        bool offersSlide;
    };
    // A ligature-only slide face overrides the written label "small". With ado before the caret it
    // shows array and is offered; with peep, with nothing or with the suppressor it shows a space
    // and is not offered. An ordinary face such as roar keeps "small" and is offered whatever
    // comes before.
    const Case cases[] = {
        {"forms the ligature", ligatureOnly, ado, array, true},
        {"forms nothing", ligatureOnly, peep, " ", false},
        {"nothing before the caret", ligatureOnly, std::nullopt, " ", false},
        {"suppressed", suppressor + ligatureOnly, ado, " ", false},
        {"an ordinary slide face", roar, ado, "small", true},
    };
    for (const Case& c : cases) {
        const KeyModel key(
            {.identifier = ado, .primaryLabel = ado, .secondaryLabel = "small", .output = ado, .slideOutput = c.slide});
        EXPECT_EQ(key.secondaryLegend(c.before), c.legend) << c.name;
        // The preceding character is passed as a callable, not as a value, so that the key can
        // decide whether to read it at all.
        EXPECT_EQ(key.offersSlideFace([&] { return c.before; }), c.offersSlide) << c.name;
    }
}

TEST(KeyModel, TheCharacterBeforeTheCaretIsReadOnlyForALigatureOnlySlideFace) {
    // Counts the calls, which makes a needless read visible even when the answer is right.
    int reads = 0;
    const auto before = [&] {
        ++reads;
        return std::optional<std::string>(ado);
    };
    // A key without any slide face also answers true, and does so without reading the text.
    EXPECT_TRUE(KeyModel({.identifier = "a", .primaryLabel = "a"}).offersSlideFace(before));
    EXPECT_TRUE(KeyModel({.identifier = "a", .primaryLabel = "a", .slideOutput = roar}).offersSlideFace(before));
    EXPECT_EQ(reads, 0);
    // The answer is false although ado comes before, because no ligature table is installed in
    // this test and nothing can form. One read is enough to find that out.
    EXPECT_FALSE(
        KeyModel({.identifier = "a", .primaryLabel = "a", .slideOutput = ligatureOnly}).offersSlideFace(before));
    EXPECT_EQ(reads, 1);
}

TEST(KeyModel, SlideAndShiftFacesOfOnlyWhiteSpaceOfferNothing) {
    struct Case {
        const char* name;
        KeyModel key;
        // Needs a visible small legend and a visible slide face on a key that is not special; the
        // last two rows each break one of these conditions.
        bool offersSwipeDown;
        bool hasShiftedOutput;
    };
    // Spaces, tabs and empty strings all count as no face. A blank value is present as an
    // optional, so checking only for presence would let the second and third rows through.
    const Case cases[] = {
        {"letters",
         KeyModel(
             {.identifier = "a", .primaryLabel = "a", .secondaryLabel = "b", .shiftedOutput = "A", .slideOutput = "b"}),
         true, true},
        {"spaces",
         KeyModel({.identifier = "a",
                   .primaryLabel = "a",
                   .secondaryLabel = " ",
                   .shiftedOutput = " \t ",
                   .slideOutput = "  "}),
         false, false},
        {"empty",
         KeyModel(
             {.identifier = "a", .primaryLabel = "a", .secondaryLabel = "", .shiftedOutput = "", .slideOutput = ""}),
         false, false},
        {"no small legend", KeyModel({.identifier = "a", .primaryLabel = "a", .slideOutput = "b"}), false, false},
        {"named key",
         KeyModel({.identifier = "tab",
                   .primaryLabel = "",
                   .secondaryLabel = "b",
                   .slideOutput = "b",
                   .keyType = KeyType::special}),
         false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.offersSwipeDown(), c.offersSwipeDown) << c.name;
        EXPECT_EQ(c.key.hasShiftedOutput(), c.hasShiftedOutput) << c.name;
    }
}

TEST(KeyModel, AlternatesFollowTheFaceTheKeyShows) {
    // Alternatives are looked up by the label shown, not by the text typed. Base shows ado and
    // finds x and y; shift types ligatureOnly but shows a space, so it finds z; a sentence start
    // shows "A", which has no entry, and the result is absent.
    const KeyModel key({.identifier = ado,
                        .primaryLabel = ado,
                        .output = ado,
                        .shiftedOutput = ligatureOnly,
                        .capital = "A",
                        .alternativesByFace = {{ado, {"x", "y"}}, {" ", {"z"}}}});
    EXPECT_EQ(key.alternatives(ShiftState::base), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(key.alternatives(ShiftState::shifted), std::vector<std::string>{"z"});
    EXPECT_EQ(key.alternatives(ShiftState::autoCapitalized), std::nullopt);
}

TEST(KeyModel, ShowsWhenItsOwnConditionsAdmitIt) {
    struct Case {
        std::vector<std::string> active;
        bool shows;
    };
    // The key needs compact and refuses ipad. With both active the refusal wins, and a name that
    // neither condition mentions, such as globe-required, changes nothing.
    const Case cases[] = {
        {{}, false},
        {{"compact"}, true},
        {{"compact", "globe-required"}, true},
        {{"compact", "ipad"}, false},
        {{"full-size"}, false},
    };
    const KeyModel key({.identifier = "a", .primaryLabel = "a", .when = "compact", .unless = "ipad"});
    const KeyModel unconditional({.identifier = "a", .primaryLabel = "a"});
    for (const Case& c : cases) {
        // Made anew for each row, since set adds to the names already active and would carry them
        // into the next row.
        KeyboardConditions conditions;
        for (const std::string& name : c.active) {
            conditions.set(name, true);
        }
        EXPECT_EQ(key.shouldShow(conditions), c.shows) << c.active.size();
        EXPECT_TRUE(unconditional.shouldShow(conditions));
    }
}

TEST(KeyModel, NamedKindsCompareShiftAndCapsLockExactlyAndDeleteAndReturnInAnyCase) {
    struct Case {
        std::string identifier;
        bool shift, capsLock, deleteKey, returnKey;
    };
    // The identifier alone separates the kinds here, as each key is built as special. "shift2"
    // counts as shift but "Shift" does not, whereas "Delete" and "RETURN" match despite their
    // case.
    const Case cases[] = {
        {"shift", true, false, false, false},     {"shift2", true, false, false, false},
        {"Shift", false, false, false, false},    {"capslock", false, true, false, false},
        {"CapsLock", false, false, false, false}, {"delete", false, false, true, false},
        {"Delete", false, false, true, false},    {"RETURN", false, false, false, true},
        {"a", false, false, false, false},
    };
    for (const Case& c : cases) {
        const KeyModel key({.identifier = c.identifier, .primaryLabel = "", .keyType = KeyType::special});
        EXPECT_EQ(key.isShiftKey(), c.shift) << c.identifier;
        EXPECT_EQ(key.isCapsLock(), c.capsLock) << c.identifier;
        EXPECT_EQ(key.isDeleteKey(), c.deleteKey) << c.identifier;
        EXPECT_EQ(key.isReturnKey(), c.returnKey) << c.identifier;
    }
}

}  // namespace
}  // namespace velk
