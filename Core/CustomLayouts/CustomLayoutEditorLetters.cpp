// The editor's ligature rules, glyph palettes and the letters a layout cannot type.
#include "Core/CustomLayouts/CustomLayoutEditor.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/USKeyToken.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velk {

namespace {

// Built on the first call and kept for the whole run, so callers may hold the reference. Both ends
// of the range are included, and the letters come in code point order.
[[nodiscard]] const std::vector<std::string>& shavianLetters() {
    static const auto letters = [] {
        std::vector<std::string> all;
        constexpr auto range = ShavianCharacters::letterRange;
        for (char32_t letter = range.lowerBound; letter <= range.upperBound; ++letter) {
            all.push_back(text::utf8(letter));
        }
        return all;
    }();
    return letters;
}

// The letters that have a variant form for sounds outside English, each with U+FE00, then the full stop
// and the namer dot.
[[nodiscard]] std::vector<std::string> variantsAndMarks() {
    std::vector<std::string> glyphs;
    for (const char32_t letter : {0x1047A, 0x1047B, 0x10452, 0x1045C, 0x10462, 0x10464}) {
        // U+FE00 joins the letter before it, so the two code points form one character. The string
        // still differs from the bare letter: a key showing only the variant form does not count
        // as typing the letter in untypableLetters.
        glyphs.push_back(text::utf8(std::u32string{letter, 0xFE00}));
    }
    glyphs.emplace_back(".");
    glyphs.emplace_back("\u00B7");
    return glyphs;
}

// The linear search keeps the order of first appearance, which the palettes show and a sorted set
// would lose.
void appendOnce(std::vector<std::string>& glyphs, const std::string& glyph) {
    if (std::find(glyphs.begin(), glyphs.end(), glyph) == glyphs.end()) {
        glyphs.push_back(glyph);
    }
}

// Counts graphemes, not bytes: a Shavian letter takes four UTF-8 bytes and is still one character.
// Empty text counts as none and fails the test.
[[nodiscard]] bool isOneCharacter(std::string_view text) { return text::graphemeCount(text) == 1; }

// A rule's text counts by its first character.
[[nodiscard]] std::string firstCharacter(const std::string& text) {
    const auto characters = text::graphemes(text);
    if (characters.empty()) {
        // Rules reach this point only after validation, so an empty text is a broken invariant and
        // stops the program instead of throwing.
        fatal("A validated ligature rule holds an empty text");
    }
    return characters.front();
}

}  // namespace

void CustomLayoutEditor::addLigatureRule(const LigatureRule& rule) {
    auto working = layout_.customizable;
    auto ligatures = working.ligatures.value_or(CustomizableMapping::Ligatures{});
    // Indexing creates the list when the ligature has no rule yet, so a first pair and a further
    // pair take the same path. The change is made on a copy and reaches the layout only through
    // commit.
    ligatures[rule.ligature].push_back({rule.first, rule.second});
    working.ligatures = std::move(ligatures);
    commit(working, template_);
}

void CustomLayoutEditor::removeLigatureRule(const LigatureRule& rule) {
    auto working = layout_.customizable;
    auto ligatures = working.ligatures.value_or(CustomizableMapping::Ligatures{});
    const auto entry = ligatures.find(rule.ligature);
    const std::vector<std::string> pair{rule.first, rule.second};
    if (entry == ligatures.end()) {
        throw LayoutMappingError::noLigatureRule(rule);
    }
    auto& pairs = entry->second;
    // The comparison is ordered: a rule for a then b does not remove one for b then a.
    const auto found = std::find(pairs.begin(), pairs.end(), pair);
    if (found == pairs.end()) {
        throw LayoutMappingError::noLigatureRule(rule);
    }
    pairs.erase(found);
    // A ligature that loses its last pair loses its entry too, so no ligature with an empty list
    // of pairs goes to commit.
    if (pairs.empty()) {
        ligatures.erase(entry);
    }
    working.ligatures = std::move(ligatures);
    commit(working, template_);
}

// Template faces come from the template's own mapping, not from the edited layout, so a face the
// user has replaced stays on offer. They are listed by variant, then key, with tap before shift,
// each once and without the fixed glyphs.
CustomLayoutEditor::Palette CustomLayoutEditor::palette() const {
    Palette palette{.letters = shavianLetters(), .variantsAndMarks = variantsAndMarks(), .templateFaces = {}};
    const auto isFixed = [&](const std::string& glyph) {
        return std::find(palette.letters.begin(), palette.letters.end(), glyph) != palette.letters.end() ||
               std::find(palette.variantsAndMarks.begin(), palette.variantsAndMarks.end(), glyph) !=
                   palette.variantsAndMarks.end();
    };
    for (const auto& variant : template_.geometry.variants) {
        for (const auto& key : template_.placedKeys(template_.mapping, variant)) {
            for (const auto* face : {&key.faces.tap, key.faces.shift ? &*key.faces.shift : nullptr}) {
                if (face && !isFixed(*face)) {
                    appendOnce(palette.templateFaces, *face);
                }
            }
        }
    }
    return palette;
}

