// The user's own words on the desktop: the words taught to the system spell checker, read from its
// personal word lists, followed as other programs teach it, and learned or unlearned through it.
#pragma once

#include "Core/Suggestions/UserDictionary.hpp"
#include "Platform/Desktop/FolderWatch.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Server/LearnedWords.hpp"
#include "Server/SpellCheckerLearning.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velk {

class SpellCheckerUserDictionary final : public UserDictionary {
public:
    // The folder of the system spell checker's personal word lists.
    [[nodiscard]] static std::vector<std::filesystem::path> systemDirectories();

    SpellCheckerUserDictionary(std::vector<std::filesystem::path> directories,
                               std::unique_ptr<SpellCheckerLearning> spellChecker);
    SpellCheckerUserDictionary(const SpellCheckerUserDictionary&) = delete;
    SpellCheckerUserDictionary& operator=(const SpellCheckerUserDictionary&) = delete;
    ~SpellCheckerUserDictionary() override;

    // Starts a read; the words as they are now (the read's words come through the observer).
    Words refresh() override;
    // Learns the word in "en_GB"; it counts only once the spell checker took it.
    Words add(std::string_view word) override;
    // Unlearns, in every language that holds it, the form of the word held there.
    Words remove(std::string_view word) override;
    // The one observer; starts the first read and the folder watch.
    void observeChanges(std::function<void(const Words&)> observer) override;

private:
    void readFiles();
    void logUnreadableFiles(const std::map<std::string, std::string>& now) const;
    void adopt(LearnedWords read, int readAfter);
    void startWatching();

    std::vector<std::filesystem::path> directories_;
    std::unique_ptr<SpellCheckerLearning> spellChecker_;
    LearnedWords learned_;
    // Adds and removes so far: a read that started before one is stale.
    int edits_ = 0;
    // Read queue only.
    std::map<std::string, std::string> unreadableFiles_;
    std::function<void(const Words&)> onChange_;
    std::unique_ptr<FolderWatch> eventStream_;
    // Reads finishing after the end hold it weakly and drop their result.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    // Last, so that it finishes its reads while the rest still stands.
    SerialQueue readQueue_{"io.tarvo.Velk-Keys.spell-checker-words"};
};

}  // namespace velk
