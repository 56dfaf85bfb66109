// Word and phrase probabilities from a pocketsphinx n-gram language model (libsphinxbase).
#pragma once

#include <filesystem>
#include <functional>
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
    // Calls the body with every word pair the model lists between its `priors` most probable words (and "<s>",
    // the start of a sentence) and its `successors` most probable words, with the probability of the second
    // word after the first. The library reads the model's pairs only by query, so the lists bound the search.
    void forEachBigram(
        std::size_t priors, std::size_t successors,
        const std::function<void(const std::string& first, const std::string& second, double probability)>& body) const;

private:
    struct Model;
    std::unique_ptr<Model> model_;
};

}  // namespace velk
