// Where the user's own words come from: words the user added, which the autocompleters then accept and
// offer. Every operation answers the words present afterwards.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace velk {

class UserDictionary {
public:
    using Words = std::set<std::string>;

    virtual ~UserDictionary() = default;

    // Reads the store again; the current words.
    virtual Words refresh() = 0;
    // Makes the word present.
    virtual Words add(std::string_view word) = 0;
    // Makes the word absent.
    virtual Words remove(std::string_view word) = 0;
    // Registers the one observer of changes made elsewhere; it is called on the main thread.
    virtual void observeChanges(std::function<void(const Words&)> observer) = 0;
};

}  // namespace velk
