/*
 * Folds apostrophes the same way in the stored key and in the typed text, so the two compare equal
 * whichever apostrophe was used.
 */
#include "Wordmend/UserWord.hpp"

#include "Wordmend/AutocompleteTrie.hpp"

namespace velk {

// In the initialisers spelling and lookupKey name the arguments, not the members, so the order of
// the members does not matter.
UserWord::UserWord(std::string_view spelling, std::string_view lookupKey)
    : storedSpelling(spelling),
      spelling(AutocompleteTrie::foldingApostrophes(spelling)),
      lookupKey(AutocompleteTrie::foldingApostrophes(lookupKey)) {}

bool UserWord::isSpelled(std::string_view typed) const {
    return lookupKey == AutocompleteTrie::foldingApostrophes(typed);
}

}  // namespace velk
