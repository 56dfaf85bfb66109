// WordNet 3.0 as Debian's wordnet-base installs it: the glosses of each lemma's senses per part of speech,
// and the base forms of an inflected word through the exception lists and the regular detachment rules.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velk {

class WordNet {
public:
    enum class PartOfSpeech { noun, verb, adjective, adverb };
    static constexpr std::array<PartOfSpeech, 4> allPartsOfSpeech{PartOfSpeech::noun, PartOfSpeech::verb,
                                                                  PartOfSpeech::adjective, PartOfSpeech::adverb};

    // A base form of a word and the label of the inflection that leads to it (empty for the base itself);
    // regular when a detachment rule found it rather than an exception list.
    struct Base {
        std::string lemma;
        std::string label;
        bool regular = false;

        bool operator==(const Base&) const = default;
    };

    // Reads index.*, data.* and *.exc of the folder; throws std::runtime_error when one is missing.
    explicit WordNet(const std::filesystem::path& folder);

    // The definitions of a lower-case lemma (words separated by spaces), most frequent sense first.
    [[nodiscard]] const std::vector<std::string>& definitions(const std::string& lemma, PartOfSpeech pos) const;
    // The lemmas a lower-case word can be a form of: itself when it is a lemma, the exception list's bases,
    // then the bases the regular endings give, without repeats.
    [[nodiscard]] std::vector<Base> bases(const std::string& word, PartOfSpeech pos) const;

    // WordNet's licence, which must go with every copy of its data: the text every data file opens with.
    [[nodiscard]] const std::string& licence() const { return licence_; }

    // "noun", "verb", "adjective", "adverb".
    [[nodiscard]] static std::string_view name(PartOfSpeech pos);

private:
    struct Part {
        std::unordered_map<std::string, std::vector<std::string>> definitions;
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
    };
    std::array<Part, 4> parts_;
    std::string licence_;
};

}  // namespace velk
