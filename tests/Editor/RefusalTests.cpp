/*
 * Checks how a refused edit, name, key count or save becomes a message for the user. A refusal
 * joins an optional mapping error with a subject, and the subject picks the closing words or, for
 * a key count, the whole sentence. A key count subject also carries the editor, because the
 * message may suggest a swap found by trying other glyphs on copies of it. Refusals can be
 * compared as values, with error and subject both counting.
 */
#include "Editor/Refusal.hpp"

#include "Core/Layouts/LayoutTemplateFixture.hpp"
#include "Editor/LayoutMappingErrorReason.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using LibraryError = CustomLayoutLibrary::LibraryError;
using Scope = CustomLayoutEditor::EditScope;
using Subject = Refusal::Subject;
using enum KeyboardSize;

// The small fixture family, laid out on its own 12 key arrangement: its touch rows place q w e / a s and
// keep d for the 10 key arrangement, whose touch rows place q w e / a s d.
const std::vector<KeyboardSize> touch{compact, midSize};

// Gives each test an editor of its own over the same fixture template, so edits made in one test
// cannot reach another.
CustomLayoutEditor freshEditor() { return CustomLayoutEditor::copying(testing::fixtureTemplate(), std::nullopt); }

// The closing advice expected when no single swap would make the key count fit, and also for a key
// that types nothing.
const std::string restartAdvice =
    "To use it, first start again from a template, under \u21BA, which replaces the whole layout, with its name, "
    "description and author.";

// The refusal of the 10 key arrangement because two touch keys would tap ",".
Refusal commaTwiceOnTenKeys(const CustomLayoutEditor& editor) {
    // The error is built by hand instead of coming from a real change of key count, so the message
    // depends on this error and on the editor as it stands at the call.
    return Refusal(LayoutMappingError::tapFaceOnTwoKeys(",", touch),
                   Subject::mobileGeometry(MobileGeometry::velkQWERTY, editor));
}

TEST(Refusal, ARefusedEditKeepsItsErrorAndSaysNothingChanged) {
    const auto error = LayoutMappingError::notOneKeyBinding("ab");
    // The closing words are the same for keys and ligatures, so the subject field is what tells
    // these two refusals apart.
    for (const auto& subject : {Subject::keys(), Subject::ligatures()}) {
        const Refusal refusal(error, subject);
        EXPECT_EQ(refusal.error, error);
        EXPECT_EQ(refusal.subject, subject);
        EXPECT_EQ(refusal.message, "\u201Cab\u201D is more than one key can type. Nothing changed.");
        EXPECT_FALSE(refusal.isAboutMobileGeometry());
        EXPECT_FALSE(refusal.isAboutName());
    }
}

