// What the keys edit and whom they tell about their edits: the keyboard library never holds the client's
// text itself, only asks its host for it anew for each use.
#pragma once

#include "Core/Suggestions/AppliedCorrection.hpp"
#include "Core/Suggestions/CaretWord.hpp"
#include "Core/Typing/TextInputContext.hpp"

#include <optional>

namespace velk {

class TypingHost {
public:
    TypingHost() = default;
    TypingHost(const TypingHost&) = delete;
    TypingHost& operator=(const TypingHost&) = delete;
    virtual ~TypingHost() = default;

    // The text the keys edit, valid for the key being handled.
    [[nodiscard]] virtual TextInputContext& document() = 0;
    // Whether the host grants the rights that key clicks need.
    [[nodiscard]] virtual bool hasFullAccess() const = 0;
    // The word at the caret, if any.
    [[nodiscard]] virtual std::optional<CaretWord> currentCaretWord() = 0;
    // Whether automatic correction is allowed at this caret.
    [[nodiscard]] virtual bool mayCorrectWord() const = 0;
    // A correction was just applied; most hosts have nothing to do with it.
    virtual void wordWasCorrected(const AppliedCorrection& correction) { static_cast<void>(correction); }
    // The text changed: refresh the suggestions.
    virtual void triggerAutocompleteUpdate() = 0;
    // A character was typed.
    virtual void characterWasInserted() = 0;
    // Re-evaluate the automatic shift after an edit.
    virtual void checkAutoShift() = 0;
    // The globe key was pressed.
    virtual void advanceToNextInputMode() = 0;
    // The dismiss key was pressed.
    virtual void hideKeyboard() = 0;
};

}  // namespace velk
