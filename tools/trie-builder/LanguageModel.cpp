#include "LanguageModel.hpp"

#include <sphinxbase/err.h>
#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>

#include <stdexcept>

namespace velk {

struct LanguageModel::Model {
    logmath_t* logMath = nullptr;
    ngram_model_t* ngrams = nullptr;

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
    model_->logMath = logmath_init(1.0001, 0, 0);
    model_->ngrams = ngram_model_read(nullptr, file.c_str(), NGRAM_AUTO, model_->logMath);
    if (model_->ngrams == nullptr) {
        throw std::runtime_error("cannot read the language model " + file.string());
    }
}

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

}  // namespace velk
