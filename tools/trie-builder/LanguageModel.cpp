/*
 * Looks words up in a sphinxbase n-gram model and turns its integer log scores into probabilities.
 * The constructor loads the model into a private holder of the library's handles, which both
 * queries share. One query multiplies the conditional probabilities along a phrase; the other
 * ranks the vocabulary by unigram score and tries pairs from the top of that ranking.
 */
#include "LanguageModel.hpp"

#include <sphinxbase/err.h>
#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>

#include <algorithm>
#include <stdexcept>

namespace velk {

struct LanguageModel::Model {
    logmath_t* logMath = nullptr;
    ngram_model_t* ngrams = nullptr;

    // Also runs when the LanguageModel constructor throws after making this holder, so a handle
    // may still be null. The n-gram model goes first because it was read with the log table.
    ~Model() {
        if (ngrams != nullptr) {
            ngram_model_free(ngrams);
        }
        if (logMath != nullptr) {
            logmath_free(logMath);
        }
    }

    [[nodiscard]] std::optional<std::int32_t> wordId(const std::string& word) const {
        const std::int32_t id = ngram_wid(ngrams, word.c_str());
        if (id < 0 || id == ngram_unknown_wid(ngrams) || word.empty() || word.front() == '<') {
            return std::nullopt;
        }
        return id;
    }
};

LanguageModel::LanguageModel(const std::filesystem::path& file) : model_(std::make_unique<Model>()) {
    // The library reports its progress on standard error unless told otherwise.
    err_set_logfp(nullptr);
    // Scores are integer logarithms to the base 1.0001, so a score of -6932 stands for a
    // probability of about 0.5.
    model_->logMath = logmath_init(1.0001, 0, 0);
    model_->ngrams = ngram_model_read(nullptr, file.c_str(), NGRAM_AUTO, model_->logMath);
    if (model_->ngrams == nullptr) {
        throw std::runtime_error("cannot read the language model " + file.string());
    }
}

// Defaulted here because unique_ptr needs the complete Model to delete it, and the header just
// declares it.
LanguageModel::~LanguageModel() = default;

std::optional<double> LanguageModel::probability(const std::vector<std::string>& words) const {
    std::vector<std::int32_t> ids;
    for (const std::string& word : words) {
        const std::optional<std::int32_t> id = model_->wordId(word);
        if (!id) {
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    if (ids.empty()) {
        return std::nullopt;
    }
    const std::int32_t order = ngram_model_get_size(model_->ngrams);
    double probability = 1;
    for (std::size_t position = 0; position < ids.size(); ++position) {
        // The history runs backwards from the word just before.
        std::vector<std::int32_t> history;
        // A model of order n looks at no more than n - 1 earlier words. With order 3 and ids a, b,
        // c, d, the history for d is c, b.
        for (std::size_t back = 1; back <= position && history.size() + 1 < static_cast<std::size_t>(order); ++back) {
            history.push_back(ids[position - back]);
        }
        std::int32_t used = 0;
        const std::int32_t score = ngram_ng_prob(model_->ngrams, ids[position], history.data(),
                                                 static_cast<std::int32_t>(history.size()), &used);
        probability *= logmath_exp(model_->logMath, score);
    }
    return probability;
}

void LanguageModel::forEachBigram(
    std::size_t priors, std::size_t successors,
    const std::function<void(const std::string&, const std::string&, double)>& body) const {
    struct Word {
        std::int32_t id;
        std::string text;
        std::int32_t score;
    };
    std::vector<Word> words;
    const std::int32_t count = static_cast<std::int32_t>(ngram_model_get_counts(model_->ngrams)[0]);
    for (std::int32_t id = 0; id < count; ++id) {
        std::string text = ngram_word(model_->ngrams, id);
        // Looking the text up again drops markers, the unknown word and an entry whose text leads
        // back to another id.
        if (model_->wordId(text) == id) {
            std::int32_t used = 0;
            words.push_back({id, std::move(text), ngram_ng_prob(model_->ngrams, id, nullptr, 0, &used)});
        }
    }
    // Logarithms keep the order of the probabilities, so raw scores can be compared. Priors and
    // successors are both taken from the front of this list.
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.score > b.score; });
    const std::int32_t start = ngram_wid(model_->ngrams, "<s>");
    const std::size_t successorCount = std::min(successors, words.size());
    auto pairsAfter = [&](std::int32_t first, const std::string& firstText, std::size_t limit) {
        for (std::size_t second = 0; second < limit; ++second) {
            std::int32_t history[1] = {first};
            std::int32_t used = 0;
            const std::int32_t score = ngram_ng_prob(model_->ngrams, words[second].id, history, 1, &used);
            // A pair the model does not list is backed off to the lone word.
            if (used == 2) {
                body(firstText, words[second].text, logmath_exp(model_->logMath, score));
            }
        }
    };
    if (start >= 0 && start != ngram_unknown_wid(model_->ngrams)) {
        // The sentence start is tried with the whole list. It needs a pass of its own because
        // wordId turns it away, so it is not among the words.
        pairsAfter(start, "<s>", words.size());
    }
    for (std::size_t first = 0; first < std::min(priors, words.size()); ++first) {
        pairsAfter(words[first].id, words[first].text, successorCount);
    }
}

}  // namespace velk