CustomLayoutEditor::Palette CustomLayoutEditor::Palette::ligatureGlyphs() const {
    auto cut = *this;
    std::erase_if(cut.templateFaces, [](const std::string& glyph) { return !isOneCharacter(glyph); });
    return cut;
}

std::vector<std::string> CustomLayoutEditor::optionPalette(bool shifted) const {
    const auto& option = template_.mapping.customizable.option;
    std::vector<std::string> glyphs;
    for (const auto& variant : template_.geometry.variants) {
        if (std::find(variant.sizes.begin(), variant.sizes.end(), KeyboardSize::fullSize) == variant.sizes.end()) {
            continue;
        }
        for (const auto& token : variant.placedTokens()) {
            // Option faces are stored by token, and the option-shift face of a key sits under the
            // token's shifted partner. A token without an option face adds nothing.
            const auto& key = shifted ? shiftedOf(token) : token;
            if (const auto face = option.find(key); face != option.end()) {
                appendOnce(glyphs, face->second);
            }
        }
    }
    return glyphs;
}

const std::set<std::string>& CustomLayoutEditor::lettersToType() {
    static const std::set<std::string> letters(shavianLetters().begin(), shavianLetters().end());
    return letters;
}

// Collects the single characters the variant's keys type, adds what the layout's ligatures form
// from them, and takes the result away from the full set of letters. It works on the edited layout
// over the template, so unsaved edits count.
std::set<std::string> CustomLayoutEditor::untypableLetters(const std::vector<KeyboardSize>& on) const {
    const auto mapping = template_.customizedMapping(layout_.customizable);
    std::set<std::string> typed;
    std::set<std::string> joining;
    for (const auto& key : template_.placedKeys(mapping, variant(on))) {
        for (const auto& face : key.faces.all()) {
            const bool suppressed = face.starts_with(KeyBinding::ligatureSuppressor);
            const auto character = suppressed ? face.substr(KeyBinding::ligatureSuppressor.size()) : face;
            // A face of several characters counts for none of them: a key that types two letters
            // at once makes neither typable alone.
            if (!isOneCharacter(character)) {
                continue;
            }
            typed.insert(character);
            if (!suppressed) {
                joining.insert(character);
            }
        }
    }
    // A character lands here only if every key typing it carries the suppressor. With one
    // suppressed and one plain key for the same letter, the letter is in both sets and can still
    // join.
    std::set<std::string> neverJoining;
    std::set_difference(typed.begin(), typed.end(), joining.begin(), joining.end(),
                        std::inserter(neverJoining, neverJoining.end()));
    typed.merge(
        ligatures(typed, neverJoining, layout_.customizable.ligatures.value_or(CustomizableMapping::Ligatures{})));

    std::set<std::string> untypable;
    std::set_difference(lettersToType().begin(), lettersToType().end(), typed.begin(), typed.end(),
                        std::inserter(untypable, untypable.end()));
    return untypable;
}

// Grows the reachable set to a fixed point and returns only what was added. Say A forms from B and
// c, B from c and d, and only c and d are typed: the first pass misses A but adds B, the second
// adds A, the third adds nothing and ends the loop. Each further pass needs a new ligature, so the
// loop is bounded by their number.
std::set<std::string> CustomLayoutEditor::ligatures(const std::set<std::string>& formableFrom,
                                                    const std::set<std::string>& neverJoining,
                                                    const CustomizableMapping::Ligatures& in) {
    auto reachable = formableFrom;
    // Passes until one adds nothing, so that ligatures of ligatures are found in any order of the map.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [ligature, pairs] : in) {
            const auto formed = firstCharacter(ligature);
            if (reachable.contains(formed)) {
                continue;
            }
            for (const auto& pair : pairs) {
                if (pair.size() < 2) {
                    fatal("A validated ligature rule is no pair");
                }
                const auto first = firstCharacter(pair[0]);
                const auto second = firstCharacter(pair[1]);
                // Only the second character is held against neverJoining: a suppressed character
                // may still open a pair, but cannot complete one.
                if (reachable.contains(first) && reachable.contains(second) && !neverJoining.contains(second)) {
                    reachable.insert(formed);
                    grew = true;
                    break;
                }
            }
        }
    }
    std::set<std::string> formed;
    std::set_difference(reachable.begin(), reachable.end(), formableFrom.begin(), formableFrom.end(),
                        std::inserter(formed, formed.end()));
    return formed;
}

}  // namespace velk
