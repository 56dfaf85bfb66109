// The desktop's spell checker, Enchant: teaching and unteaching words through the personal word list of a
// language ("<language>.dic", with unlearned words in "<language>.exc", in Enchant's own folder). Main
// thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velk {

class SpellChecker {
public:
    enum class Outcome {
        done,
        // The word cannot stand as one line of a word list, or Enchant did not take it.
        refused,
        // Enchant has no dictionary for the language.
        noDictionary,
    };

    SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;
    ~SpellChecker();

    // Done only when the word is in the language's personal word list afterwards.
    Outcome learn(std::string_view word, const std::string& language);
    Outcome unlearn(std::string_view word, const std::string& language);

    // Where Enchant keeps the personal word lists: $ENCHANT_CONFIG_DIR, else the XDG config folder plus
    // "enchant".
    [[nodiscard]] static std::filesystem::path personalWordListFolder();

private:
    struct Broker;
    std::unique_ptr<Broker> broker_;
};

}  // namespace velk
