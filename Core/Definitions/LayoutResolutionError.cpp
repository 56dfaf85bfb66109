#include "Core/Definitions/LayoutResolutionError.hpp"

#include <utility>

namespace velk {

namespace {

using Kind = LayoutResolutionError::Kind;

// A description for logs and test failures: the case and its payload.
std::string describe(Kind kind, const std::string& text, const std::vector<KeyboardSize>& sizes) {
    std::string payload = text;
    if (kind == Kind::overrideSplitsVariant) {
        for (const KeyboardSize size : sizes) {
            payload += (payload.empty() ? "[" : ", ") + std::string(rawValue(size));
        }
        payload += payload.empty() ? "[]" : "]";
    }
    return std::string(caseName(kind)) + "(" + payload + ")";
}

}  // namespace

std::string_view caseName(Kind kind) {
    switch (kind) {
        case Kind::overrideSplitsVariant:
            return "overrideSplitsVariant";
        case Kind::unmappedToken:
            return "unmappedToken";
        case Kind::unplacedToken:
            return "unplacedToken";
        case Kind::variantsDisagreeOnOrder:
            return "variantsDisagreeOnOrder";
        case Kind::conditionsCollide:
            return "conditionsCollide";
        case Kind::overridesOverlap:
            return "overridesOverlap";
        case Kind::overrideBindsUnplacedToken:
            return "overrideBindsUnplacedToken";
        case Kind::optionBindsUnplacedToken:
            return "optionBindsUnplacedToken";
    }
    fatal("a resolution error outside its cases");
}

LayoutResolutionError::LayoutResolutionError(Kind kind, std::string text, std::vector<KeyboardSize> sizes)
    : Error(describe(kind, text, sizes)), kind_(kind), text_(std::move(text)), sizes_(std::move(sizes)) {}

LayoutResolutionError LayoutResolutionError::overrideSplitsVariant(std::vector<KeyboardSize> sizes) {
    return {Kind::overrideSplitsVariant, {}, std::move(sizes)};
}
LayoutResolutionError LayoutResolutionError::unmappedToken(std::string token) {
    return {Kind::unmappedToken, std::move(token), {}};
}
LayoutResolutionError LayoutResolutionError::unplacedToken(std::string token) {
    return {Kind::unplacedToken, std::move(token), {}};
}
LayoutResolutionError LayoutResolutionError::variantsDisagreeOnOrder(std::string anchor) {
    return {Kind::variantsDisagreeOnOrder, std::move(anchor), {}};
}
LayoutResolutionError LayoutResolutionError::conditionsCollide(std::string key) {
    return {Kind::conditionsCollide, std::move(key), {}};
}
LayoutResolutionError LayoutResolutionError::overridesOverlap(std::string token) {
    return {Kind::overridesOverlap, std::move(token), {}};
}
LayoutResolutionError LayoutResolutionError::overrideBindsUnplacedToken(std::string token) {
    return {Kind::overrideBindsUnplacedToken, std::move(token), {}};
}
LayoutResolutionError LayoutResolutionError::optionBindsUnplacedToken(std::string token) {
    return {Kind::optionBindsUnplacedToken, std::move(token), {}};
}

}  // namespace velk
