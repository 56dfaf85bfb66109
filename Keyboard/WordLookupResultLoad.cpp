/*
 * Runs a lookup in the background and publishes its outcome on the main thread. A job carries the
 * number of its request and the shared `Current` through the lookup and back to the main queue,
 * where the outcome counts if the owner still exists and the number is still the latest.
 */
#include "Keyboard/WordLookupResultLoad.hpp"

#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/MainQueue.hpp"

#include <exception>
#include <thread>
#include <utility>

namespace velk {

namespace {

const Log& wordLookupLog() {
    static const Log log(logSubsystem, "WordLookup");
    return log;
}

}  // namespace

WordLookupResultLoad::Lookup WordLookupResultLoad::lookingUpIn(
    std::shared_ptr<const OnDemandDictionaryLookup> dictionary) {
    return [dictionary = std::move(dictionary)](const std::string& word, DictionaryDirection direction) {
        return dictionary->entries(word, direction);
    };
}

WordLookupResultLoad::WordLookupResultLoad(Lookup lookup, Background runInBackground)
    : lookup_(std::move(lookup)),
      runInBackground_(std::move(runInBackground)),
      current_(std::make_shared<Current>(Current{this})) {}

// Jobs in flight hold `Current` themselves, so it outlives this object and shows them a null
// owner.
WordLookupResultLoad::~WordLookupResultLoad() { current_->owner = nullptr; }

void WordLookupResultLoad::runDetached(std::function<void()> work) { std::thread(std::move(work)).detach(); }

void WordLookupResultLoad::load(std::string word) {
    // Loading "cat" as 1 and then "dog" as 2 drops the outcome of "cat" whichever ends first,
    // since 2 != 1.
    const std::uint64_t generation = ++current_->generation;
    state_.set(Loading{});
    runInBackground_([current = current_, lookup = lookup_, word = std::move(word), generation] {
        // The outcome: the entries, or why the lookup failed.
        std::variant<Entries, std::string> outcome;
        // An exception that left a detached thread would end the program, so both kinds become
        // text to log.
        try {
            outcome = lookup(word, DictionaryDirection::detect(word));
        } catch (const std::exception& error) {
            outcome = std::string(error.what());
        } catch (...) {
            outcome = std::string("an unknown error");
        }
        MainQueue::async([current, word, outcome = std::move(outcome), generation]() mutable {
            WordLookupResultLoad* const owner = current->owner;
            if (owner == nullptr || current->generation != generation) {
                return;
            }
            if (auto* entries = std::get_if<Entries>(&outcome)) {
                owner->state_.set(std::move(*entries));
            } else {
                wordLookupLog().error("Word lookup failed for '" + word + "': " + std::get<std::string>(outcome));
                owner->state_.set(Failed{});
            }
        });
    });
}

}  // namespace velk
