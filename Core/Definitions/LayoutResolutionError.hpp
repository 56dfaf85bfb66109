// Why a key mapping does not lay out over its geometry: the layout resolver's error, kept apart from the
// resolver so that the mapping errors that wrap it need not include the resolver.
#pragma once

#include "Core/Definitions/KeyboardSize.hpp"
#include "Platform/Foundation/Error.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Why a key mapping does not lay out over its geometry (the resolver's error). Carries a text, or for
// overrideSplitsVariant a size list; the wording for the user is made elsewhere.
class LayoutResolutionError : public Error {
public:
    enum class Kind {
        overrideSplitsVariant,       // sizes: an override covers some but not all sizes of a variant
        unmappedToken,               // a placed token has no faces at its variant's first size
        unplacedToken,               // the mapping binds a token that no variant places
        variantsDisagreeOnOrder,     // the anchor: two variants order shared rows or keys differently
        conditionsCollide,           // the key's name, or "a spacer": own condition where a size needs one
        overridesOverlap,            // two overrides sharing a size bind the same token
        overrideBindsUnplacedToken,  // an override binds a token its sizes' variants do not place
        optionBindsUnplacedToken,    // an option face binds a token no full-size variant places
    };

    [[nodiscard]] static LayoutResolutionError overrideSplitsVariant(std::vector<KeyboardSize> sizes);
    [[nodiscard]] static LayoutResolutionError unmappedToken(std::string token);
    [[nodiscard]] static LayoutResolutionError unplacedToken(std::string token);
    [[nodiscard]] static LayoutResolutionError variantsDisagreeOnOrder(std::string anchor);
    [[nodiscard]] static LayoutResolutionError conditionsCollide(std::string key);
    [[nodiscard]] static LayoutResolutionError overridesOverlap(std::string token);
    [[nodiscard]] static LayoutResolutionError overrideBindsUnplacedToken(std::string token);
    [[nodiscard]] static LayoutResolutionError optionBindsUnplacedToken(std::string token);

    [[nodiscard]] Kind kind() const { return kind_; }
    // The payload of every case but overrideSplitsVariant; empty there.
    [[nodiscard]] const std::string& text() const { return text_; }
    // The payload of overrideSplitsVariant; empty for the others.
    [[nodiscard]] const std::vector<KeyboardSize>& sizes() const { return sizes_; }

    friend bool operator==(const LayoutResolutionError& left, const LayoutResolutionError& right) {
        return left.kind_ == right.kind_ && left.text_ == right.text_ && left.sizes_ == right.sizes_;
    }

private:
    LayoutResolutionError(Kind kind, std::string text, std::vector<KeyboardSize> sizes);

    Kind kind_;
    std::string text_;
    std::vector<KeyboardSize> sizes_;
};

// The case's name as the code spells it ("unmappedToken").
[[nodiscard]] std::string_view caseName(LayoutResolutionError::Kind kind);

}  // namespace velk
