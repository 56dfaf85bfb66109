// Shavian word markers: the acrophony dot (with its word joiner) and the namer dot.
#pragma once

#include "Core/Suggestions/LeadingMarkerStrategy.hpp"

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace velk {

class ShavianMarkerStrategy final : public LeadingMarkerStrategy {
public:
    // Tried in this order, so a word dotted both ways counts as an acronym.
    static const std::array<std::string_view, 2> markers;
    // The weekdays and months, which are names that never take a namer dot.
    [[nodiscard]] static const std::set<std::string, std::less<>>& undottedNames();

    explicit ShavianMarkerStrategy(bool formsAttestationTiers) : formsAttestationTiers_(formsAttestationTiers) {}

    [[nodiscard]] Split split(std::string_view word) const override;
    [[nodiscard]] std::string reapply(std::string_view marker, std::string_view word) const override;
    [[nodiscard]] bool synthesisWouldBeInvalid(std::string_view marker, std::string_view word) const override;
    [[nodiscard]] bool formsAttestationTiers() const override { return formsAttestationTiers_; }
    [[nodiscard]] bool isAttested(std::string_view word, std::string_view carrying) const override;
    [[nodiscard]] bool declaresAcronym(std::string_view word) const override;
    [[nodiscard]] bool introducesUntypedMarker(std::string_view candidate, std::string_view typed) const override;
    [[nodiscard]] bool mayAddMarker(std::string_view word) const override;

private:
    bool formsAttestationTiers_;
};

}  // namespace velk
