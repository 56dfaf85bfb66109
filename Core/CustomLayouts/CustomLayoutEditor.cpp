/*
 * Edits one custom layout over its template. An edit changes a copy of the mapping and hands it to
 * commit, which brings it to canonical form, validates it and only then replaces the state, so a
 * rejected edit leaves the editor as it was. template_, layout_ and keyboardLayout_ have to agree
 * with one another at all times. saved_ is what unsaved changes are measured against, and
 * storedName_ tells the library which entry a save belongs to. Tap and shift faces are read and
 * written per geometry variant, option faces and ligature rules for the layout as a whole.
 */
#include "Core/CustomLayouts/CustomLayoutEditor.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/USKeyToken.hpp"
#include "Core/Layouts/LayoutResolver.hpp"
#include "Core/Swipe/SwipeKeyMap.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velk {

namespace {

// A face of one blank is how a key shows that it has no face.
[[nodiscard]] std::optional<std::string> shownFace(std::optional<std::string> face) {
    if (face == " ") {
        return std::nullopt;
    }
    return face;
}

// The first size answers for the whole variant, as the edits here write a face to all of a
// variant's sizes together. The variant must have at least one size.
[[nodiscard]] std::optional<std::string> faceOn(const CustomizableMapping& mapping, const std::string& token,
                                                const LayoutGeometry::Variant& variant) {
    return mapping.face(token, variant.sizes.front());
}

[[nodiscard]] bool places(const LayoutGeometry::Variant& variant, const std::string& token) {
    const auto placed = variant.placedTokens();
    return std::find(placed.begin(), placed.end(), token) != placed.end();
}

// None stands for the template's own arrangement.
[[nodiscard]] std::optional<MobileGeometry> ownOrOther(const LayoutTemplate& laidOut) {
    return laidOut.mobileGeometry == laidOut.ownMobileGeometry ? std::nullopt : std::optional(laidOut.mobileGeometry);
}

// Built on the first call and kept, in code point order; the range includes its upper bound.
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
        // U+FE00 extends the letter before it, so under Unicode's segmentation the two code points
        // are one grapheme.
        glyphs.push_back(text::utf8(std::u32string{letter, 0xFE00}));
    }
    glyphs.emplace_back(".");
    glyphs.emplace_back("\u00B7");
    return glyphs;
}

// Keeps glyphs in the order they first turn up, which a set would lose.
void appendOnce(std::vector<std::string>& glyphs, const std::string& glyph) {
    if (std::find(glyphs.begin(), glyphs.end(), glyph) == glyphs.end()) {
        glyphs.push_back(glyph);
    }
}

[[nodiscard]] bool isOneCharacter(std::string_view text) { return text::graphemeCount(text) == 1; }

// A rule's text counts by its first character.
[[nodiscard]] std::string firstCharacter(const std::string& text) {
    const auto characters = text::graphemes(text);
    if (characters.empty()) {
        fatal("A validated ligature rule holds an empty text");
    }
    return characters.front();
}

}  // namespace

// Checks nothing itself. It expects a template already laid out for the layout and the keyboard
// validated from the two, as editing prepares them, and leaves saved_ and storedName_ unset.
CustomLayoutEditor::CustomLayoutEditor(LayoutTemplate layoutTemplate, CustomLayout layout,
                                       KeyboardLayout keyboardLayout)
    : template_(std::move(layoutTemplate)), layout_(std::move(layout)), keyboardLayout_(std::move(keyboardLayout)) {}

CustomLayoutEditor CustomLayoutEditor::editing(const CustomLayout& layout, const LayoutTemplate& over) {
    if (layout.base() != over.layout) {
        fatal("A custom layout was opened over the template of another base");
    }
    const auto laidOut = over.laidOut(layout.mobileGeometry);
    // Validates the mapping as it was given, before it is made canonical, so its errors surface
    // here. The result is dropped, because the editor keeps the keyboard of the canonical form.
    static_cast<void>(laidOut.validatedLayout(layout.customizable));
    auto canonical = layout;
    canonical.customizable = laidOut.canonical(layout.customizable);
    canonical.mobileGeometry = ownOrOther(laidOut);
    auto keyboard = laidOut.validatedLayout(canonical.customizable);

    // canonical is copied into the editor and only then moved into saved_. Both start out equal,
    // so opening a layout shows no unsaved changes even where the canonical form differs from the
    // record.
    CustomLayoutEditor editor(laidOut, canonical, std::move(keyboard));
    editor.saved_ = std::move(canonical);
    editor.storedName_ = layout.displayName;
    return editor;
}

