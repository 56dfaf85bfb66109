/*
 * Builds the errors that say why a mapping does not lay out, and their text. Each named factory
 * fills just one payload, the text or the size list, and goes through the private constructor, so
 * a case cannot come with the wrong kind of payload. The constructor hands the finished
 * description to the Error base, while the raw payload stays readable through the accessors and
 * takes part in equality.
 */
#include "Core/LayoutResolver.hpp"

#include <utility>

namespace velk {

namespace {

using ResolutionError = LayoutResolver::ResolutionError;
using Kind = ResolutionError::Kind;

// A description for logs and test failures: the case and its payload.
std::string describe(Kind kind, const std::string& text, const std::vector<KeyboardSize>& sizes) {
    std::string payload = text;
    // The text is empty for this case, so the first size gets no separator: sizes named a and b
    // give "overrideSplitsVariant(a, b)", while a token q gives "unmappedToken(q)".
    if (kind == Kind::overrideSplitsVariant) {
        for (const KeyboardSize size : sizes) {
            payload += (payload.empty() ? "" : ", ") + std::string(rawValue(size));
        }
    }
    return std::string(caseName(kind)) + "(" + payload + ")";
}

}  // namespace

std::string_view caseName(Kind kind) {
    switch (kind) {
    case Kind::overrideSplitsVariant: return "overrideSplitsVariant";
    case Kind::unmappedToken: return "unmappedToken";
    case Kind::unplacedToken: return "unplacedToken";
    case Kind::variantsDisagreeOnOrder: return "variantsDisagreeOnOrder";
    case Kind::conditionsCollide: return "conditionsCollide";
    case Kind::overridesOverlap: return "overridesOverlap";
    case Kind::overrideBindsUnplacedToken: return "overrideBindsUnplacedToken";
    case Kind::optionBindsUnplacedToken: return "optionBindsUnplacedToken";
    }
    // With no default label above, compilers that check enum switches can point out a case added
    // later.
    fatal("a resolution error outside its cases");
}

// The base is initialised before the members, so describe reads the text and the sizes before they
// are moved from.
ResolutionError::ResolutionError(Kind kind, std::string text, std::vector<KeyboardSize> sizes)
    : Error(describe(kind, text, sizes)), kind_(kind), text_(std::move(text)), sizes_(std::move(sizes)) {}

ResolutionError ResolutionError::overrideSplitsVariant(std::vector<KeyboardSize> sizes) {
    return {Kind::overrideSplitsVariant, {}, std::move(sizes)};
}
ResolutionError ResolutionError::unmappedToken(std::string token) {
    return {Kind::unmappedToken, std::move(token), {}};
}
ResolutionError ResolutionError::unplacedToken(std::string token) {
    return {Kind::unplacedToken, std::move(token), {}};
}
ResolutionError ResolutionError::variantsDisagreeOnOrder(std::string anchor) {
    return {Kind::variantsDisagreeOnOrder, std::move(anchor), {}};
}
ResolutionError ResolutionError::conditionsCollide(std::string key) {
    return {Kind::conditionsCollide, std::move(key), {}};
}
ResolutionError ResolutionError::overridesOverlap(std::string token) {
    return {Kind::overridesOverlap, std::move(token), {}};
}
ResolutionError ResolutionError::overrideBindsUnplacedToken(std::string token) {
    return {Kind::overrideBindsUnplacedToken, std::move(token), {}};
}
ResolutionError ResolutionError::optionBindsUnplacedToken(std::string token) {
    return {Kind::optionBindsUnplacedToken, std::move(token), {}};
}

}  // namespace velk
