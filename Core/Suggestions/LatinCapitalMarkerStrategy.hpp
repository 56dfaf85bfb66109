// The Latin word marker: a leading capital, looked up with the word it begins.
#pragma once

#include "Core/Suggestions/LeadingMarkerStrategy.hpp"

#include <string>
#include <string_view>

namespace velk {

class LatinCapitalMarkerStrategy final : public LeadingMarkerStrategy {
public:
    explicit LatinCapitalMarkerStrategy(bool formsAttestationTiers) : formsAttestationTiers_(formsAttestationTiers) {}

    // The capital is the marker and the whole word, capital included, the bare part.
    [[nodiscard]] Split split(std::string_view word) const override;
    // Capitalises the word's leading letter, whatever the marker.
    [[nodiscard]] std::string reapply(std::string_view marker, std::string_view word) const override;
    [[nodiscard]] bool synthesisWouldBeInvalid(std::string_view, std::string_view) const override { return false; }
    [[nodiscard]] bool formsAttestationTiers() const override { return formsAttestationTiers_; }
    [[nodiscard]] bool isAttested(std::string_view, std::string_view) const override { return false; }
    // An all-capital word of two or more characters, such as NASA.
    [[nodiscard]] bool declaresAcronym(std::string_view word) const override;
    [[nodiscard]] bool introducesUntypedMarker(std::string_view candidate, std::string_view typed) const override;
    [[nodiscard]] bool mayAddMarker(std::string_view word) const override { return !declaresAcronym(word); }

private:
    bool formsAttestationTiers_;
};

}  // namespace velk