// Goes through editing for its checks, then drops the saved record, so that a copy counts as
// unsaved before its first edit. The name in replacing, if there is one, is what the first save
// passes to the library as the stored name.
CustomLayoutEditor CustomLayoutEditor::copying(const LayoutTemplate& layoutTemplate,
                                               std::optional<std::string> replacing) {
    auto editor = editing(CustomLayout(layoutTemplate), layoutTemplate);
    editor.saved_ = std::nullopt;
    editor.storedName_ = std::move(replacing);
    return editor;
}

void CustomLayoutEditor::commit(const CustomizableMapping& mapping, const LayoutTemplate& over) {
    // mapping may be layout_.customizable itself, as setMobileGeometry passes it, so it is read to
    // the end before anything is assigned. Both calls that judge the mapping come first for the
    // same reason that a throw must find the members untouched.
    auto canonical = over.canonical(mapping);
    auto keyboard = over.validatedLayout(canonical);
    keyboardLayout_ = std::move(keyboard);
    layout_.customizable = std::move(canonical);
    layout_.mobileGeometry = ownOrOther(over);
    // Most edits pass template_ itself, which needs no copy; another arrangement brings a template
    // of its own.
    if (&over != &template_) {
        template_ = over;
    }
}

// An editor without a saved record counts as changed whatever it holds. A difference in updatedAt
// alone doesn't count.
bool CustomLayoutEditor::hasUnsavedChanges() const { return !saved_ || !layout_.hasSameContent(*saved_); }

bool CustomLayoutEditor::hasSameContent(const CustomLayoutEditor& other) const {
    return layout_.hasSameContent(other.layout_);
}

// Takes over the other editor's content but keeps this one's storedName_, and its saved_ if it has
// one. Unsaved changes are thus still measured against this editor's last save, and the next save
// goes to the same entry.
void CustomLayoutEditor::restore(const CustomLayoutEditor& other) {
    template_ = other.template_;
    layout_ = other.layout_;
    keyboardLayout_ = other.keyboardLayout_;
    if (!saved_) {
        saved_ = other.saved_;
    }
}

void CustomLayoutEditor::save(const CustomLayoutLibrary& library) {
    // If the library throws, no member has changed yet. Its returned record is adopted, not the
    // one passed in, so the name and date are those it reports. keyboardLayout_ isn't rebuilt,
    // which relies on the mapping coming back as it was given.
    auto written = library.save(layout_, storedName_, CustomLayout::now());
    storedName_ = written.displayName;
    saved_ = written;
    layout_ = std::move(written);
}

// Keeps the editor attached to its entry when the library renames it. Say entry "A" becomes "B": a
// layout still called "A" here becomes "B" with it, while one already retitled "C" in the editor
// keeps "C" and still counts as unsaved. Renames of other entries are ignored.
void CustomLayoutEditor::follow(const CustomLayoutLibrary::Rename& rename) {
    if (storedName_ != rename.from) {
        return;
    }
    storedName_ = rename.to;
    if (saved_) {
        saved_->displayName = rename.to;
    }
    if (layout_.displayName == rename.from) {
        layout_.displayName = rename.to;
    }
}

// Commits the unchanged mapping over the new arrangement; if it doesn't validate there, the old
// arrangement stays.
void CustomLayoutEditor::setMobileGeometry(MobileGeometry geometry) {
    commit(layout_.customizable, template_.laidOut(geometry));
}

// For callers that know the token has a shifted key. shiftFace searches the table itself, because
// there a missing one is an ordinary answer.
const std::string& CustomLayoutEditor::shiftedOf(const std::string& token) {
    const auto found = USKeyToken::shiftedOfBase().find(token);
    if (found == USKeyToken::shiftedOfBase().end()) {
        fatal("The layout editor was asked for the shifted key of a token that has none");
    }
    return found->second;
}

