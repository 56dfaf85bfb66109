/*
 * Answers questions about one keyboard layer: where its keys are, which rows show under given
 * conditions, how wide they are, and what its letters mean for spelling correction. The name, rows
 * and configuration are set at construction, and the methods here only read them. Visibility is
 * worked out anew from the conditions passed in, so one model serves every keyboard size. Layout
 * data that breaks an assumption stops the program through fatal instead of yielding a partial
 * answer.
 */
#include "Core/Keys/KeyLayerModel.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/KeyboardSize.hpp"
#include "Core/Keys/KeyboardConditions.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"
#include "Wordmend/SpellingTuning.hpp"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

namespace velk {

namespace {

const Log& logger() {
    static const Log log("com.tessaline.velk-keys", "KeyLayerModel");
    return log;
}

// In the form of a list's text: "[10.0, 11.0]".
std::string describe(const std::vector<double>& widths) {
    std::ostringstream text;
    text << '[';
    for (std::size_t index = 0; index < widths.size(); ++index) {
        text << (index == 0 ? "" : ", ") << widths[index];
    }
    text << ']';
    return text.str();
}

std::string withoutSuppressor(const std::string& face) { return KeyBinding(face).glyph; }

bool isOneShavianLetter(const std::string& text) {
    // The count is tested first, so that front() is not called on an empty text.
    return text::graphemeCount(text) == 1 && ShavianCharacters::isShavianLetter(text::scalars(text).front());
}

// The letter a character key types at the tap, for telling its neighbours. A lone suppressor stands for
// itself.
std::string tapLetter(const KeyModel& key) {
    std::string letter = withoutSuppressor(key.output());
    if (letter.empty()) {
        letter = key.output();
    }
    // Neighbours are recorded letter by letter, so an output of several characters has no place in
    // the map and is treated as a layout error.
    if (text::graphemeCount(letter) != 1) {
        fatal("Character key '" + key.identifier() + "' has non-single-character output '" + key.output() + "'");
    }
    return letter;
}

// The rule runs one way, from what was typed to what was meant: a missed shift is corrected, but a
// shifted letter is not turned back into its unshifted one.
SpellingCorrectionRule shiftLayerRule(std::string source, std::string replacement) {
    return {.source = std::move(source),
            .replacement = std::move(replacement),
            .position = SpellingRulePosition::any,
            .symmetric = false,
            .kind = SpellingRuleKind::literal,
            .weight = SpellingTuning::shiftLayerEditWeight};
}

}  // namespace

KeyLayerModel::KeyLayerModel(std::string name, std::vector<KeyboardRow> rows, KeyboardConfig config)
    : name_(std::move(name)), rows_(std::move(rows)), config_(std::move(config)) {}

// Collects copies of the keys in row order, hidden ones included. Callers that take the first
// match depend on that order.
std::vector<KeyModel> KeyLayerModel::allKeys() const {
    std::vector<KeyModel> keys;
    for (const KeyboardRow& row : rows_) {
        keys.insert(keys.end(), row.keys().begin(), row.keys().end());
    }
    return keys;
}

std::optional<KeyModel> KeyLayerModel::key(std::string_view withIdentifier) const {
    const auto found = position(withIdentifier);
    if (!found) {
        return std::nullopt;
    }
    return rows_[found->row].keys()[found->index];
}

// The first match in row order wins if an identifier occurs twice. The result indexes all rows and
// keys, not just the visible ones.
std::optional<KeyLayerModel::Position> KeyLayerModel::position(std::string_view of) const {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const std::vector<KeyModel>& keys = rows_[row].keys();
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (keys[index].identifier() == of) {
                return Position{row, index};
            }
        }
    }
    return std::nullopt;
}

std::vector<KeyboardRow> KeyLayerModel::visibleRows(const KeyboardConditions& conditions) const {
    std::vector<KeyboardRow> visible;
    for (const KeyboardRow& row : rows_) {
        const bool hasVisibleKey =
            std::ranges::any_of(row.keys(), [&](const KeyModel& key) { return key.shouldShow(conditions); });
        // A row that is itself shown but has all its keys hidden is left out, so it does not count
        // towards the height basis either.
        if (row.shouldShow(conditions) && hasVisibleKey) {
            visible.push_back(row);
        }
    }
    return visible;
}

// Finds the width that the most visible rows share. Rows of 10, 10 and 11 units give 10; rows of
// 10, 10, 11 and 11 tie and give 11. Widths are grouped by exact equality, so two that differ only
// by rounding count as different.
double KeyLayerModel::heightBasisWidthUnits(const KeyboardConditions& conditions) const {
    std::map<double, int> rowsOfWidth;
    for (const KeyboardRow& row : visibleRows(conditions)) {
        ++rowsOfWidth[row.widthUnits(conditions)];
    }
    // The fallback also counts shown rows whose keys are all hidden, and it stops the program if
    // there are none of those.
    if (rowsOfWidth.empty()) {
        return maxRowWidthUnits(conditions);
    }
    // Ascending widths, so the last of the most frequent is the larger on a tie.
    auto commonest = rowsOfWidth.begin();
    for (auto entry = rowsOfWidth.begin(); entry != rowsOfWidth.end(); ++entry) {
        if (entry->second >= commonest->second) {
            commonest = entry;
        }
    }
    return commonest->first;
}

