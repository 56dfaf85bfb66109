// The dictionary entries of the word a lookup card shows, loaded off the main thread: loading, then
// loaded or failed. Only the load for the word asked for last is applied; one that finishes after a newer
// load began is dropped, so the card never shows another word's entries. Main thread only, apart from the
// lookup itself.
#pragma once

#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Core/Dictionary/OnDemandDictionaryLookup.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace velk {

class WordLookupResultLoad final : public ObservableObject {
public:
    using Entries = std::vector<DictionaryEntry>;
    struct Loading {};
    struct Failed {};
    using State = std::variant<Loading, Entries, Failed>;
    // The dictionary's entries for the word in a direction; may throw. Runs off the main thread.
    using Lookup = std::function<Entries(const std::string& word, DictionaryDirection direction)>;
    using Background = std::function<void(std::function<void()>)>;

    // The entries of the dictionary, which the loads in flight keep alive.
    [[nodiscard]] static Lookup lookingUpIn(std::shared_ptr<const OnDemandDictionaryLookup> dictionary);

    // Each load runs on a thread of its own unless the caller gives another way to run it in the background.
    explicit WordLookupResultLoad(Lookup lookup, Background runInBackground = runDetached);
    WordLookupResultLoad(const WordLookupResultLoad&) = delete;
    WordLookupResultLoad& operator=(const WordLookupResultLoad&) = delete;
    // A load still running finds nothing to apply to.
    ~WordLookupResultLoad();

    [[nodiscard]] const State& state() const { return state_.get(); }
    [[nodiscard]] const Published<State>& statePublisher() const { return state_; }

    // Starts again from loading and looks the word up in the direction its letters call for. A load for an
    // earlier word that is still running is dropped when it ends.
    void load(std::string word);

private:
    // Shared with the loads in flight and read only on the main thread, so a late load can tell whether its
    // card still exists and still wants it.
    struct Current {
        WordLookupResultLoad* owner;
        std::uint64_t generation = 0;
    };

    static void runDetached(std::function<void()> work);

    Lookup lookup_;
    Background runInBackground_;
    std::shared_ptr<Current> current_;
    Published<State> state_{*this, Loading{}};
};

}  // namespace velk