// The whole list has to match, order included, so callers pass a variant's sizes just as the
// geometry lists them. The reference points into template_ and must not be kept across a commit
// that replaces it.
const LayoutGeometry::Variant& CustomLayoutEditor::variant(const std::vector<KeyboardSize>& sizes) const {
    for (const auto& candidate : template_.geometry.variants) {
        if (candidate.sizes == sizes) {
            return candidate;
        }
    }
    fatal("The layout editor was asked for sizes that name no variant of its geometry");
}

std::vector<std::string> CustomLayoutEditor::placedTokens(const std::vector<KeyboardSize>& on) const {
    return variant(on).placedTokens();
}

CustomLayoutEditor::Variants CustomLayoutEditor::variantsPlacing(const std::string& token,
                                                                 const EditScope& scope) const {
    Variants candidates;
    if (scope.sizes) {
        candidates.push_back(&variant(*scope.sizes));
    } else {
        for (const auto& candidate : template_.geometry.variants) {
            candidates.push_back(&candidate);
        }
    }
    Variants placing;
    std::vector<KeyboardSize> sizes;
    for (const auto* candidate : candidates) {
        if (places(*candidate, token)) {
            placing.push_back(candidate);
        }
        // Collected from every candidate, placing or not: if none places the token, these are the
        // sizes the error names.
        sizes.insert(sizes.end(), candidate->sizes.begin(), candidate->sizes.end());
    }
    if (placing.empty()) {
        std::sort(sizes.begin(), sizes.end());
        throw LayoutMappingError::tokenNotPlaced(token, std::move(sizes));
    }
    return placing;
}

// The variants an edit has to write to. Because it starts from variantsPlacing, it throws for a
// token that no variant in scope places, even if some variant keeps faces for it. An edit limited
// to certain sizes leaves kept faces alone.
CustomLayoutEditor::Variants CustomLayoutEditor::variantsChanging(const std::string& token,
                                                                  const EditScope& scope) const {
    auto reached = variantsPlacing(token, scope);
    if (!scope.sizes) {
        // Faces kept for a touch arrangement not laid out now change with the rest.
        for (const auto& candidate : template_.geometry.variants) {
            if (!places(candidate, token) && template_.keptTokens(candidate).contains(token)) {
                reached.push_back(&candidate);
            }
        }
    }
    return reached;
}

// token decides which variants have the key, bound which entry of the mapping is read; they differ
// for a shift face. None means the key isn't on the shown sizes, whereas an EditedFace without a
// face means the key is there but blank.
std::optional<CustomLayoutEditor::EditedFace> CustomLayoutEditor::editedFace(
    const std::string& token, const std::string& bound, const std::vector<KeyboardSize>& on) const {
    const auto& shown = variant(on);
    if (!places(shown, token)) {
        return std::nullopt;
    }
    const auto& mapping = layout_.customizable;
    EditedFace edited{.face = shownFace(faceOn(mapping, bound, shown))};
    for (const auto& other : template_.geometry.variants) {
        // Compared after shownFace, so a blank on one variant and a missing face on another count
        // as the same.
        if (places(other, token) && shownFace(faceOn(mapping, bound, other)) != edited.face) {
            edited.isSizeSpecific = true;
        }
    }
    return edited;
}

std::optional<CustomLayoutEditor::EditedFace> CustomLayoutEditor::tapFace(const std::string& of,
                                                                          const std::vector<KeyboardSize>& on) const {
    return editedFace(of, of, on);
}

std::optional<CustomLayoutEditor::EditedFace> CustomLayoutEditor::shiftFace(const std::string& of,
                                                                            const std::vector<KeyboardSize>& on) const {
    const auto shifted = USKeyToken::shiftedOfBase().find(of);
    if (shifted == USKeyToken::shiftedOfBase().end()) {
        return std::nullopt;
    }
    return editedFace(of, shifted->second, on);
}

