/*
 * Keeps the learned words in memory and brings them up to date from two sides. Adds and removes
 * change them at once, while file reads run on the read queue and hand their result to the main
 * queue, where adopt takes it or drops it. The edit count ties the two together: each read carries
 * the count from its start, and a differing count on arrival marks it stale.
 */
#include "Server/SpellCheckerUserDictionary.hpp"

#include "Platform/Desktop/SpellChecker.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/MainQueue.hpp"

#include <system_error>

namespace velk {

namespace {

const Log& log() {
    static const Log spellCheckerLog(logSubsystem, "SpellChecker");
    return spellCheckerLog;
}

const std::string learningLanguage = "en_GB";

}  // namespace

std::vector<std::filesystem::path> SpellCheckerUserDictionary::systemDirectories() {
    return {SpellChecker::personalWordListFolder()};
}

SpellCheckerUserDictionary::SpellCheckerUserDictionary(std::vector<std::filesystem::path> directories,
                                                       std::unique_ptr<SpellCheckerLearning> spellChecker)
    : directories_(std::move(directories)), spellChecker_(std::move(spellChecker)) {}

SpellCheckerUserDictionary::~SpellCheckerUserDictionary() = default;

UserDictionary::Words SpellCheckerUserDictionary::refresh() {
    readFiles();
    return learned_.words();
}

UserDictionary::Words SpellCheckerUserDictionary::add(std::string_view word) {
    if (spellChecker_->learn(word, learningLanguage)) {
        learned_.add(word, learningLanguage);
        // Counted only for a word that was taken, so a refused word leaves a read under way valid.
        ++edits_;
    }
    return learned_.words();
}

UserDictionary::Words SpellCheckerUserDictionary::remove(std::string_view word) {
    // Counts even when no language holds the word, so a read already under way is dropped either
    // way.
    ++edits_;
    // The lists are matched by the spell checker as written, so "colour" would not unlearn "Colour".
    for (const auto& [language, form] : learned_.remove(word)) spellChecker_->unlearn(form, language);
    return learned_.words();
}

void SpellCheckerUserDictionary::observeChanges(std::function<void(const Words&)> observer) {
    // A second observer would silently replace the first, so it ends the program instead.
    if (onChange_) fatal("SpellCheckerUserDictionary already has its observer");
    onChange_ = std::move(observer);
    readFiles();
    startWatching();
}

void SpellCheckerUserDictionary::readFiles() {
    readQueue_.async([this, readAfter = edits_, alive = std::weak_ptr(alive_)] {
        auto read = LearnedWords::read(directories_);
        // Must come before the new map is stored, since it compares the new failures with those of
        // the previous read.
        logUnreadableFiles(read.unreadableFiles);
        unreadableFiles_ = std::move(read.unreadableFiles);
        MainQueue::async([this, readAfter, alive, learned = std::move(read.learned)]() mutable {
            if (!alive.expired()) adopt(std::move(learned), readAfter);
        });
    });
}

void SpellCheckerUserDictionary::logUnreadableFiles(const std::map<std::string, std::string>& now) const {
    for (const auto& [path, error] : now) {
        const auto before = unreadableFiles_.find(path);
        // A file that keeps failing with the same message is logged once, not at every read; a
        // changed message is logged again.
        if (before == unreadableFiles_.end() || before->second != error) {
            log().error("Could not read the spell checker's words from " + path + ": " + error);
        }
    }
    for (const auto& [path, error] : unreadableFiles_) {
        if (!now.contains(path)) log().notice("Can read the spell checker's words from " + path + " again");
    }
}

void SpellCheckerUserDictionary::adopt(LearnedWords read, int readAfter) {
    // A read begun at count 3 that arrives at count 4 may lack the word just added, or still hold
    // the one just removed. An equal result stops here too, so the observer hears of real changes
    // only.
    if (edits_ != readAfter || read == learned_) return;
    learned_ = std::move(read);
    if (onChange_) onChange_(learned_.words());
}

void SpellCheckerUserDictionary::startWatching() {
    std::string folders;
    for (const auto& folder : directories_) {
        if (!folders.empty()) folders += ", ";
        folders += folder.string();
        // Enchant makes its folder only when it first learns a word; a watch needs it now.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    try {
        // A failed watch is logged and not fatal: the dictionary goes on without it, and refresh
        // still reads the lists.
        eventStream_ = std::make_unique<FolderWatch>(directories_, [this] { readFiles(); });
    } catch (const files::FileError&) {
        log().error("Could not watch " + folders + "; words taught elsewhere arrive only on refresh");
    } catch (const std::system_error&) {
        log().error("Could not start watching " + folders + "; words taught elsewhere arrive only on refresh");
    }
}

}  // namespace velk
