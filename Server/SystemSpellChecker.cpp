/*
 * Passes each request on to the desktop spell checker and reduces the outcome to yes or no; learn
 * returns that answer, unlearn ignores it.
 */
#include "Server/SystemSpellChecker.hpp"

#include "Platform/Foundation/Log.hpp"

namespace velk {

namespace {

bool took(SpellChecker::Outcome outcome, const std::string& language) {
    // Only this outcome is logged; others besides done just count as not taken.
    if (outcome == SpellChecker::Outcome::noDictionary) {
        Log(logSubsystem, "SpellChecker").error("The system spell checker has no server for " + language);
    }
    return outcome == SpellChecker::Outcome::done;
}

}  // namespace

bool SystemSpellChecker::learn(std::string_view word, const std::string& language) {
    return took(spellChecker_.learn(word, language), language);
}

void SystemSpellChecker::unlearn(std::string_view word, const std::string& language) {
    took(spellChecker_.unlearn(word, language), language);
}

}  // namespace velk
