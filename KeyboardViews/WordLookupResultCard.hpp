// The word-lookup card with a word's dictionary entries: loading, then the entries, "Not in dictionary" or
// "Dictionary unavailable", with a close button over its top trailing corner.
#pragma once

#include "Keyboard/WordLookupResultLoad.hpp"
#include "KeyboardViews/WordLookupCardFrame.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <functional>
#include <memory>
#include <string>

class QVBoxLayout;
class QToolButton;

namespace velk {

class WordLookupResultCard : public WordLookupCardFrame {
    Q_OBJECT

public:
    // Without a way to run in the background given, each load runs on a thread of its own.
    WordLookupResultCard(std::string word, WordLookupResultLoad::Lookup dictionary,
                         WordLookupResultLoad::Background runInBackground, std::function<void()> onClose,
                         ViewEnvironment environment, QWidget* parent = nullptr);

    [[nodiscard]] const std::string& word() const { return word_; }
    // Looks the new word up again from loading; the same word keeps what is shown.
    void setWord(std::string word);
    [[nodiscard]] const WordLookupResultLoad::State& state() const { return load_->state(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState(const WordLookupResultLoad::State& state);
    void placeCloseButton();

    std::string word_;
    std::function<void()> onClose_;
    std::unique_ptr<WordLookupResultLoad> load_;
    QVBoxLayout* stack_;
    QWidget* content_ = nullptr;
    QToolButton* close_;
    Subscription stateChanges_;
};

}  // namespace velk
