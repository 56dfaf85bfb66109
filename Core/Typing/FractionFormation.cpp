#include "Core/Typing/FractionFormation.hpp"

#include "Core/Settings/SettingsProvider.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <array>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace velk {

namespace {

// Indexed by the digit's value.
constexpr std::array<std::string_view, 10> superscripts{"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
constexpr std::array<std::string_view, 10> subscripts{"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                                      "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};

using Inverse = std::map<std::string, char, std::less<>>;

Inverse inverse(const std::array<std::string_view, 10>& table) {
    Inverse digits;
    for (std::size_t value = 0; value < table.size(); ++value) {
        digits.emplace(table[value], static_cast<char>('0' + value));
    }
    return digits;
}

const Inverse& superscriptDigits() {
    static const Inverse digits = inverse(superscripts);
    return digits;
}

const Inverse& subscriptDigits() {
    static const Inverse digits = inverse(subscripts);
    return digits;
}

// Two runs of digits joined by "/" at the very end, the first not preceded by a digit or a slash.
const icu::RegexPattern& fractionPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError{};
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(icu::UnicodeString(u"(?<![/\\d])(\\d+)/(\\d+)$"), 0, parseError, status));
        if (U_FAILURE(status) || !compiled) {
            fatal(std::string("The fraction pattern does not compile: ") + u_errorName(status));
        }
        return compiled;
    }();
    return *pattern;
}

// The digits mapped through the table, or none when one has no entry there: a digit of another script
// must stay in the text rather than vanish from the fraction.
std::optional<std::string> mapped(std::string_view digits, const std::array<std::string_view, 10>& table) {
    std::string result;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        result += table[static_cast<std::size_t>(digit - '0')];
    }
    return result;
}

bool hasSelection(const TextInputContext& proxy) {
    const std::optional<std::string> selected = proxy.selectedText();
    return selected && !selected->empty();
}

std::shared_ptr<SettingsProvider>& settings() {
    static std::shared_ptr<SettingsProvider> provider;
    return provider;
}

bool autoFormFractions() { return settings() ? settings()->autoFormFractions() : UserSettings::autoFormFractions(); }

// The trailing run of numbers and slashes with the one character before it, for the look-behind.
std::string searchRegion(std::string_view text) {
    const std::vector<std::string> characters = text::graphemes(text);
    std::size_t start = characters.size();
    while (start > 0) {
        const std::string& character = characters[start - 1];
        if (character != "/" && !text::isNumber(text::scalars(character).front())) {
            break;
        }
        --start;
    }
    if (start > 0) {
        --start;
    }
    std::string region;
    for (std::size_t index = start; index < characters.size(); ++index) {
        region += characters[index];
    }
    return region;
}

struct FractionMatch {
    std::string numerator;
    std::string denominator;
};

std::optional<FractionMatch> matchFraction(std::string_view region) {
    const std::u16string units = text::utf16(region);
    const icu::UnicodeString subject(false, units.data(), static_cast<int32_t>(units.size()));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(fractionPattern().matcher(subject, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) {
        return std::nullopt;
    }
    const auto group = [&](int32_t index) {
        const int32_t start = matcher->start(index, status);
        const int32_t end = matcher->end(index, status);
        return text::fromUTF16(std::u16string_view(units).substr(start, end - start));
    };
    FractionMatch match{group(1), group(2)};
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return match;
}

struct FormedFraction {
    std::string text;
    std::string numerator;
    std::string denominator;
};

// Collects the digits of the trailing characters found in the table, walking back from `end`.
std::string digitsEndingAt(const std::vector<std::string>& characters, std::size_t& end, const Inverse& table) {
    std::string digits;
    while (end > 0) {
        const auto found = table.find(characters[end - 1]);
        if (found == table.end()) {
            break;
        }
        digits.insert(digits.begin(), found->second);
        --end;
    }
    return digits;
}

std::optional<FormedFraction> formedFractionEnding(std::string_view text) {
    const std::vector<std::string> characters = text::graphemes(text);
    std::size_t start = characters.size();
    const std::string denominator = digitsEndingAt(characters, start, subscriptDigits());
    if (denominator.empty() || start == 0 || characters[start - 1] != FractionFormation::fractionSlash) {
        return std::nullopt;
    }
    --start;
    const std::string numerator = digitsEndingAt(characters, start, superscriptDigits());
    if (numerator.empty()) {
        return std::nullopt;
    }
    std::string formed;
    for (std::size_t index = start; index < characters.size(); ++index) {
        formed += characters[index];
    }
    return FormedFraction{std::move(formed), numerator, denominator};
}

}  // namespace

void FractionFormation::configureSettings(std::shared_ptr<SettingsProvider> provider) {
    settings() = std::move(provider);
}

std::optional<std::string> FractionFormation::tryFormFraction(TextInputContext& proxy, std::string_view beforeChar) {
    if (!autoFormFractions() || beforeChar == "/") {
        return std::nullopt;
    }
    // With a selection the first deletion would take the selection instead of a digit.
    if (hasSelection(proxy)) {
        return std::nullopt;
    }
    const std::optional<std::string> before = proxy.documentContextBeforeInput();
    if (!before) {
        return std::nullopt;
    }
    const std::optional<FractionMatch> match = matchFraction(searchRegion(*before));
    if (!match) {
        return std::nullopt;
    }
    const std::optional<std::string> numerator = mapped(match->numerator, superscripts);
    const std::optional<std::string> denominator = mapped(match->denominator, subscripts);
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    // Each deletion takes one cluster: refuse a match whose first digit shares a cluster with the
    // character before it, which the deletions would take with it.
    const std::size_t deletions = match->numerator.size() + match->denominator.size() + 1;
    if (text::lastGraphemes(*before, deletions) != match->numerator + "/" + match->denominator) {
        return std::nullopt;
    }
    const std::string fraction = *numerator + std::string(fractionSlash) + *denominator;
    for (std::size_t i = 0; i < deletions; ++i) {
        proxy.deleteBackward();
    }
    proxy.insertText(fraction);
    return fraction;
}

bool FractionFormation::handleBackspace(TextInputContext& proxy, const std::function<void()>& performDelete) {
    // With a selection the backspace is the selection's deletion, whatever stands before it.
    const std::optional<std::string> before = hasSelection(proxy) ? std::nullopt : proxy.documentContextBeforeInput();
    const std::optional<FormedFraction> formed = before ? formedFractionEnding(*before) : std::nullopt;
    if (!formed) {
        performDelete();
        return false;
    }
    const std::size_t clusters = text::graphemeCount(formed->text);
    for (std::size_t i = 0; i < clusters; ++i) {
        proxy.deleteBackward();
    }
    proxy.insertText(formed->numerator + "/" + formed->denominator);
    return true;
}

}  // namespace velk
