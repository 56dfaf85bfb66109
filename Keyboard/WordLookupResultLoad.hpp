// The entries of the word a lookup card shows, loaded off the main thread: loading, then loaded or
// failed. Only the load for the word asked for last is applied; one that finishes after a newer load began
// is dropped, so the card never shows another word's entries. Main thread only, apart from the lookup.
#pragma once

#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/MainQueue.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace velk {

template <class Entry>
class WordLookupResultLoad final : public ObservableObject {
public:
    using Entries = std::vector<Entry>;
    struct Loading {
        bool operator==(const Loading&) const = default;
    };
    struct Failed {
        bool operator==(const Failed&) const = default;
    };
    using State = std::variant<Loading, Entries, Failed>;
    // Finds the word's entries in the direction its letters call for; may throw. Runs off the main thread.
    using Lookup = std::function<Entries(const std::string& word)>;
    using Background = std::function<void(std::function<void()>)>;

    // Each load runs on a thread of its own unless the caller gives another way to run it in the background.
    explicit WordLookupResultLoad(Lookup lookup, Background runInBackground = runDetached)
        : lookup_(std::move(lookup)), runInBackground_(std::move(runInBackground)) {}
    WordLookupResultLoad(const WordLookupResultLoad&) = delete;
    WordLookupResultLoad& operator=(const WordLookupResultLoad&) = delete;
    // A load still running finds nothing to apply to.
    ~WordLookupResultLoad() { current_->owner = nullptr; }

    [[nodiscard]] const State& state() const { return state_.get(); }
    [[nodiscard]] const Published<State>& statePublisher() const { return state_; }

    // Starts again from loading; a load for an earlier word that is still running is dropped when it ends.
    void load(std::string word) {
        const std::uint64_t generation = ++current_->generation;
        state_.set(Loading{});
        runInBackground_([current = current_, lookup = lookup_, word = std::move(word), generation]() mutable {
            std::function<void(WordLookupResultLoad&)> apply;
            try {
                apply = [entries = lookup(word)](WordLookupResultLoad& load) { load.state_.set(entries); };
            } catch (const std::exception& error) {
                apply = failure(word, error.what());
            } catch (...) {
                apply = failure(word, "an unknown error");
            }
            MainQueue::async([current = std::move(current), apply = std::move(apply), generation] {
                if (current->owner != nullptr && current->generation == generation) {
                    apply(*current->owner);
                }
            });
        });
    }

private:
    // Shared with the loads in flight and read only on the main thread, so a late load can tell whether its
    // card still exists and still wants it.
    struct Current {
        WordLookupResultLoad* owner;
        std::uint64_t generation = 0;
    };

    static void runDetached(std::function<void()> work) { std::thread(std::move(work)).detach(); }

    static std::function<void(WordLookupResultLoad&)> failure(const std::string& word, std::string reason) {
        return [word, reason = std::move(reason)](WordLookupResultLoad& load) {
            static const Log log(logSubsystem, "WordLookup");
            log.error("Word lookup failed for '" + word + "': " + reason);
            load.state_.set(Failed{});
        };
    }

    Lookup lookup_;
    Background runInBackground_;
    std::shared_ptr<Current> current_ = std::make_shared<Current>(Current{this});
    Published<State> state_{*this, Loading{}};
};

}  // namespace velk
