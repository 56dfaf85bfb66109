// Word and phrase probabilities from a pocketsphinx n-gram language model (libsphinxbase).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {

class LanguageModel {
public:
    // Throws std::runtime_error when the model cannot be read.
    explicit LanguageModel(const std::filesystem::path& file);
    ~LanguageModel();
    LanguageModel(const LanguageModel&) = delete;
    LanguageModel& operator=(const LanguageModel&) = delete;

    // The probability of lower-case words in sequence, each given the ones before it (for one word, its
    // unigram probability); none when the model lacks any of them.
    [[nodiscard]] std::optional<double> probability(const std::vector<std::string>& words) const;

private:
    struct Model;
    std::unique_ptr<Model> model_;
};

}  // namespace velk
