// A word-lookup card that asks one thing about a word with two buttons: whether to add a typed word to the
// user's dictionary, or whether to remove one of the user's own words.
#pragma once

#include "KeyboardViews/WordLookupCardFrame.hpp"

#include <functional>
#include <memory>
#include <string>

class QPushButton;

namespace velk {

class WordLookupPromptCard : public WordLookupCardFrame {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    // "Add" runs onAdd, "Cancel" onCancel.
    [[nodiscard]] static std::unique_ptr<WordLookupPromptCard> addToDictionary(const std::string& word, Action onAdd,
                                                                               Action onCancel,
                                                                               ViewEnvironment environment);
    // "Remove" runs onRemove, "Close" onClose.
    [[nodiscard]] static std::unique_ptr<WordLookupPromptCard> userWord(const std::string& word, Action onRemove,
                                                                        Action onClose, ViewEnvironment environment);

private:
    enum class Emphasis { plain, prominent, destructive };
    struct Choice {
        QString title;
        Emphasis emphasis;
        Action action;
    };

    WordLookupPromptCard(ViewEnvironment environment, const QString& name);
    void build(const QString& question, const QFont& questionFont, const QString& note, Choice first, Choice second);
    QPushButton* button(Choice choice);
};

}  // namespace velk
