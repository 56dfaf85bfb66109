/*
 * Builds the sentences for refused edits, names and saves, each paired with the subject it
 * concerns. A mapping error about the key count goes through geometrySentence, which may call
 * replacement to try a swap on copies of the editor kept in the subject; other mapping errors get
 * their plain reason. Refused names take their sentence from the library error's message, and
 * failed saves use texts of their own without an error value.
 */
#include "Editor/Refusal.hpp"

#include "Editor/CurlyQuoted.hpp"
#include "Editor/LayoutMappingErrorReason.hpp"
#include "Editor/LibraryErrorMessage.hpp"
#include "Editor/MobileGeometryName.hpp"
#include "Editor/VariantName.hpp"
#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace velk {

namespace {

using Kind = LayoutMappingError::Kind;

// Ends the two key count sentences that have no smaller remedy to offer.
const std::string restartAdvice =
    "To use it, first start again from a template, under \u21BA, which replaces the whole layout, with its name, "
    "description and author.";

// A tap face the key that taps the glyph could take instead, so that the geometry lays out; tried on copies.
std::optional<std::string> replacement(const std::string& glyph, const std::vector<KeyboardSize>& sizes,
                                       MobileGeometry geometry, const CustomLayoutEditor& editor) {
    const auto variants = editor.layoutTemplate().variants();
    // The trial edit below is scoped to exactly these sizes, so a group that is not one of the
    // template's variants gets no suggestion.
    if (std::find(variants.begin(), variants.end(), sizes) == variants.end()) {
        return std::nullopt;
    }
    std::optional<std::string> key;
    // Takes the first placed key that taps the glyph; without one there is nothing to change.
    for (const std::string& token : editor.placedTokens(sizes)) {
        const auto face = editor.tapFace(token, sizes);
        if (face && face->face == glyph) {
            key = token;
            break;
        }
    }
    if (!key) {
        return std::nullopt;
    }
    for (const std::string candidate : {"~", "*", "+", "="}) {
        // A fresh copy for each candidate, so a face set in a failed trial cannot carry over into
        // the next, and the caller's editor stays untouched.
        auto trial = editor;
        try {
            // The face changes before the geometry, the same order the sentence asks of the user.
            // If "~" makes either call throw a LayoutMappingError, "*" is tried next; other
            // exceptions leave the function.
            trial.setTapFace(candidate, *key, CustomLayoutEditor::EditScope::only(sizes));
            trial.setMobileGeometry(geometry);
            return candidate;
        } catch (const LayoutMappingError&) {
            // The next candidate may fit; a failed trial is not the user's concern.
        }
    }
    return std::nullopt;
}

std::string geometrySentence(const LayoutMappingError& error, MobileGeometry geometry,
                             const CustomLayoutEditor& editor) {
    const std::string name(MobileGeometryName::of(geometry));
    const std::string lead = "The " + name + " layout";
    const auto& resolution = error.resolutionError();
    // The resolution error is optional, so it is tested before its kind is read; a layout failure
    // of another sort falls through to the general sentence at the end.
    if (error.kind() == Kind::doesNotLayOut && resolution &&
        resolution->kind() == LayoutResolutionError::Kind::unmappedToken) {
        return lead + " would have a key, " + curlyQuoted(resolution->text()) +
               ", that types nothing when tapped, so nothing changed. " + restartAdvice;
    }
    if (error.kind() == Kind::tapFaceOnTwoKeys) {
        const std::string& glyph = error.text();
        const std::string refused =
            lead + " would have two keys that tap " + curlyQuoted(glyph) + ", so nothing changed. ";
        // The swap was tried with this same geometry, so following the advice on an unchanged
        // editor repeats edits that succeeded. For velkQWERTY the sentence starts "The 10 key
        // layout" and ends "then choose 10 key again."
        const auto swap = replacement(glyph, error.sizes(), geometry, editor);
        if (!swap) {
            return refused + restartAdvice;
        }
        return refused + "On the " + VariantName::of({error.sizes().front()}) +
               " keyboard, open the padlock, change the key that taps " + curlyQuoted(glyph) + " to tap " +
               curlyQuoted(*swap) + ", then choose " + name + " again.";
    }
    return lead + " cannot be used with this layout. " + reason(error) + " Nothing changed.";
}

}  // namespace

// The only factory that fills in the geometry and the editor. The constructor for mapping errors
// dereferences both for this kind, so they must be set together.
Refusal::Subject Refusal::Subject::mobileGeometry(MobileGeometry geometry, CustomLayoutEditor of) {
    Subject subject(Kind::mobileGeometry);
    subject.geometry_ = geometry;
    subject.editor_ = std::move(of);
    return subject;
}

Refusal::Refusal(std::string message, Subject about) : message(std::move(message)), subject(std::move(about)) {}

// Members are initialised in the order they are declared, so message reads about before subject
// moves from it. Declaring subject ahead of message would leave the sentence to be built from a
// moved-from editor.
Refusal::Refusal(const LayoutMappingError& error, Subject about)
    : error(error),
      message(about.kind() == Subject::Kind::mobileGeometry
                  ? geometrySentence(error, *about.geometry(), *about.editor())
                  : reason(error) + " Nothing changed."),
      subject(std::move(about)) {}

std::optional<Refusal> Refusal::refusingName(const CustomLayoutLibrary::LibraryError& error) {
    using LibraryKind = CustomLayoutLibrary::LibraryError::Kind;
    switch (error.kind()) {
        case LibraryKind::nameTooLong:
        case LibraryKind::nameTaken:
        case LibraryKind::blankName:
            // The dereference holds because message returns a sentence for these three kinds. The
            // velk:: is needed, as the member called message hides the function here.
            return Refusal(*velk::message(error) + " The name was not saved.", Subject::name());
        case LibraryKind::notFound:
        case LibraryKind::unreadableFileName:
            return std::nullopt;
    }
    fatal("a library error outside its cases");
}

const Refusal& Refusal::partWrittenLigature() {
    // Built on the first call and shared from then on, so callers get a reference that stays
    // valid.
    static const Refusal refusal(
        "A ligature needs its pair and the ligature it forms before the layout can be saved. Finish it or remove "
        "it. Nothing was saved.",
        Subject::ligatures());
    return refusal;
}

const Refusal& Refusal::deleted() {
    static const Refusal refusal("This layout was deleted while it was open, so it can't be saved. Nothing was saved.",
                                 Subject::keys());
    return refusal;
}

// The description is appended as it stands, so it has to end the sentence itself.
Refusal Refusal::failedStore(std::string_view description) {
    return Refusal("Failed to store the custom layout: " + std::string(description), Subject::keys());
}

}  // namespace velk