// Sets a tap face by swapping, so that a letter doesn't end up on two placed keys. If one key
// holds X and another Y, putting Y on the first gives X to the second. A glyph that isn't a swipe
// letter leaves a placed key that already has it alone, and both then show it.
void CustomLayoutEditor::setTapFace(const std::string& glyph, const std::string& of, const EditScope& scope) {
    const bool isLetterGlyph = !SwipeKeyMap::letters({glyph}).empty();
    // Faces are read from before while working changes, so the outcome for one variant doesn't
    // depend on those handled earlier.
    const auto& before = layout_.customizable;
    auto working = before;
    for (const auto* reached : variantsChanging(of, scope)) {
        const auto& sizes = reached->sizes;
        std::optional<std::string> placedRival;
        std::optional<std::string> spareRival;
        // Kept tokens are ordered by their code points.
        for (const auto& token : template_.keptTokens(*reached)) {
            if (token == of || faceOn(before, token, *reached) != glyph) {
                continue;
            }
            // Only the first holder of each kind counts: one whose key the variant places, and one
            // whose face is merely kept.
            auto& rival = places(*reached, token) ? placedRival : spareRival;
            if (!rival) {
                rival = token;
            }
        }
        const auto oldFace = faceOn(before, of, *reached);
        // A token without a face here has nothing to give in exchange, and a key that isn't placed
        // doesn't take a glyph away from one that is.
        if (!oldFace || (!places(*reached, of) && placedRival)) {
            continue;
        }
        // A placed holder comes first. A spare one gets the old face when no placed holder has to
        // give up a letter, so the kept faces are swapped as well.
        if (isLetterGlyph && placedRival) {
            working.setFace(*oldFace, *placedRival, sizes);
        } else if (spareRival) {
            working.setFace(*oldFace, *spareRival, sizes);
        }
        working.setFace(glyph, of, sizes);
    }
    // All variants go in together, so if the result is rejected none of them changes.
    commit(working, template_);
}

// Writes the glyph without looking for other holders, so unlike setTapFace it moves no other key's
// face. The token must have a shifted key.
void CustomLayoutEditor::setShiftFace(const std::string& glyph, const std::string& of, const EditScope& scope) {
    auto working = layout_.customizable;
    for (const auto* reached : variantsChanging(of, scope)) {
        working.setFace(glyph, shiftedOf(of), reached->sizes);
    }
    commit(working, template_);
}

// Never returns normally, since a key can't go without its tap face. The variants are looked up
// first only for their error: a token that isn't placed is reported as that, not as unmapped.
void CustomLayoutEditor::removeTapFace(const std::string& of, const EditScope& scope) {
    static_cast<void>(variantsChanging(of, scope));
    throw LayoutMappingError::doesNotLayOut(LayoutResolver::ResolutionError::unmappedToken(of));
}

// Stores a blank instead of erasing the entry; shiftFace then reports the key as having no face.
void CustomLayoutEditor::removeShiftFace(const std::string& of, const EditScope& scope) {
    setShiftFace(" ", of, scope);
}

// A face set by hand wins; otherwise the face is worked out anew from the current mapping, so it
// can change when other faces do.
std::optional<std::string> CustomLayoutEditor::optionFace(const std::string& of, bool shifted) const {
    const auto& key = shifted ? shiftedOf(of) : of;
    const auto& option = layout_.customizable.option;
    if (const auto found = option.find(key); found != option.end()) {
        return found->second;
    }
    return layout_.customizable.automaticOptionFace(key, template_.ownOptionFaces);
}

bool CustomLayoutEditor::isOptionFaceAutomatic(const std::string& of, bool shifted) const {
    return !layout_.customizable.option.contains(shifted ? shiftedOf(of) : of);
}

// A glyph pins the face by hand. None erases the entry, which makes the face automatic again and
// does nothing to one that already is.
void CustomLayoutEditor::setOptionFace(const std::optional<std::string>& glyph, const std::string& of, bool shifted) {
    const auto& key = shifted ? shiftedOf(of) : of;
    auto working = layout_.customizable;
    if (glyph) {
        working.option[key] = *glyph;
    } else {
        working.option.erase(key);
    }
    commit(working, template_);
}

// Ligatures, palettes and letters

