/*
 * Maps a resource name to a script and a dialect by exact, case-sensitive comparison, and gives
 * the script's name back for its file.
 */
#include "Wordmend/TrieSelection.hpp"

#include "Wordmend/AutocompleteError.hpp"

#include <string>

namespace velk {

// The initial values never survive: each branch overwrites both members or throws.
TrieSelection::TrieSelection(std::string_view resourceName) : kind_(Kind::shavian), dialect_(Dialect::gb) {
    if (resourceName == "shavian-gb") {
        *this = shavian(Dialect::gb);
    } else if (resourceName == "shavian-us") {
        *this = shavian(Dialect::us);
    } else if (resourceName == "latin-gb") {
        *this = latin(Dialect::gb);
    } else if (resourceName == "latin-us") {
        *this = latin(Dialect::us);
    } else {
        throw AutocompleteError::dictionaryNotFound(std::string(resourceName));
    }
}

std::string_view TrieSelection::script() const { return kind_ == Kind::shavian ? "shavian" : "latin"; }

}  // namespace velk