double KeyLayerModel::maxRowWidthUnits(const KeyboardConditions& conditions) const {
    std::vector<double> widths;
    for (const KeyboardRow& row : rows_) {
        // Asks only whether the row is shown, unlike visibleRows, which also wants a visible key
        // in it.
        if (row.shouldShow(conditions)) {
            widths.push_back(row.widthUnits(conditions));
        }
    }
    return maxRowWidthUnits(widths);
}

// Adds up every key whether or not it would show, so keys that replace one another under different
// conditions all count towards their row's width.
double KeyLayerModel::maxRowWidthUnits() const {
    std::vector<double> widths;
    for (const KeyboardRow& row : rows_) {
        double width = 0;
        for (const KeyModel& key : row.keys()) {
            width += key.width();
        }
        widths.push_back(width);
    }
    return maxRowWidthUnits(widths);
}

double KeyLayerModel::maxRowWidthUnits(const std::vector<double>& widths) const {
    // An empty list has no largest element to dereference below. The layer's name is logged first,
    // because the fatal message does not carry it.
    if (widths.empty()) {
        logger().error("ERROR: KeyLayerModel '" + name_ + "' has no visible rows or all rows have 0 width");
        logger().error("Row widths: " + describe(widths));
        fatal("KeyLayerModel has no visible rows - this indicates a programming error in layout loading");
    }
    return *std::ranges::max_element(widths);
}

// Names the layer that Caps Lock switches to, or nothing when the condition is off or the layer
// has no such key. The search covers hidden keys too, since it goes through allKeys.
std::optional<std::string> KeyLayerModel::capsLockTarget(const KeyboardConditions& conditions) const {
    if (!conditions.isActive(KeyboardConditions::capsLockSwitchesScript)) {
        return std::nullopt;
    }
    const std::vector<KeyModel> keys = allKeys();
    if (std::ranges::none_of(keys, [](const KeyModel& key) { return key.identifier() == "capslock"; })) {
        return std::nullopt;
    }
    // The first key that gives way under this condition and leads to another layer supplies the
    // target. A layer with a Caps Lock key but no such counterpart is a layout error.
    for (const KeyModel& key : keys) {
        if (key.unless() == KeyboardConditions::capsLockSwitchesScript && key.switchToLayer()) {
            return key.switchToLayer();
        }
    }
    fatal(name_ + " has no key for Caps Lock to take the place of");
}

// Links each letter with those beside it in its row, in both directions: a row of a, b, c gives a
// the neighbour b, and b both a and c. The links of all sizes are merged, so two letters adjacent
// on just one size still count as neighbours.
CharacterNeighbors KeyLayerModel::horizontalNeighborMap() const {
    CharacterNeighbors neighbors;
    for (const KeyboardSize size : allKeyboardSizes) {
        // Fresh conditions for each size, so that exactly one size is active at a time.
        KeyboardConditions conditions;
        conditions.set(std::string(rawValue(size)), true);
        for (const KeyboardRow& row : visibleRows(conditions)) {
            std::vector<std::string> letters;
            for (const KeyModel& key : row.visibleKeys(conditions)) {
                // Other keys are skipped without breaking the chain, so the letters on either side
                // of one become neighbours.
                if (key.keyType() == KeyType::character) {
                    letters.push_back(tapLetter(key));
                }
            }
            for (std::size_t index = 1; index < letters.size(); ++index) {
                const std::string& left = letters[index - 1];
                const std::string& right = letters[index];
                // Keeps a letter that appears twice in succession from becoming its own neighbour.
                if (left != right) {
                    neighbors[left].insert(right);
                    neighbors[right].insert(left);
                }
            }
        }
    }
    return neighbors;
}

// Builds the corrections for a forgotten shift in two passes, first letter for letter and then for
// ligatures that contain a shifted letter.
std::vector<SpellingCorrectionRule> KeyLayerModel::shiftLayerRules(const LigatureTable& ligatures) const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const KeyModel& key : allKeys()) {
        if (key.keyType() != KeyType::character || !key.shiftedOutput()) {
            continue;
        }
        std::string tap = withoutSuppressor(key.output());
        std::string shifted = withoutSuppressor(*key.shiftedOutput());
        // Keys whose two faces match once the suppressor is gone, or whose faces are not single
        // Shavian letters, yield no rule.
        if (tap != shifted && isOneShavianLetter(tap) && isOneShavianLetter(shifted)) {
            pairs.emplace_back(std::move(tap), std::move(shifted));
        }
    }
    std::vector<SpellingCorrectionRule> rules;
    rules.reserve(pairs.size());
    for (const auto& [tap, shifted] : pairs) {
        rules.push_back(shiftLayerRule(tap, shifted));
    }
    // If a key types t and shifted s, and ligature L is spelled s then x, the rule turns t x into
    // L; spelled x then s, it turns x t into L. A spelling of s twice gives two rules, each with
    // one s replaced, and none for t twice.
    for (const auto& [tap, shifted] : pairs) {
        for (const auto& [ligature, spellings] : ligatures) {
            for (const std::vector<std::string>& spelling : spellings) {
                // Checked before both elements are indexed below.
                if (spelling.size() != 2) {
                    fatal("Ligature '" + ligature + "' has a spelling that is not a pair");
                }
                if (spelling[0] == shifted) {
                    rules.push_back(shiftLayerRule(tap + spelling[1], ligature));
                }
                if (spelling[1] == shifted) {
                    rules.push_back(shiftLayerRule(spelling[0] + tap, ligature));
                }
            }
        }
    }
    return rules;
}

}  // namespace velk
