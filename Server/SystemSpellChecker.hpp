// The user-words dictionary's spell checker: the desktop's own (Enchant), logging the languages it has no
// dictionary for.
#pragma once

#include "Platform/Desktop/SpellChecker.hpp"
#include "Server/SpellCheckerLearning.hpp"

namespace velk {

class SystemSpellChecker final : public SpellCheckerLearning {
public:
    bool learn(std::string_view word, const std::string& language) override;
    void unlearn(std::string_view word, const std::string& language) override;

private:
    SpellChecker spellChecker_;
};

}  // namespace velk