TEST(Refusal, OnlyTheLibraryErrorsAboutNamesRefuseAName) {
    const struct {
        LibraryError error;
        std::optional<std::string> message;
    } cases[] = {
        {LibraryError::nameTooLong("Long"),
         "\u201CLong\u201D is too long for a layout's name. The name was not saved."},
        {LibraryError::nameTaken("Mine"), "Another layout is already called \u201CMine\u201D. The name was not saved."},
        {LibraryError::blankName(), "A layout needs a name. The name was not saved."},
        {LibraryError::notFound("Mine"), std::nullopt},
        {LibraryError::unreadableFileName("%ZZ.json"), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto refusal = Refusal::refusingName(c.error);
        // Stops here on a mismatch, since the message of the case is dereferenced below and is
        // empty for the errors that refuse no name.
        ASSERT_EQ(refusal.has_value(), c.message.has_value()) << c.error.what();
        if (refusal) {
            EXPECT_EQ(refusal->message, *c.message);
            // The error field keeps layout mapping errors; a library error leaves its words in the
            // message and is not stored.
            EXPECT_EQ(refusal->error, std::nullopt);
            EXPECT_TRUE(refusal->isAboutName());
            EXPECT_EQ(refusal->subject, Subject::name());
        }
    }
}

TEST(Refusal, TheRefusalsOfSavesAreMadeOnce) {
    const Refusal& partWritten = Refusal::partWrittenLigature();
    // Compares addresses, not values: repeated calls must return a reference to the same object.
    EXPECT_EQ(&partWritten, &Refusal::partWrittenLigature());
    EXPECT_EQ(partWritten.error, std::nullopt);
    EXPECT_EQ(partWritten.subject, Subject::ligatures());
    EXPECT_EQ(partWritten.message,
              "A ligature needs its pair and the ligature it forms before the layout can be saved. Finish it or "
              "remove it. Nothing was saved.");

    const Refusal& deleted = Refusal::deleted();
    EXPECT_EQ(deleted.error, std::nullopt);
    EXPECT_EQ(deleted.subject, Subject::keys());
    EXPECT_EQ(deleted.message, "This layout was deleted while it was open, so it can't be saved. Nothing was saved.");
    EXPECT_NE(partWritten, deleted);
}

TEST(Refusal, AStoreThatFailsOtherwiseSaysWhatWentWrong) {
    // The description of the failure is appended word for word after a fixed prefix, with no
    // closing sentence about what was kept.
    const Refusal failed = Refusal::failedStore("Could not replace Mine.json: Is a directory");
    EXPECT_EQ(failed.error, std::nullopt);
    EXPECT_EQ(failed.message, "Failed to store the custom layout: Could not replace Mine.json: Is a directory");
}

TEST(Refusal, AKeyCountThatWouldTapOneGlyphTwiceSuggestsTheFirstSwapThatFits) {
    auto editor = freshEditor();
    // Puts "," on q for the touch sizes alone, so q is the key that the suggested swap has to
    // change.
    editor.setTapFace(",", "q", Scope::only(touch));
    // Kept to show below that building the message, which tries swaps, leaves the caller's editor
    // as it was.
    const auto before = editor;

    const Refusal refusal = commaTwiceOnTenKeys(editor);
    EXPECT_EQ(refusal.error, LayoutMappingError::tapFaceOnTwoKeys(",", touch));
    EXPECT_TRUE(refusal.isAboutMobileGeometry());
    EXPECT_EQ(
        refusal.message,
        "The 10 key layout would have two keys that tap \u201C,\u201D, so nothing changed. On the Phone keyboard, "
        "open the padlock, change the key that taps \u201C,\u201D to tap \u201C~\u201D, then choose 10 key "
        "again.");
    // The swaps are tried on copies.
    EXPECT_EQ(editor, before);

    // With "~" on another touch key, q cannot take it, and the search goes on to "*".
    editor.setTapFace("~", "w", Scope::only(touch));
    // Looks for the changed part of the sentence alone; the rest was compared in full above. The
    // editor now differs, so the refusal is built again to repeat the search.
    EXPECT_NE(commaTwiceOnTenKeys(editor).message.find("to tap \u201C*\u201D, then"), std::string::npos);

    // With every candidate taken the user can only start again.
    editor.setTapFace("*", "e", Scope::only(touch));
    editor.setTapFace("+", "a", Scope::only(touch));
    editor.setTapFace("=", "s", Scope::only(touch));
    // By now w, e, a and s tap "~", "*", "+" and "=" in turn while q still taps ",". Giving q one
    // of the four would only move the clash to another glyph, so the message falls back to
    // starting again.
    EXPECT_EQ(commaTwiceOnTenKeys(editor).message,
              "The 10 key layout would have two keys that tap \u201C,\u201D, so nothing changed. " + restartAdvice);
}

TEST(Refusal, TheOtherKeyCountRefusalsHaveTheirOwnSentences) {
    const auto editor = freshEditor();
    // A token without a mapping has its own sentence, which names the token and gives the advice
    // on starting again, since there is no pair of keys to separate.
    const auto unmapped = LayoutMappingError::doesNotLayOut(LayoutResolutionError::unmappedToken("p"));
    const auto chains = LayoutMappingError::ligatureChainsTooLong();
    const struct {
        LayoutMappingError error;
        MobileGeometry geometry;
        std::string message;
    } cases[] = {
        {unmapped, MobileGeometry::imperial,
         "The 12 key layout would have a key, \u201Cp\u201D, that types nothing when tapped, so nothing changed. " +
             restartAdvice},
        {chains, MobileGeometry::tenColumn,
         "The 10 \u00BD key layout cannot be used with this layout. " + reason(chains) + " Nothing changed."},
        // No key of the editor taps the glyph, so there is nothing to swap.
        {LayoutMappingError::tapFaceOnTwoKeys("!", touch), MobileGeometry::velkQWERTY,
         "The 10 key layout would have two keys that tap \u201C!\u201D, so nothing changed. " + restartAdvice},
        // Sizes that name no variant of the editor's arrangement cannot be searched.
        {LayoutMappingError::tapFaceOnTwoKeys("\U00010450", {compact}), MobileGeometry::tenColumn,
         "The 10 \u00BD key layout would have two keys that tap \u201C\U00010450\u201D, so nothing changed. " +
             restartAdvice},
    };
    for (const auto& c : cases) {
        // The key count named in the message comes from the geometry in the subject, not from the
        // error: the same kind of error reads "10 key" for one geometry and "10 ½ key" for
        // another.
        const Refusal refusal(c.error, Subject::mobileGeometry(c.geometry, editor));
        EXPECT_EQ(refusal.message, c.message) << c.error.what();
        EXPECT_EQ(refusal.error, c.error);
    }
}

TEST(Refusal, SubjectsAboutTheKeyCountDifferByGeometryAndEditor) {
    const auto editor = freshEditor();
    // Works on a copy, so that the two editors differ by this one tap face and nothing else.
    auto edited = editor;
    edited.setTapFace(",", "q", Scope::allSizes());
    const auto subject = Subject::mobileGeometry(MobileGeometry::imperial, editor);
    EXPECT_EQ(subject, Subject::mobileGeometry(MobileGeometry::imperial, editor));
    EXPECT_NE(subject, Subject::mobileGeometry(MobileGeometry::tenColumn, editor));
    // The geometry is the same here, so the difference has to come from the contents of the
    // editor; the equality above shows that two subjects built separately from one editor still
    // match.
    EXPECT_NE(subject, Subject::mobileGeometry(MobileGeometry::imperial, edited));
    EXPECT_NE(subject, Subject::keys());
    EXPECT_NE(Subject::keys(), Subject::ligatures());

    const auto error = LayoutMappingError::ligatureChainsTooLong();
    EXPECT_EQ(Refusal(error, Subject::keys()), Refusal(error, Subject::keys()));
    // With the subject held equal, a different error is enough to make two refusals unequal.
    EXPECT_NE(Refusal(error, Subject::keys()), Refusal(LayoutMappingError::overrideNamesNoSizes(), Subject::keys()));
}

}  // namespace
}  // namespace velk
