// What the user-words dictionary asks of the system spell checker: learning and unlearning a word in a
// language.
#pragma once

#include <string>
#include <string_view>

namespace velk {

class SpellCheckerLearning {
public:
    virtual ~SpellCheckerLearning() = default;

    // Whether the spell checker took the word.
    virtual bool learn(std::string_view word, const std::string& language) = 0;
    virtual void unlearn(std::string_view word, const std::string& language) = 0;
};

}  // namespace velk
