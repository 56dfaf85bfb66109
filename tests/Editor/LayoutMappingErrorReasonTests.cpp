/*
 * Checks the sentence that reason() gives for each kind of layout mapping error, and that two
 * kinds have none and end the program instead. One table pairs errors with their full text, so
 * changing any wording in the code means changing it here as well. Errors from laying out the keys
 * arrive wrapped in doesNotLayOut, and some of those share a general sentence.
 */
#include "Editor/LayoutMappingErrorReason.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Error = LayoutMappingError;
using Resolution = LayoutResolutionError;
using enum KeyboardSize;

// Three letters outside the Basic Multilingual Plane, each four bytes in UTF-8 and two units in
// UTF-16. Code that counted bytes or units would take a single one for several characters.
const std::string peep = "\U00010450", tot = "\U00010451", ado = "\U00010469";

// Several rows differ only in their value because the value picks the wording. A space reads as
// "the space bar" where "q" reads as a quoted key, and a blank geometry gets another sentence than
// an unknown one. Sizes read in a fixed order: {midSize, compact} and {compact, midSize} both give
// "Phone & small iPad". Layout errors without a sentence of their own fall back to "The keys do
// not fit the layout:" followed by the case and its value, as in variantsDisagreeOnOrder(q).
TEST(LayoutMappingErrorReason, EachCaseReadsAsOneSentence) {
    const struct {
        Error error;
        std::string reason;
    } cases[] = {
        {Error::unsupportedFormatVersion(3),
         "The layout is in format 3, which this version of Velk Keys does not read."},
        {Error::unsupportedFormatVersion(-12),
         "The layout is in format -12, which this version of Velk Keys does not read."},
        {Error::unknownTemplate("qwertz"),
         "The layout is copied from \u201Cqwertz\u201D, which this version of Velk Keys does not have."},
        {Error::unknownMobileGeometry(""),
         "The layout does not say which mobile layout it uses: its \u201CmobileGeometry\u201D is blank."},
        {Error::unknownMobileGeometry("eleven"),
         "The layout uses the mobile layout \u201Celeven\u201D, which this version of Velk Keys does not have."},
        {Error::notABindableKey(" "), "A layout cannot bind the space bar."},
        {Error::notABindableKey("F1"), "A layout cannot bind the \u201CF1\u201D key."},
        {Error::notOneKeyBinding(peep + tot), "\u201C" + peep + tot + "\u201D is more than one key can type."},
        {Error::notOneCharacter("\u205E" + peep),
         "\u201C\u205E" + peep +
             "\u201D cannot be part of a ligature, which cannot hold the ligature suppressor \u205E."},
        {Error::notOneCharacter(peep + tot),
         "\u201C" + peep + tot + "\u201D is more than one character, so it cannot be part of a ligature."},
        {Error::notOneCharacter(""), "\u201C\u201D is more than one character, so it cannot be part of a ligature."},
        // The suppressor must be the whole first character, not only its first scalar.
        {Error::notOneCharacter("\u205E\u0301"),
         "\u201C\u205E\u0301\u201D is more than one character, so it cannot be part of a ligature."},
        {Error::emptyOptionFace("q"), "The layout binds an empty Option face to the \u201Cq\u201D key."},
        {Error::ligatureSuppressorInOptionFace("\u205E" + peep),
         "\u201C\u205E" + peep + "\u201D cannot be an Option face, which cannot hold the ligature suppressor \u205E."},
        {Error::overrideNotOneVariant({midSize, compact}),
         "An override covers the Phone & small iPad keyboards together, which the layout does not lay out alike."},
        {Error::slideDiffersFromShift("a"),
         "Swiping down on the \u201Ca\u201D key types something other than its shift face, which a custom layout "
         "cannot do."},
        {Error::tapFaceOnTwoKeys(",", {compact, midSize}),
         "Two keys on the Phone & small iPad keyboard tap \u201C,\u201D. Where either key types a letter, swiping "
         "could not tell them apart."},
        {Error::tapFaceOnTwoKeys(peep, {fullSize}),
         "Two keys on the Full-size iPad keyboard tap \u201C" + peep +
             "\u201D. Where either key types a letter, swiping could not tell them apart."},
        {Error::notAPair({peep, tot, ado}),
         "A ligature forms from exactly two letters, not from " + peep + " + " + tot + " + " + ado + "."},
        {Error::notAPair({peep}), "A ligature forms from exactly two letters, not from " + peep + "."},
        {Error::pairFormsTwice({"a", "b"}), "A pair can form only one ligature, and a + b forms two."},
        {Error::ligatureSpelledThroughItself(ado),
         "\u201C" + ado +
             "\u201D splits into two letters, and one of them is itself a ligature that splits back into "
             "\u201C" +
             ado + "\u201D."},
        {Error::tooManySwipeRoutes(ado),
         "\u201C" + ado + "\u201D has more ways to be swiped through its ligatures than the keyboard can follow."},
        {Error::doesNotLayOut(Resolution::unmappedToken("q")),
         "Every key must type something when tapped, so no tap face can be left empty."},
        {Error::doesNotLayOut(Resolution::unmappedToken(" ")),
         "Every key must type something when tapped, so no tap face can be left empty."},
        {Error::doesNotLayOut(Resolution::unplacedToken("p")),
         "The layout binds the \u201Cp\u201D key, which it does not have."},
        {Error::doesNotLayOut(Resolution::overrideBindsUnplacedToken(" ")),
         "The layout binds the space bar, which it does not have."},
        {Error::doesNotLayOut(Resolution::optionBindsUnplacedToken("p")),
         "The layout binds an Option face to the \u201Cp\u201D key, which its full-size keyboard does not have."},
        {Error::doesNotLayOut(Resolution::overrideSplitsVariant({compact})),
         "The keys do not fit the layout: overrideSplitsVariant([compact])."},
        {Error::doesNotLayOut(Resolution::variantsDisagreeOnOrder("q")),
         "The keys do not fit the layout: variantsDisagreeOnOrder(q)."},
        {Error::doesNotLayOut(Resolution::conditionsCollide("a spacer")),
         "The keys do not fit the layout: conditionsCollide(a spacer)."},
        {Error::doesNotLayOut(Resolution::overridesOverlap("w")),
         "The keys do not fit the layout: overridesOverlap(w)."},
        {Error::overrideNamesNoSizes(), "An override names no keyboard size."},
        {Error::ligatureChainsTooLong(), "The ligatures chain further than the keyboard can follow when you swipe."},
    };
    for (const auto& c : cases) {
        // The rows have no label, so a failure prints the error's own what() to show which row it
        // was.
        EXPECT_EQ(reason(c.error), c.reason) << c.error.what();
    }
}

// These two errors end the program inside reason(), so each call runs in a child process. An
// editor that began to make such edits would need sentences for them first.
TEST(LayoutMappingErrorReasonDeathTest, TheErrorsOfEditsTheEditorNeverMakesHaveNoSentence) {
    // The second argument is a pattern searched for in what the child writes to standard error, so
    // part of the message is enough. The cast discards the result, which is never produced.
    EXPECT_DEATH((void)reason(Error::tokenNotPlaced("r", {compact, midSize})), "do not place");
    EXPECT_DEATH((void)reason(Error::noLigatureRule({peep, tot, ado})), "does not hold");
}

}  // namespace
}  // namespace velk
