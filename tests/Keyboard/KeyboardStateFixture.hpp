// A keyboard state over a built-in layout with recording providers, timed by a main queue the test drives.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Suggestions/UserDictionary.hpp"
#include "Keyboard/KeyboardAutocompleteProvider.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/KeyboardWordProviders.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk::testing {

// A provider that records what it is asked, as "<script> <call>", reads each user word it was told of as
// itself and hands over the trie a test gives it.
class RecordingAutocompleteProvider final : public KeyboardAutocompleteProvider {
public:
    RecordingAutocompleteProvider(std::string script, std::vector<std::string>& calls)
        : script_(std::move(script)), calls_(calls) {}

    void initialize() override { calls_.push_back(script_ + " initialize"); }
    std::vector<AutocompleteSuggestion> autocompleteSuggestions(std::string_view, KeyboardType) override { return {}; }
    std::optional<CaretWord> caretWord(std::string_view, KeyboardType) override { return std::nullopt; }
    void updateLayout(const LayoutCorrectionData&) override { calls_.push_back(script_ + " update layout"); }
    void reloadDictionary(std::string_view named) override {
        calls_.push_back(script_ + " reload " + std::string(named));
    }
    void updateUserWords(const std::set<std::string>& words) override {
        calls_.push_back(script_ + " user words " + std::to_string(words.size()));
        userWords = words;
    }
    std::optional<std::string> userWord(std::string_view readAs) const override {
        const auto found = userWords.find(std::string(readAs));
        return found == userWords.end() ? std::nullopt : std::optional(*found);
    }
    // Not locked: a test reads the record only once the lookup that asked has landed on the main queue.
    std::shared_ptr<const AutocompleteTrie> loadedTrie(std::string_view named) const override {
        calls_.push_back(script_ + " loaded trie " + std::string(named));
        return trie;
    }

    std::set<std::string> userWords;
    std::shared_ptr<const AutocompleteTrie> trie;

private:
    std::string script_;
    std::vector<std::string>& calls_;
};

// The user's words in memory; a change made elsewhere reaches the observer when the test makes one.
class InMemoryUserDictionary final : public UserDictionary {
public:
    Words refresh() override { return words; }
    Words add(std::string_view word) override {
        words.emplace(word);
        return words;
    }
    Words remove(std::string_view word) override {
        words.erase(std::string(word));
        return words;
    }
    void observeChanges(std::function<void(const Words&)> observer) override {
        ++observersRegistered;
        observer_ = std::move(observer);
    }

    void changeElsewhere(Words changed) {
        words = std::move(changed);
        if (observer_) {
            observer_(words);
        }
    }

    Words words;
    int observersRegistered = 0;

private:
    std::function<void(const Words&)> observer_;
};

class KeyboardStateFixture {
public:
    explicit KeyboardStateFixture(UserSettings::KeyboardLayout layout = UserSettings::KeyboardLayout::igc)
        : defaults(folder.path() / "defaults.json"),
          library(folder.path() / "Layouts", defaults),
          shavian(std::make_shared<RecordingAutocompleteProvider>("Shavian", calls)),
          latin(std::make_shared<RecordingAutocompleteProvider>("Latin", calls)),
          state(
              selected(layout), userDictionary, KeyboardWordProviders(shavian, latin), [this] { return queue.now(); },
              Timer::scheduled) {}

    [[nodiscard]] SelectedShavianLayout selected(UserSettings::KeyboardLayout layout) const {
        return SelectedShavianLayout::load(LayoutChoice::template_(layout), nullptr, library,
                                           std::make_shared<SilentLogger>());
    }

    MainQueueDriver queue;
    TemporaryDirectory folder;
    UserDefaults defaults;
    CustomLayoutLibrary library;
    std::vector<std::string> calls;
    std::shared_ptr<InMemoryUserDictionary> userDictionary = std::make_shared<InMemoryUserDictionary>();
    std::shared_ptr<RecordingAutocompleteProvider> shavian;
    std::shared_ptr<RecordingAutocompleteProvider> latin;
    KeyboardState state;
};

}  // namespace velk::testing
