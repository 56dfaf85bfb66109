/*
 * Holds everything that differs between the two dictionary directions, chosen by the single stored
 * case: file names, entry key prefixes, query script and query normalisation. Two functions work
 * the other way and find a direction, detect from the letters of a text and decodeEntryKey from
 * the prefix of a key. The prefixes and the normal form have to agree with the data files, because
 * index words are compared byte for byte.
 */
#include "Core/Dictionary/DictionaryDirection.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteTrie.hpp"

#include <algorithm>

namespace velk {
namespace {

constexpr char32_t firstShavianLetter = U'\U00010450';
constexpr char32_t lastShavianLetter = U'\U0001047F';

}  // namespace

// The constructor is constexpr, so this array is constant-initialised and can be used by other
// static initialisers.
const std::array<DictionaryDirection, 2> DictionaryDirection::allCases = {DictionaryDirection::englishToShavian,
                                                                          DictionaryDirection::shavianToEnglish};

// fromRawValue compares against these texts and std::hash is computed from them, so a change here
// carries over to both.
std::string_view DictionaryDirection::rawValue() const {
    switch (value_) {
        case englishToShavian:
            return "englishToShavian";
        case shavianToEnglish:
            return "shavianToEnglish";
    }
    fatal("DictionaryDirection holds no case");
}

std::optional<DictionaryDirection> DictionaryDirection::fromRawValue(std::string_view text) {
    for (const DictionaryDirection direction : allCases) {
        if (direction.rawValue() == text) {
            return direction;
        }
    }
    return std::nullopt;
}

std::string_view DictionaryDirection::resourcePrefix() const {
    return value_ == englishToShavian ? "dictionary-en-velk-" : "dictionary-velk-en-";
}

std::string DictionaryDirection::indexResourceName(std::string_view dialect) const {
    return std::string(resourcePrefix()) + std::string(dialect) + "-index";
}

std::string DictionaryDirection::modelResourceName(std::string_view dialect) const {
    return std::string(resourcePrefix()) + std::string(dialect) + "-model";
}

// Replaces only the ending, so "dictionary-en-velk-gb-model" becomes
// "dictionary-en-velk-gb-offsets" whatever the dialect code contains.
std::string DictionaryDirection::modelOffsetsResourceName(std::string_view dialect) const {
    std::string name = modelResourceName(dialect);
    constexpr std::string_view model = "model";
    return name.replace(name.size() - model.size(), model.size(), "offsets");
}

std::string_view DictionaryDirection::entryKeyPrefix() const { return value_ == englishToShavian ? "latn_" : "velk_"; }

DictionaryDirection::Script DictionaryDirection::queryScript() const {
    return value_ == englishToShavian ? Script::latin : Script::shavian;
}

std::string DictionaryDirection::normalizedQuery(std::string_view text) const {
    // Search normalises every word it ranks, and nearly all of them are plain ASCII: no apostrophe to fold,
    // and lower-casing is byte by byte.
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        std::string normal(text);
        if (value_ == englishToShavian) {
            std::ranges::transform(normal, normal.begin(), [](char byte) {
                return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
            });
        }
        return normal;
    }
    std::string folded = AutocompleteTrie::foldingApostrophes(text);
    return value_ == englishToShavian ? text::lowercased(folded) : folded;
}

DictionaryDirection DictionaryDirection::detect(std::string_view text) {
    for (const char32_t scalar : text::scalars(text)) {
        // One Shavian letter anywhere decides the direction, even among Latin ones; an empty text
        // falls through to English.
        if (scalar >= firstShavianLetter && scalar <= lastShavianLetter) {
            return shavianToEnglish;
        }
    }
    return englishToShavian;
}

std::optional<std::pair<DictionaryDirection, std::string>> DictionaryDirection::decodeEntryKey(std::string_view key) {
    for (const DictionaryDirection direction : allCases) {
        // The prefixes differ in their first letter, so at most one matches, and a fault found
        // after that ends the search.
        if (!key.starts_with(direction.entryKeyPrefix())) {
            continue;
        }
        const std::string_view rest = key.substr(direction.entryKeyPrefix().size());
        // The last underscore separates the number, so a stem may contain underscores:
        // "latn_ice_cream_2" gives the stem "ice_cream". An empty stem ("latn__2") or an empty
        // number ("latn_ice_") is refused.
        const std::size_t separator = rest.rfind('_');
        if (separator == std::string_view::npos || separator == 0 || separator + 1 == rest.size()) {
            return std::nullopt;
        }
        for (const std::string& character : text::graphemes(rest.substr(separator + 1))) {
            // Only the first scalar of each character is tested, so a combining mark after a digit
            // does not make the key invalid.
            if (!text::isNumber(text::scalars(character).front())) {
                return std::nullopt;
            }
        }
        return std::pair{direction, std::string(rest.substr(0, separator))};
    }
    return std::nullopt;
}

}  // namespace velk
