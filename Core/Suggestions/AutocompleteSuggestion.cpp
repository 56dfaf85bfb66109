/*
 * Builds a suggestion with a fresh random ID.
 */
#include "Core/Suggestions/AutocompleteSuggestion.hpp"

#include <utility>

namespace velk {

// The title falls back to text_, not to the moved-from parameter, which works because text_ is
// declared before title_. Equal arguments still give unequal suggestions, since operator==
// compares the IDs too.
AutocompleteSuggestion::AutocompleteSuggestion(std::string text, std::optional<std::string> title, bool isAutocomplete,
                                               std::optional<std::string> subtitle, bool isUnknownTypedWord,
                                               bool beginsWord)
    : id_(UUID::random()),
      text_(std::move(text)),
      title_(title ? std::move(*title) : text_),
      isAutocomplete_(isAutocomplete),
      subtitle_(std::move(subtitle)),
      isUnknownTypedWord_(isUnknownTypedWord),
      beginsWord_(beginsWord) {}

}  // namespace velk
