#include "Core/Definitions/LetterIPA.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <cstddef>

namespace velk {

namespace {

constexpr std::string_view variant = "\uFE00";

struct Inverse {
    LetterIPA::Table letterOfSound;
    std::size_t longestSound = 0;  // in grapheme clusters
};

const Inverse& inverse() {
    static const Inverse table = [] {
        Inverse built;
        for (const auto& [letter, sound] : LetterIPA::sounds()) {
            built.letterOfSound.emplace(sound, letter);
            built.longestSound = std::max(built.longestSound, text::graphemeCount(sound));
        }
        return built;
    }();
    return table;
}

}  // namespace

const LetterIPA::Table& LetterIPA::sounds() {
    static const Table table = [] {
        Table built{
            {"\U00010450", "p"},   {"\U0001045A", "b"},      {"\U00010451", "t"},   {"\U0001045B", "d"},
            {"\U00010452", "k"},   {"\U0001045C", "\u0261"}, {"\U00010453", "f"},   {"\U0001045D", "v"},
            {"\U00010454", "θ"},   {"\U0001045E", "ð"},      {"\U00010455", "s"},   {"\U0001045F", "z"},
            {"\U00010456", "ʃ"},   {"\U00010460", "ʒ"},      {"\U00010457", "tʃ"},  {"\U00010461", "dʒ"},
            {"\U00010458", "j"},   {"\U00010462", "w"},      {"\U00010459", "ŋ"},   {"\U00010463", "h"},
            {"\U00010464", "l"},   {"\U0001046E", "r"},      {"\U00010465", "m"},   {"\U0001046F", "n"},
            {"\U00010466", "ɪ"},   {"\U00010470", "iː"},     {"\U00010467", "e"},   {"\U00010471", "eɪ"},
            {"\U00010468", "æ"},   {"\U00010472", "aɪ"},     {"\U00010469", "ə"},   {"\U00010473", "ʌ"},
            {"\U0001046A", "ɒ"},   {"\U00010474", "əʊ"},     {"\U0001046B", "ʊ"},   {"\U00010475", "uː"},
            {"\U0001046C", "aʊ"},  {"\U00010476", "ɔɪ"},     {"\U0001046D", "ɑː"},  {"\U00010477", "ɔː"},
            {"\U00010478", "ɑːr"}, {"\U00010479", "ɔːr"},    {"\U0001047A", "eər"}, {"\U0001047B", "ɜːr"},
            {"\U0001047C", "ər"},  {"\U0001047D", "ɪər"},    {"\U0001047E", "ɪə"},  {"\U0001047F", "juː"},
        };
        const std::pair<std::string_view, std::string_view> variants[] = {
            {"\U00010452", "x"}, {"\U0001045C", "ɣ"},  {"\U00010462", "ʍ"},
            {"\U00010464", "ɬ"}, {"\U0001047A", "eə"}, {"\U0001047B", "œ"},
        };
        for (const auto& [letter, sound] : variants) {
            built.emplace(std::string(letter) + std::string(variant), std::string(sound));
        }
        return built;
    }();
    return table;
}

const LetterIPA::Table& LetterIPA::related() {
    // Four to a row, as in the sounds table, so each row pairs the same letters.
    // clang-format off
    static const Table table{
        {"\U00010450", "ʙ"}, {"\U0001045A", "β"}, {"\U00010451", "ʈ"}, {"\U0001045B", "ɖ"},
        {"\U00010452", "x"}, {"\U0001045C", "ɣ"}, {"\U00010453", "ɸ"}, {"\U0001045D", "ʋ"},
        {"\U00010454", "ç"}, {"\U0001045E", "ɮ"}, {"\U00010455", "ʂ"}, {"\U0001045F", "ʐ"},
        {"\U00010456", "ɕ"}, {"\U00010460", "ʝ"}, {"\U00010457", "c"}, {"\U00010461", "ɟ"},
        {"\U00010458", "ɥ"}, {"\U00010462", "ʍ"}, {"\U00010459", "ɴ"}, {"\U00010463", "ɦ"},
        {"\U00010464", "ɬ"}, {"\U0001046E", "ʁ"}, {"\U00010465", "ɱ"}, {"\U0001046F", "ɲ"},
        {"\U00010466", "ɨ"}, {"\U00010470", "i"}, {"\U00010467", "ɛ"}, {"\U00010471", "ø"},
        {"\U00010468", "a"}, {"\U00010472", "ɐ"}, {"\U00010469", "ɘ"}, {"\U00010473", "ɞ"},
        {"\U0001046A", "ɑ"}, {"\U00010474", "o"}, {"\U0001046B", "ɯ"}, {"\U00010475", "u"},
        {"\U00010477", "ɔ"}, {"\U0001047F", "y"},
    };
    // clang-format on
    return table;
}

std::optional<std::string> LetterIPA::letter(std::string_view soundedAtEndOf) {
    const Inverse& table = inverse();
    for (std::size_t length = table.longestSound; length > 0; --length) {
        const auto found = table.letterOfSound.find(text::lastGraphemes(soundedAtEndOf, length));
        if (found != table.letterOfSound.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

}  // namespace velk
