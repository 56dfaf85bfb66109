// How one trie character is spelled along a trace.
#pragma once

#include "Wordmend/SpellingTrace.hpp"

#include <string_view>
#include <utility>
#include <variant>

namespace velk {

template <class Letter>
struct TracedLetter {
    // A character the trace cannot spell.
    struct Unread {
        bool operator==(const Unread&) const = default;
    };
    // A mark the walk may pass without moving along the trace.
    struct Separator {
        bool operator==(const Separator&) const = default;
    };

    std::variant<Unread, Separator, Letter> form;

    [[nodiscard]] static TracedLetter unread() { return {Unread{}}; }
    [[nodiscard]] static TracedLetter separator() { return {Separator{}}; }
    [[nodiscard]] static TracedLetter letter(Letter letter) { return {std::move(letter)}; }

    [[nodiscard]] bool isSeparator() const { return std::holds_alternative<Separator>(form); }
    [[nodiscard]] const Letter* spelled() const { return std::get_if<Letter>(&form); }

    // ASCII white space is unread, the apostrophe and the hyphen are separators, and every other
    // character, ASCII or not, is read by the trace.
    template <SpellingTrace Trace>
    requires std::same_as<typename Trace::Letter, Letter>
    [[nodiscard]] static TracedLetter of(std::string_view character, const Trace& trace) {
        if (character.size() == 1) {
            switch (character.front()) {
                case ' ':
                case '\t':
                case '\n':
                case '\v':
                case '\f':
                case '\r':
                    return unread();
                case '\'':
                case '-':
                    return separator();
                default:
                    break;
            }
        }
        return letter(trace.letter(character));
    }
};

}  // namespace velk
