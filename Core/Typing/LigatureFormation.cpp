/*
 * Turns typed glyphs and sounds into ligatures by editing the text before the caret. configure
 * fills one process-wide state: the table, a lookup keyed by the first component joined to the
 * second, and the reachable map. Typing queries that lookup through ligatureOfGlyph, while the two
 * graph walks go by the first spelling of each ligature alone. The two inserting methods read the
 * text before the caret, swap its last character or sound for the joined one and leave an undo
 * step through recordFormation; a plain insertion resets the undo stack instead. Until configure
 * has run the lookup is empty, so nothing combines.
 */
#include "Core/Typing/LigatureFormation.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/LetterIPA.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Core/Typing/TextPresentation.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <set>
#include <utility>

namespace velk {

namespace {

// configure derives the lookup and the reachable map from the table; setInstalledLigatures swaps
// the table alone, so the other two can then describe an earlier one.
struct Installed {
    LigatureTable table;
    std::map<std::string, std::string> ligatureByPair;  // first component followed by second
    CharacterNeighbors reachable;
};

// A function-local static, built empty on first use, so callers need not care about initialisation
// order.
Installed& installed() {
    static Installed state;
    return state;
}

bool isOneCluster(std::string_view text) { return text::graphemeCount(text) == 1; }

// A mapping refuses any other shape before its ligatures reach this code.
const std::vector<std::string>& requirePair(const std::string& ligature, const std::vector<std::string>& components) {
    if (components.size() < 2) {
        fatal("Ligature '" + ligature + "' has a component sequence of fewer than two parts");
    }
    return components;
}

using Components = std::map<std::string, std::pair<std::string, std::string>>;

// Each ligature spelled by its first component sequence.
Components canonicalComponents(const LigatureTable& table) {
    Components components;
    for (const auto& [ligature, sequences] : table) {
        // front() needs an element, so a ligature without any spelling is left out of the walks.
        if (sequences.empty()) {
            continue;
        }
        const auto& pair = requirePair(ligature, sequences.front());
        // Both walks treat these two as the character before the caret, which is one grapheme
        // cluster. The second component is not checked here.
        if (!isOneCluster(ligature) || !isOneCluster(pair[0])) {
            fatal("Ligature '" + ligature + "' or its first component '" + pair[0] + "' is not one character");
        }
        components.emplace(ligature, std::pair(pair[0], pair[1]));
    }
    return components;
}

// Joins the two texts into the lookup key, so "A" then "B" is looked up as "AB". A glyph of
// several clusters forms nothing.
std::optional<std::string> ligatureOfGlyph(std::string_view previous, std::string_view glyph) {
    if (!isOneCluster(glyph)) {
        return std::nullopt;
    }
    const auto& byPair = installed().ligatureByPair;
    const auto found = byPair.find(std::string(previous) + std::string(glyph));
    if (found == byPair.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Relies on deleteBackward taking one cluster per call. A count of zero does nothing, which is the
// case for a formed text of one character.
void deleteClusters(TextInputContext& context, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        context.deleteBackward();
    }
}

// A backspace right after a formation splits the formed text back into the first component and what was
// typed; the backspace after that removes what was typed.
void recordFormation(std::optional<std::string_view> before, TextInputContext& proxy, std::string formed,
                     std::string first, std::string typed) {
    // The recorded text is the one from before the formation, so callers must read it before they
    // edit.
    BackspaceUndo::record(
        before, proxy,
        [formed = std::move(formed), first = std::move(first), typed = std::move(typed)](TextInputContext& context) {
            // replaceCharacterBeforeInput removes one cluster itself, so one fewer is deleted
            // here: a formed sound of two clusters takes one deletion, then the replacement.
            deleteClusters(context, text::graphemeCount(formed) - 1);
            context.replaceCharacterBeforeInput(first);
            // Such a glyph is never inserted on its own, so undoing its ligature brings back only
            // the first component and needs no second step.
            if (KeyBinding(typed).typesOnlyItsLigature()) {
                return;
            }
            // Read after the first component is back but before the typed text returns, to match
            // what the second undo step expects as its earlier text.
            const std::optional<std::string> restored = context.documentContextBeforeInput();
            context.insertText(typed);
            BackspaceUndo::record(restored, context, [count = text::graphemeCount(typed)](TextInputContext& c) {
                deleteClusters(c, count);
            });
        });
}

// Null when the letter has no sound; otherwise a pointer into the map of sounds, valid as long as
// that map is.
const std::string* soundOf(std::string_view letter) {
    const auto& sounds = LetterIPA::sounds();
    const auto found = sounds.find(std::string(letter));
    return found == sounds.end() ? nullptr : &found->second;
}

}  // namespace

void LigatureFormation::configure(const std::optional<LigatureTable>& ligatures) {
    Installed& state = installed();
    state.table = ligatures.value_or(LigatureTable{});
    state.ligatureByPair.clear();
    for (const auto& [ligature, sequences] : state.table) {
        for (const auto& sequence : sequences) {
            const auto& pair = requirePair(ligature, sequence);
            // Every spelling is entered here, not just the first. When two ligatures share a pair,
            // the one later in the table's order overwrites the earlier.
            state.ligatureByPair[pair[0] + pair[1]] = ligature;
        }
    }
    state.reachable = reachableLigatures(state.table);
    BackspaceUndo::resetState();
}

const LigatureTable& LigatureFormation::installedLigatures() { return installed().table; }

void LigatureFormation::setInstalledLigatures(LigatureTable table) { installed().table = std::move(table); }

const CharacterNeighbors& LigatureFormation::reachableLigatures() { return installed().reachable; }

// Groups ligatures by their first component, then walks onward from each such letter. With X
// spelled A+B and Y spelled X+C, A reaches X and Y, and X reaches Y. Characters that begin no
// ligature get no entry.
CharacterNeighbors LigatureFormation::reachableLigatures(const std::optional<LigatureTable>& ligatures) {
    std::map<std::string, std::vector<std::string>> formedAfter;
    for (const auto& [ligature, pair] : canonicalComponents(ligatures.value_or(LigatureTable{}))) {
        formedAfter[pair.first].push_back(ligature);
    }
    CharacterNeighbors reachable;
    for (const auto& [letter, ligaturesAfter] : formedAfter) {
        std::set<std::string> visited;
        std::vector<std::string> pending{letter};
        while (!pending.empty()) {
            const std::string character = std::move(pending.back());
            pending.pop_back();
            const auto next = formedAfter.find(character);
            if (next == formedAfter.end()) {
                continue;
            }
            for (const auto& ligature : next->second) {
                // A ligature is queued only the first time it is met, which ends the walk when
                // spellings form a loop.
                if (visited.insert(ligature).second) {
                    pending.push_back(ligature);
                }
            }
        }
        // A loop can lead back to the starting letter, which is not listed as reachable from
        // itself.
        visited.erase(letter);
        reachable.emplace(letter, std::move(visited));
    }
    return reachable;
}

std::optional<std::string> LigatureFormation::ligatureFormed(const KeyBinding& typing,
                                                             std::optional<std::string_view> after) {
    if (!after || typing.suppressesLigature) {
        return std::nullopt;
    }
    return ligatureOfGlyph(*after, typing.glyph);
}

std::string LigatureFormation::textProduced(const KeyBinding& typing, std::optional<std::string_view> after) {
    // The ligature has to be tried first: a ligature-only glyph produces text here or not at all.
    if (std::optional<std::string> ligature = ligatureFormed(typing, after)) {
        return std::move(*ligature);
    }
    if (typing.typesOnlyItsLigature()) {
        return {};
    }
    return typing.glyph;
}

std::vector<std::string> LigatureFormation::textsProducible(const KeyBinding& typing) {
    std::vector<std::string> texts{typing.glyph};
    if (typing.suppressesLigature || !isOneCluster(typing.glyph)) {
        return texts;
    }
    for (const auto& [pair, ligature] : installed().ligatureByPair) {
        const std::vector<std::string> clusters = text::graphemes(pair);
        // Cuts the first cluster, measured in bytes, off the key and compares the rest with the
        // glyph: "AB" leaves "B". A ligature is added once per matching pair, so it can appear
        // twice.
        if (!clusters.empty() && std::string_view(pair).substr(clusters.front().size()) == typing.glyph) {
            texts.push_back(ligature);
        }
    }
    return texts;
}

bool LigatureFormation::insertTextWithLigatureCheck(std::string_view text, TextInputContext& proxy,
                                                    bool suppressingLigature) {
    if (!suppressingLigature) {
        const std::optional<std::string> before = proxy.documentContextBeforeInput();
        // Without text before the caret there is nothing to combine with, and the glyph is handled
        // as a plain insertion.
        if (const std::optional<std::string> last = before ? text::lastGrapheme(*before) : std::nullopt) {
            if (std::optional<std::string> ligature = ligatureOfGlyph(*last, text)) {
                proxy.replaceCharacterBeforeInput(*ligature);
                recordFormation(before, proxy, std::move(*ligature), *last, std::string(text));
                return true;
            }
        }
    }
    // No ligature formed, so a ligature-only glyph leaves the text and the undo stack as they
    // were.
    if (KeyBinding(text).typesOnlyItsLigature()) {
        return false;
    }
    proxy.insertText(TextPresentation::typed(text));
    BackspaceUndo::resetState();
    return false;
}

void LigatureFormation::insertSound(const KeyBinding& of, TextInputContext& proxy) {
    const std::string* sound = soundOf(of.glyph);
    if (sound == nullptr) {
        fatal("Sound typed for '" + of.glyph + "', which is not a letter with a sound");
    }
    if (const std::optional<std::string> before = proxy.documentContextBeforeInput()) {
        const std::optional<std::string> previous = LetterIPA::letter(*before);
        const std::string* previousSound = previous ? soundOf(*previous) : nullptr;
        const std::optional<std::string> ligature = previous ? ligatureFormed(of, *previous) : std::nullopt;
        const std::string* joinedSound = ligature ? soundOf(*ligature) : nullptr;
        // When the joined sound equals the two sounds in a row, plain insertion already gives it.
        // Only a different sound, such as "z" for "x" followed by "y", needs the earlier one
        // replaced.
        if (previousSound != nullptr && joinedSound != nullptr && *joinedSound != *previousSound + *sound) {
            const std::optional<std::string> current = proxy.documentContextBeforeInput();
            // Removes all but one cluster of the previous sound; the replacement takes the last.
            deleteClusters(proxy, text::graphemeCount(*previousSound) - 1);
            proxy.replaceCharacterBeforeInput(*joinedSound);
            recordFormation(current, proxy, *joinedSound, *previousSound, *sound);
            return;
        }
    }
    proxy.insertText(*sound);
    BackspaceUndo::resetState();
}

// Expands each ligature through first spellings until it meets itself again. With X spelled Y+A
// and Y spelled X+B, the walk from X opens Y, finds X among its parts and returns X.
std::optional<std::string> LigatureFormation::ligatureSpelledThroughItself(const std::optional<LigatureTable>& in) {
    const Components components = canonicalComponents(in.value_or(LigatureTable{}));
    // The map's order is the code-point order of the ligatures.
    for (const auto& [ligature, unused] : components) {
        std::set<std::string> visited;
        std::vector<std::string> pending{ligature};
        while (!pending.empty()) {
            const std::string character = std::move(pending.back());
            pending.pop_back();
            const auto spelled = components.find(character);
            if (spelled == components.end()) {
                continue;
            }
            const auto& [a, b] = spelled->second;
            // A character that is its own direct component is not expanded and does not count as a
            // loop.
            if (a == character || b == character) {
                continue;
            }
            if (a == ligature || b == ligature) {
                return ligature;
            }
            for (const std::string& part : {a, b}) {
                // Parts already seen are not queued again, so a loop that bypasses the starting
                // ligature still ends.
                if (visited.insert(part).second) {
                    pending.push_back(part);
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace velk
