// Lays a key mapping out over a geometry: one list of rows for a layer that serves every keyboard size,
// each row and key carrying the size condition under which it shows.
#pragma once

#include "Core/CustomizableMapping.hpp"
#include "Core/KeyMapping.hpp"
#include "Core/KeyboardRow.hpp"
#include "Core/KeyboardSize.hpp"
#include "Core/LayoutGeometry.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class LayoutResolver {
public:
    LayoutResolver() = delete;

    // Why a mapping does not lay out over its geometry. Carries a text, or for overrideSplitsVariant a
    // size list; the wording for the user is made elsewhere.
    class ResolutionError : public Error {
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

        [[nodiscard]] static ResolutionError overrideSplitsVariant(std::vector<KeyboardSize> sizes);
        [[nodiscard]] static ResolutionError unmappedToken(std::string token);
        [[nodiscard]] static ResolutionError unplacedToken(std::string token);
        [[nodiscard]] static ResolutionError variantsDisagreeOnOrder(std::string anchor);
        [[nodiscard]] static ResolutionError conditionsCollide(std::string key);
        [[nodiscard]] static ResolutionError overridesOverlap(std::string token);
        [[nodiscard]] static ResolutionError overrideBindsUnplacedToken(std::string token);
        [[nodiscard]] static ResolutionError optionBindsUnplacedToken(std::string token);

        [[nodiscard]] Kind kind() const { return kind_; }
        // The payload of every case but overrideSplitsVariant; empty there.
        [[nodiscard]] const std::string& text() const { return text_; }
        // The payload of overrideSplitsVariant; empty for the others.
        [[nodiscard]] const std::vector<KeyboardSize>& sizes() const { return sizes_; }

        friend bool operator==(const ResolutionError& left, const ResolutionError& right) {
            return left.kind_ == right.kind_ && left.text_ == right.text_ && left.sizes_ == right.sizes_;
        }

    private:
        ResolutionError(Kind kind, std::string text, std::vector<KeyboardSize> sizes);

        Kind kind_;
        std::string text_;
        std::vector<KeyboardSize> sizes_;
    };

    // One element taken from input sequence number `sequence` when sequences are interleaved.
    template <class Element>
    struct Member {
        std::size_t sequence;
        Element element;
    };

    // The rows of the layer: the mapping validated against the geometry, then the variants' rows merged
    // where they hold the same US keyboard row, and their keys where they place the same token. Throws
    // ResolutionError for the first fault; a geometry without variants gives no rows.
    [[nodiscard]] static std::vector<KeyboardRow> rows(const LayoutGeometry& geometry, const KeyMapping& mapping);

    // Two overrides that share a size must not bind the same token, in their tap faces or in their slide
    // faces. Throws overridesOverlap with the first such token of the first such pair.
    static void checkOverlap(const std::vector<CustomizableMapping::Override>& overrides);
};

// The case's name as the code spells it ("unmappedToken").
[[nodiscard]] std::string_view caseName(LayoutResolver::ResolutionError::Kind kind);

}  // namespace velk