void CustomLayoutEditor::addLigatureRule(const LigatureRule& rule) {
    auto working = layout_.customizable;
    auto ligatures = working.ligatures.value_or(CustomizableMapping::Ligatures{});
    // Creates the entry if the ligature has no rule yet. A pair that is already there is appended
    // as well, and commit settles what becomes of it.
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
    // The order within the pair counts, and only the first match is removed.
    const auto found = std::find(pairs.begin(), pairs.end(), pair);
    if (found == pairs.end()) {
        throw LayoutMappingError::noLigatureRule(rule);
    }
    pairs.erase(found);
    // A ligature is not left behind with an empty list of pairs.
    if (pairs.empty()) {
        ligatures.erase(entry);
    }
    // After the last rule is gone this hands over an empty map, not an unset one.
    working.ligatures = std::move(ligatures);
    commit(working, template_);
}

CustomLayoutEditor::Palette CustomLayoutEditor::palette() const {
    Palette palette{.letters = shavianLetters(), .variantsAndMarks = variantsAndMarks(), .templateFaces = {}};
    const auto isFixed = [&](const std::string& glyph) {
        return std::find(palette.letters.begin(), palette.letters.end(), glyph) != palette.letters.end() ||
               std::find(palette.variantsAndMarks.begin(), palette.variantsAndMarks.end(), glyph) !=
                   palette.variantsAndMarks.end();
    };
    for (const auto& variant : template_.geometry.variants) {
        // Reads the template's own mapping, not the edited one, so a face the user has replaced
        // stays on offer.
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

// Only templateFaces needs cutting, because the two fixed lists hold nothing but single
// characters.
CustomLayoutEditor::Palette CustomLayoutEditor::Palette::ligatureGlyphs() const {
    auto cut = *this;
    std::erase_if(cut.templateFaces, [](const std::string& glyph) { return !isOneCharacter(glyph); });
    return cut;
}

// Offers the template's option faces in the order of the keys on the full-size variants, each
// once. With shifted set, every token placed there must have a shifted key, as shiftedOf is fatal
// otherwise.
std::vector<std::string> CustomLayoutEditor::optionPalette(bool shifted) const {
    const auto& option = template_.mapping.customizable.option;
    std::vector<std::string> glyphs;
    for (const auto& variant : template_.geometry.variants) {
        if (std::find(variant.sizes.begin(), variant.sizes.end(), KeyboardSize::fullSize) == variant.sizes.end()) {
            continue;
        }
        for (const auto& token : variant.placedTokens()) {
            const auto& key = shifted ? shiftedOf(token) : token;
            if (const auto face = option.find(key); face != option.end()) {
                appendOnce(glyphs, face->second);
            }
        }
    }
    return glyphs;
}

// A set, because untypableLetters passes it to set_difference, which needs both ranges sorted
// alike.
const std::set<std::string>& CustomLayoutEditor::lettersToType() {
    static const std::set<std::string> letters(shavianLetters().begin(), shavianLetters().end());
    return letters;
}

// Collects what the keys of the edited mapping type directly, adds the ligatures those characters
// can form, and returns the letters still out of reach.
std::set<std::string> CustomLayoutEditor::untypableLetters(const std::vector<KeyboardSize>& on) const {
    const auto mapping = template_.customizedMapping(layout_.customizable);
    std::set<std::string> typed;
    std::set<std::string> joining;
    for (const auto& key : template_.placedKeys(mapping, variant(on))) {
        for (const auto& face : key.faces.all()) {
            // A face led by the suppressor types its character without letting it join the one
            // before. A character that is also on a plain face can still join, so only those found
            // on suppressed faces alone end up in neverJoining.
            const bool suppressed = face.starts_with(KeyBinding::ligatureSuppressor);
            const auto character = suppressed ? face.substr(KeyBinding::ligatureSuppressor.size()) : face;
            // A face of several characters doesn't count as a way to type any of them.
            if (!isOneCharacter(character)) {
                continue;
            }
            typed.insert(character);
            if (!suppressed) {
                joining.insert(character);
            }
        }
    }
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

// Returns the ligatures that can be formed but aren't in formableFrom already. neverJoining bars a
// character only as the second of a pair; it may still come first.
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
