// What the server learns of one client over time: whether it has caught up with the last key's text, and
// whether it honours the replacement range of an insertion. Texts and positions are in UTF-16 units.
#pragma once

#include "Platform/Foundation/MonotonicClock.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// One per input context, for as long as the context lives. Main thread only.
class ClientPace {
public:
    enum class RangeReplacement { unknown, works, ignored };

    // A key this long ago or longer counts as caught up with, whatever the client shows.
    static constexpr double timeLimit = 0.5;

    // Keys are timed in seconds on the clock.
    explicit ClientPace(Clock uptime = MonotonicClock::now);
    ClientPace(const ClientPace&) = delete;
    ClientPace& operator=(const ClientPace&) = delete;

    // The client's text before its caret and the caret, as read at the start of a key.
    void read(std::u16string_view textBeforeCaret, std::size_t caret);
    // A key deleted the text before the caret (or the selection) and inserted the other, by a replacement
    // range or, passed back, by the client itself.
    void edited(std::u16string_view deleting, std::u16string_view inserting, bool byRange);
    // A key went back to the client with no telling what it does to the text.
    void keyPassedBack();
    // The client gained or lost focus: the next read is current, and whether ranges work is asked again.
    // A client found to ignore ranges keeps that name.
    void beginSession();

    [[nodiscard]] RangeReplacement rangeReplacement() const { return rangeReplacement_; }
    // At the last read the client showed the last key's text (after a key passed back with no telling, all
    // that was typed since, away from where the caret stood before it), or the key was long enough ago.
    [[nodiscard]] bool isCurrent() const { return isCurrent_; }
    // At the last read the client was not current and its caret stood where it was before the last key.
    [[nodiscard]] bool isBehind() const { return isBehind_; }
    // Where the client's caret (its selection's start) is expected to be; the arithmetic of a client that
    // misreports can take it below zero.
    [[nodiscard]] std::ptrdiff_t caret() const { return caret_; }
    // The text the last key inserted; none when its effect was not predicted.
    [[nodiscard]] const std::optional<std::u16string>& typed() const { return typed_; }

private:
    // Where the caret would stand, and the text that would end just before it, if the client ignored
    // replacement ranges.
    struct Probe {
        std::ptrdiff_t caret;
        std::u16string text;
    };

    // Since a key whose effect was not predicted, the caret is not known: a read that comes too soon shows
    // the client as it was before that key, and its caret must not become the base of later predictions.
    struct Unsettled {
        // Where the caret stood before that key.
        std::ptrdiff_t caretBefore;
        // What the keys since then typed, and have not deleted, before the caret.
        std::u16string typedSince;
    };

    void keyPressed(std::optional<std::u16string> typing);
    [[nodiscard]] bool matches(std::u16string_view textBeforeCaret, std::ptrdiff_t caret) const;

    RangeReplacement rangeReplacement_ = RangeReplacement::unknown;
    bool isCurrent_ = false;
    bool isBehind_ = false;
    Clock uptime_;
    double lastKey_;
    std::ptrdiff_t caret_ = 0;
    std::optional<std::u16string> typed_;
    std::ptrdiff_t caretBeforeKey_ = 0;
    std::optional<Probe> ifRangesAreIgnored_;
    std::optional<Unsettled> unsettled_;
};

}  // namespace velk
