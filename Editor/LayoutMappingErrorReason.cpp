/*
 * Turns a refused layout or edit into one sentence, chosen by a switch over the error's kind and
 * filled from whichever payload that kind carries: a text, several texts, sizes, a format version
 * or a nested resolution error. A layout that does not lay out is handed on to notLaidOut, which
 * switches over the nested error in the same way. Kinds that no caller should ask about end in
 * fatal.
 */
#include "Editor/LayoutMappingErrorReason.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Editor/CurlyQuoted.hpp"
#include "Editor/VariantName.hpp"
#include "Platform/Foundation/Text.hpp"

namespace velk {

namespace {

using Kind = LayoutMappingError::Kind;
using Resolution = LayoutResolutionError::Kind;

// A quoted space would look like an empty pair of quotes, so the space bar is named in words; "a"
// gives the quoted letter between "the" and "key".
std::string keyPhrase(const std::string& token) {
    return token == " " ? "the space bar" : "the " + curlyQuoted(token) + " key";
}

// The glyphs "f" and "i" give "f + i", and an empty list gives an empty string. The separator
// depends on whether there is output yet, not on the position in the list.
std::string joined(const std::vector<std::string>& glyphs) {
    std::string out;
    for (const std::string& glyph : glyphs) {
        out += (out.empty() ? "" : " + ") + glyph;
    }
    return out;
}

// Only the first whole character is compared, split by graphemes and not by bytes. An empty text
// has no first character and gives false.
bool startsWithSuppressor(const std::string& text) {
    const auto characters = text::graphemes(text);
    return !characters.empty() && characters.front() == KeyBinding::ligatureSuppressor;
}

std::string notLaidOut(const LayoutResolutionError& error) {
    const std::string& token = error.text();
    switch (error.kind()) {
        // The token is left out of this sentence, which states the rule about tap faces instead.
        case Resolution::unmappedToken:
            return "Every key must type something when tapped, so no tap face can be left empty.";
        case Resolution::unplacedToken:
        case Resolution::overrideBindsUnplacedToken:
            return "The layout binds " + keyPhrase(token) + ", which it does not have.";
        case Resolution::optionBindsUnplacedToken:
            return "The layout binds an Option face to " + keyPhrase(token) +
                   ", which its full-size keyboard does not have.";
        case Resolution::overrideSplitsVariant:
        case Resolution::variantsDisagreeOnOrder:
        case Resolution::conditionsCollide:
        case Resolution::overridesOverlap:
            // Only a broken template or a hand-edited file lays out so; the case and payload help a report.
            return "The keys do not fit the layout: " + std::string(error.what()) + ".";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. Only a value outside the enum gets this far.
    fatal("a resolution error outside its cases");
}

}  // namespace

std::string reason(const LayoutMappingError& error) {
    // What the text holds depends on the kind: a key for some, a glyph, a template or a mobile
    // layout for others. Read it only under a case that knows which.
    const std::string& text = error.text();
    const std::string suppressor(KeyBinding::ligatureSuppressor);
    switch (error.kind()) {
        case Kind::unsupportedFormatVersion:
            return "The layout is in format " + std::to_string(error.formatVersion()) +
                   ", which this version of Velk Keys does not read.";
        case Kind::unknownTemplate:
            return "The layout is copied from " + curlyQuoted(text) +
                   ", which this version of Velk Keys does not have.";
        case Kind::unknownMobileGeometry:
            // A blank name would show as empty quotes in the sentence below, so it gets wording of
            // its own that points at the field.
            if (text.empty()) {
                return "The layout does not say which mobile layout it uses: its \u201CmobileGeometry\u201D is blank.";
            }
            return "The layout uses the mobile layout " + curlyQuoted(text) +
                   ", which this version of Velk Keys does not have.";
        case Kind::notABindableKey:
            return "A layout cannot bind " + keyPhrase(text) + ".";
        case Kind::tokenNotPlaced:
            fatal("The layout editor was asked to word an edit of a key its sizes do not place");
        case Kind::notOneKeyBinding:
            return curlyQuoted(text) + " is more than one key can type.";
        case Kind::notOneCharacter:
            // This kind covers two refusals. A text that begins with the suppressor is refused for
            // that character, even when it stands alone, where "more than one character" would be
            // untrue; "ab" takes the general sentence.
            if (startsWithSuppressor(text)) {
                return curlyQuoted(text) + " cannot be part of a ligature, which cannot hold the ligature suppressor " +
                       suppressor + ".";
            }
            return curlyQuoted(text) + " is more than one character, so it cannot be part of a ligature.";
        case Kind::emptyOptionFace:
            return "The layout binds an empty Option face to " + keyPhrase(text) + ".";
        case Kind::ligatureSuppressorInOptionFace:
            return curlyQuoted(text) + " cannot be an Option face, which cannot hold the ligature suppressor " +
                   suppressor + ".";
        case Kind::overrideNotOneVariant:
            // The kinds about sizes take their wording from sizes() and VariantName, so the
            // sentence names the keyboards and not a key.
            return "An override covers the " + VariantName::of(error.sizes()) +
                   " keyboards together, which the layout does not lay out alike.";
        case Kind::slideDiffersFromShift:
            return "Swiping down on " + keyPhrase(text) +
                   " types something other than its shift face, which a custom layout cannot do.";
        case Kind::tapFaceOnTwoKeys:
            return "Two keys on the " + VariantName::of(error.sizes()) + " keyboard tap " + curlyQuoted(text) +
                   ". Where either key types a letter, swiping could not tell them apart.";
        case Kind::notAPair:
            // Ligature parts come from texts(), not text(): "a", "b" and "c" end the sentence with
            // "not from a + b + c."
            return "A ligature forms from exactly two letters, not from " + joined(error.texts()) + ".";
        case Kind::pairFormsTwice:
            return "A pair can form only one ligature, and " + joined(error.texts()) + " forms two.";
        case Kind::noLigatureRule:
            fatal("The layout editor was asked to word the removal of a ligature rule the layout does not hold");
        case Kind::ligatureSpelledThroughItself:
            return curlyQuoted(text) +
                   " splits into two letters, and one of them is itself a ligature that splits back into " +
                   curlyQuoted(text) + ".";
        case Kind::tooManySwipeRoutes:
            return curlyQuoted(text) +
                   " has more ways to be swiped through its ligatures than the keyboard can follow.";
        case Kind::doesNotLayOut:
            // The nested error is optional in the type but required for this kind. The check has
            // to come before the dereference below.
            if (!error.resolutionError()) {
                fatal("A layout mapping error that does not lay out carries no resolution error");
            }
            return notLaidOut(*error.resolutionError());
        case Kind::overrideNamesNoSizes:
            return "An override names no keyboard size.";
        case Kind::ligatureChainsTooLong:
            return "The ligatures chain further than the keyboard can follow when you swipe.";
    }
    fatal("a layout mapping error outside its cases");
}

}  // namespace velk
