// A short-lived, buffered view of the client's text before the caret, through which the typing
// behaviours edit it: the client is read once, the key's edits are kept, and the key ends by sending
// them as one insertion over a range, by handing the key back to the client, or by forgetting them.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Server/TextClient.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// Made for one key (or one probe of the client) and closed by send, passBack or forgetEdits; a use after
// closing reads the client afresh. Positions are in UTF-16 units; characters are grapheme clusters.
// Main thread only.
class ClientTextContext final : public TextInputContext {
public:
    // Shows at most `length` UTF-16 units before the caret. Reads nothing yet.
    ClientTextContext(TextClient& client, std::size_t length);

    // The last `length` units before the caret with this key's edits; a surrogate pair cut at the front
    // shows as U+FFFD and no-break spaces as spaces. None while the client reports no text.
    [[nodiscard]] std::optional<std::string> documentContextBeforeInput() const override;
    // Never read: the context sees only what lies before the caret.
    [[nodiscard]] std::optional<std::string> documentContextAfterInput() const override;
    // The selection's first `length` units, until this key edits anything.
    [[nodiscard]] std::optional<std::string> selectedText() const override;
    [[nodiscard]] KeyboardType keyboardType() const override;
    // The client reports a selection that this key has not yet edited, whether or not it gives its text.
    [[nodiscard]] bool hasSelection() const override;
    void insertText(std::string_view text) override;
    // Takes back text this key inserted first; else deletes the selection, or the character before it.
    void deleteBackward() override;
    // Does nothing: the client's caret cannot be moved from here.
    void adjustTextPosition(std::ptrdiff_t byCharacterOffset) override;

    // Where the text before the caret, which must end with the given text, begins: the first character's
    // rectangle on the caret line. None with a selection.
    [[nodiscard]] std::optional<Rect> rectOfStart(std::string_view of);
    // The rectangle of the character before the caret on the caret line. None with a selection.
    [[nodiscard]] std::optional<Rect> rectBeforeCaret();

    // Sends the buffered edits as one insertion over a range and tells the pace. `beforeKeyPassedBack`:
    // the key goes back to the client next, so mere insertions go where the client's selection is now.
    // A lone deletion of text the client may not show, or deletions without a known selection, are
    // forgotten instead.
    void send(bool beforeKeyPassedBack);
    // The key goes back to the client, which performs it itself: nothing is sent, and the pace is told
    // what the client will do.
    void passBack();
    // Drops the buffered edits; the next use reads the client again.
    void forgetEdits();

    // The text of the last send; none when nothing was sent.
    [[nodiscard]] const std::optional<std::string>& typed() const { return typed_; }
    // False once the client failed to report its selection or text; it is not asked again.
    [[nodiscard]] bool reportsText() const { return reportsText_; }
    // Deletions that reached the client's text (not those that took back this key's insertions).
    [[nodiscard]] std::size_t deletions() const { return deletions_; }
    // What this key inserted, not yet sent.
    [[nodiscard]] std::string inserted() const;
    // Takes the text off the end of the buffered insertion when the insertion ends with it; true if so.
    // A Return or Tab passed back after the key engine's edits drops its own line break or tab this way,
    // since the client types the key itself, and leaves any other ending alone.
    bool dropInsertedEnding(std::string_view text);

private:
    void readOnce() const;
    void readFurtherBack() const;
    void moveLastKeptCharacterToDeleted();
    [[nodiscard]] bool takesUnknownText() const;
    [[nodiscard]] std::optional<Rect> onCaretLine(std::optional<Rect> character) const;

    TextClient& client_;
    std::size_t length_;
    std::optional<std::string> typed_;
    // The contract reads the client lazily, also from its const getters.
    mutable bool reportsText_ = true;
    mutable std::optional<TextClient::Range> selection_;
    // The client's units from start_ up to the selection, less what this key deleted from their end.
    mutable std::u16string kept_;
    mutable std::size_t start_ = 0;
    // The client gave nothing for text further back once; it is not asked again.
    mutable bool refusedFurtherBack_ = false;
    // What this key deleted before the selection, in document order.
    mutable std::u16string deleted_;
    std::u16string inserted_;
    std::size_t deletions_ = 0;
    // The first deletion removed only a non-empty selection.
    bool deletedOnlySelection_ = false;
};

}  // namespace velk
