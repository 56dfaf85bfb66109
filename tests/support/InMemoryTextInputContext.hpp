// A text field in memory for tests: text before the caret, an optional selection and text after it,
// edited the way a client's field edits them, with a log of every call the behaviours made.
#pragma once

#include "Core/Typing/TextInputContext.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class InMemoryTextInputContext : public TextInputContext {
public:
    struct Edit {
        enum class Kind { insertText, deleteBackward, adjustTextPosition, replaceCharacterBeforeInput };
        Kind kind;
        std::string text;           // the inserted or replacing text
        std::ptrdiff_t offset = 0;  // the caret movement
        bool operator==(const Edit&) const = default;
    };

    explicit InMemoryTextInputContext(std::string before = {}, std::string after = {},
                                      KeyboardType type = KeyboardType::defaultType);

    // Puts the caret (and the selection, when `selected` is not empty) into a new text, as a user would.
    void setText(std::string before, std::string selected = {}, std::string after = {});
    // A client that reports no text: documentContextBeforeInput and documentContextAfterInput give nullopt.
    void setReportsText(bool reports);
    void setKeyboardType(KeyboardType type);

    [[nodiscard]] const std::string& before() const;
    [[nodiscard]] const std::string& selected() const;
    [[nodiscard]] const std::string& after() const;
    // The whole document: before, selection, after.
    [[nodiscard]] std::string text() const;

    [[nodiscard]] const std::vector<Edit>& edits() const;
    [[nodiscard]] std::size_t count(Edit::Kind kind) const;
    void clearEdits();

    [[nodiscard]] std::optional<std::string> documentContextBeforeInput() const override;
    [[nodiscard]] std::optional<std::string> documentContextAfterInput() const override;
    [[nodiscard]] std::optional<std::string> selectedText() const override;
    [[nodiscard]] KeyboardType keyboardType() const override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    // Throws std::out_of_range when the offset would put the caret inside a surrogate pair: a fault in the
    // caller's unit count that a real field would turn into broken text.
    void adjustTextPosition(std::ptrdiff_t byCharacterOffset) override;
    void replaceCharacterBeforeInput(std::string_view text) override;

private:
    void erase();
    void insert(std::string_view text);

    std::string before_;
    std::string selected_;
    std::string after_;
    KeyboardType type_;
    bool reportsText_ = true;
    std::vector<Edit> edits_;
};

}  // namespace velk
