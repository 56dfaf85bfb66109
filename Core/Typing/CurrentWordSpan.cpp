#include "Core/Typing/CurrentWordSpan.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <utility>

namespace velk {

namespace {

std::string lastScalars(std::string_view text, std::size_t n) {
    const std::u32string scalars = text::scalars(text);
    const std::size_t start = scalars.size() > n ? scalars.size() - n : 0;
    return text::utf8(std::u32string_view(scalars).substr(start));
}

}  // namespace

std::optional<CurrentWordSpan> CurrentWordSpan::locate(std::string_view before,
                                                       const WordCharacterTest& isWordCharacter) {
    const std::size_t n = ShavianCharacters::wordStartOffset(text::scalars(before), isWordCharacter);
    if (n == 0) {
        return std::nullopt;
    }
    return CurrentWordSpan{lastScalars(before, n), clusterCountOfLast(n, before)};
}

CurrentWordSpan CurrentWordSpan::atCaret(std::string_view before, const WordCharacterTest& isWordCharacter) {
    return locate(before, isWordCharacter).value_or(CurrentWordSpan{});
}

WordReplacement CurrentWordSpan::replacement(std::string text) const {
    return WordReplacement{clusterCount, std::move(text)};
}

std::size_t CurrentWordSpan::clusterCountOfLast(std::size_t n, std::string_view scalarsOf) {
    return text::graphemeCount(lastScalars(scalarsOf, n));
}

}  // namespace velk
