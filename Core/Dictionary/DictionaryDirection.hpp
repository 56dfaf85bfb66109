// The two directions of the bilingual dictionary: the names of their files, the keys of their entries and
// the form their queries are searched in.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velk {

class DictionaryDirection {
public:
    enum Case { englishToShavian, shavianToEnglish };
    // The script a direction's queries are typed in.
    enum class Script { latin, shavian };

    constexpr DictionaryDirection(Case value) : value_(value) {}  // NOLINT(google-explicit-constructor)

    static const std::array<DictionaryDirection, 2> allCases;

    [[nodiscard]] constexpr Case value() const { return value_; }
    // "englishToShavian" or "shavianToEnglish".
    [[nodiscard]] std::string_view rawValue() const;
    [[nodiscard]] static std::optional<DictionaryDirection> fromRawValue(std::string_view text);

    // The resource names (without extension) of the direction's files for a dialect code ("gb", "us"):
    // "dictionary-en-velk-gb-index", "…-model" and "…-offsets".
    [[nodiscard]] std::string indexResourceName(std::string_view dialect) const;
    [[nodiscard]] std::string modelResourceName(std::string_view dialect) const;
    [[nodiscard]] std::string modelOffsetsResourceName(std::string_view dialect) const;
    // "latn_" or "velk_": the start of every entry key of the direction.
    [[nodiscard]] std::string_view entryKeyPrefix() const;
    [[nodiscard]] Script queryScript() const;
    // The text with its apostrophes folded; English queries are lower-cased too, Shavian ones keep their
    // letters as typed.
    [[nodiscard]] std::string normalizedQuery(std::string_view text) const;

    // Shavian to English when any scalar of the text is a Shavian letter, else English to Shavian.
    [[nodiscard]] static DictionaryDirection detect(std::string_view text);
    // The direction and stem of an entry key "<prefix><stem>_<number>"; none for any other text.
    [[nodiscard]] static std::optional<std::pair<DictionaryDirection, std::string>> decodeEntryKey(
        std::string_view key);

    constexpr bool operator==(const DictionaryDirection&) const = default;

private:
    [[nodiscard]] std::string_view resourcePrefix() const;

    Case value_;
};

}  // namespace velk

template <>
struct std::hash<velk::DictionaryDirection> {
    std::size_t operator()(velk::DictionaryDirection direction) const noexcept {
        return std::hash<std::string_view>{}(direction.rawValue());
    }
};
