// A literal correction rule in one call, for tests that compare rows of the rule tables.
#pragma once

#include "Wordmend/SpellingCorrectionRule.hpp"

#include <string>
#include <utility>

namespace velk::testing {

inline SpellingCorrectionRule literal(std::string source, std::string replacement, SpellingRulePosition position,
                                      bool symmetric, double weight) {
    return {std::move(source), std::move(replacement), position, symmetric, SpellingRuleKind::literal, weight};
}

}  // namespace velk::testing
