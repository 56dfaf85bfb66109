// What a script writes in front of a word to mark it (a Shavian namer or acrophony dot, a Latin capital),
// so that a marked word can be looked up by its bare part and the mark put back on the results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velk {

class LeadingMarkerStrategy {
public:
    struct Split {
        std::optional<std::string> marker;
        std::string bare;

        bool operator==(const Split&) const = default;
    };

    virtual ~LeadingMarkerStrategy() = default;

    // The word's leading marker, if any, and the part looked up for it.
    [[nodiscard]] virtual Split split(std::string_view word) const = 0;
    // The word carrying the marker.
    [[nodiscard]] virtual std::string reapply(std::string_view marker, std::string_view word) const = 0;
    // Putting the marker on the word would make a spelling that cannot stand.
    [[nodiscard]] virtual bool synthesisWouldBeInvalid(std::string_view marker, std::string_view word) const = 0;
    // Whether stored spellings that carry the marker rank ahead of those that get it put on.
    [[nodiscard]] virtual bool formsAttestationTiers() const = 0;
    // The stored word already carries the marker.
    [[nodiscard]] virtual bool isAttested(std::string_view word, std::string_view carrying) const = 0;
    // The typed word says it is an acronym, which is never corrected automatically.
    [[nodiscard]] virtual bool declaresAcronym(std::string_view word) const = 0;
    // The candidate carries a marker the user did not type.
    [[nodiscard]] virtual bool introducesUntypedMarker(std::string_view candidate, std::string_view typed) const = 0;
    // The dictionary may put its marker on the typed word of its own accord.
    [[nodiscard]] virtual bool mayAddMarker(std::string_view word) const = 0;
};

}  // namespace velk
