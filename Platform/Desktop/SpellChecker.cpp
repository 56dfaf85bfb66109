#include "Platform/Desktop/SpellChecker.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Text.hpp"

#include <enchant.h>

#include <cstdlib>
#include <map>

namespace velk {

struct SpellChecker::Broker {
    EnchantBroker* broker = enchant_broker_init();
    // Requested once per language; null where Enchant has none. The broker frees them.
    std::map<std::string, EnchantDict*, std::less<>> dictionaries;

    ~Broker() {
        for (auto& [language, dictionary] : dictionaries) {
            if (dictionary != nullptr) enchant_broker_free_dict(broker, dictionary);
        }
        enchant_broker_free(broker);
    }

    EnchantDict* dictionary(const std::string& language) {
        auto found = dictionaries.find(language);
        if (found == dictionaries.end()) {
            found = dictionaries.emplace(language, enchant_broker_request_dict(broker, language.c_str())).first;
        }
        return found->second;
    }
};

namespace {

// Enchant writes the word as it stands and reads its lists line by line, skipping lines that begin with
// "#": a line break would teach the pieces as words of their own, and a leading "#" would be lost on the
// next read.
bool fitsOneLine(std::string_view word) {
    return !word.empty() && word.front() != '#' && word.find_first_of("\n\r") == std::string_view::npos &&
           text::isValidUTF8(word);
}

}  // namespace

SpellChecker::SpellChecker() : broker_(std::make_unique<Broker>()) {}

SpellChecker::~SpellChecker() = default;

SpellChecker::Outcome SpellChecker::learn(std::string_view word, const std::string& language) {
    if (!fitsOneLine(word)) return Outcome::refused;
    EnchantDict* dictionary = broker_->dictionary(language);
    if (dictionary == nullptr) return Outcome::noDictionary;
    const auto length = static_cast<ssize_t>(word.size());
    enchant_dict_add(dictionary, word.data(), length);
    return enchant_dict_is_added(dictionary, word.data(), length) != 0 ? Outcome::done : Outcome::refused;
}

SpellChecker::Outcome SpellChecker::unlearn(std::string_view word, const std::string& language) {
    if (!fitsOneLine(word)) return Outcome::refused;
    EnchantDict* dictionary = broker_->dictionary(language);
    if (dictionary == nullptr) return Outcome::noDictionary;
    const auto length = static_cast<ssize_t>(word.size());
    enchant_dict_remove(dictionary, word.data(), length);
    return enchant_dict_is_added(dictionary, word.data(), length) == 0 ? Outcome::done : Outcome::refused;
}

std::filesystem::path SpellChecker::personalWordListFolder() {
    if (const char* folder = std::getenv("ENCHANT_CONFIG_DIR"); folder != nullptr) return folder;
    return files::configHome() / "enchant";
}

}  // namespace velk
