// The ligatures of the active layout, and typing through them: a letter typed after another combines
// with it into their ligature, and two sounds whose letters form a ligature join into its sound.
#pragma once

#include "Wordmend/CharacterNeighbors.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class TextInputContext;
struct KeyBinding;

// A ligature (one character) and the component sequences that spell it, each a pair of one-character texts.
using LigatureTable = std::map<std::string, std::vector<std::vector<std::string>>>;

// Process-wide, main thread only. The character before the caret is always read from the text; nothing
// of the previous key is kept here.
class LigatureFormation {
public:
    LigatureFormation() = delete;

    // Installs the table (none is the empty table) and empties the backspace-undo stack, whose steps were
    // recorded under the old ligatures.
    static void configure(const std::optional<LigatureTable>& ligatures);

    [[nodiscard]] static const LigatureTable& installedLigatures();
    // Replaces the installed table alone; the pairs that form ligatures stay as configured.
    static void setInstalledLigatures(LigatureTable table);

    // For the installed table: every letter's ligatures reachable by typing on after it.
    [[nodiscard]] static const CharacterNeighbors& reachableLigatures();
    // The same for any table, leaving the installed state untouched.
    [[nodiscard]] static CharacterNeighbors reachableLigatures(const std::optional<LigatureTable>& ligatures);

    // The ligature that typing the binding after the character forms, if any.
    [[nodiscard]] static std::optional<std::string> ligatureFormed(const KeyBinding& typing,
                                                                   std::optional<std::string_view> after);
    // What typing the binding after the character produces: its ligature, nothing for the ligature-only
    // glyph, else the glyph.
    [[nodiscard]] static std::string textProduced(const KeyBinding& typing, std::optional<std::string_view> after);
    // The glyph and every ligature it can complete.
    [[nodiscard]] static std::vector<std::string> textsProducible(const KeyBinding& typing);

    // Types a glyph, forming a ligature with the character before the caret unless suppressed. A formed
    // ligature leaves an undo step for backspace; a plain insertion empties the undo stack. True only when
    // a ligature formed.
    static bool insertTextWithLigatureCheck(std::string_view text, TextInputContext& proxy, bool suppressingLigature);
    // Types the sound of a letter, joining it with the sound before the caret into their ligature's sound
    // where the joined sounds differ from it.
    static void insertSound(const KeyBinding& of, TextInputContext& proxy);

    // The first ligature, in code-point order, whose components expand back into itself.
    [[nodiscard]] static std::optional<std::string> ligatureSpelledThroughItself(
        const std::optional<LigatureTable>& in);
};

}  // namespace velk
