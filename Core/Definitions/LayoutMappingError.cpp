#include "Core/Definitions/LayoutMappingError.hpp"

#include <utility>

namespace velk {

namespace {

using Kind = LayoutMappingError::Kind;

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) {
        out += (out.empty() ? "" : ", ") + text;
    }
    return out;
}

std::vector<std::string> sizeTexts(const std::vector<KeyboardSize>& sizes) {
    std::vector<std::string> texts;
    texts.reserve(sizes.size());
    for (const KeyboardSize size : sizes) {
        texts.emplace_back(rawValue(size));
    }
    return texts;
}

}  // namespace

std::string_view caseName(Kind kind) {
    switch (kind) {
        case Kind::unsupportedFormatVersion:
            return "unsupportedFormatVersion";
        case Kind::unknownTemplate:
            return "unknownTemplate";
        case Kind::unknownMobileGeometry:
            return "unknownMobileGeometry";
        case Kind::notABindableKey:
            return "notABindableKey";
        case Kind::tokenNotPlaced:
            return "tokenNotPlaced";
        case Kind::notOneKeyBinding:
            return "notOneKeyBinding";
        case Kind::notOneCharacter:
            return "notOneCharacter";
        case Kind::emptyOptionFace:
            return "emptyOptionFace";
        case Kind::ligatureSuppressorInOptionFace:
            return "ligatureSuppressorInOptionFace";
        case Kind::overrideNotOneVariant:
            return "overrideNotOneVariant";
        case Kind::slideDiffersFromShift:
            return "slideDiffersFromShift";
        case Kind::tapFaceOnTwoKeys:
            return "tapFaceOnTwoKeys";
        case Kind::notAPair:
            return "notAPair";
        case Kind::pairFormsTwice:
            return "pairFormsTwice";
        case Kind::noLigatureRule:
            return "noLigatureRule";
        case Kind::ligatureSpelledThroughItself:
            return "ligatureSpelledThroughItself";
        case Kind::tooManySwipeRoutes:
            return "tooManySwipeRoutes";
        case Kind::doesNotLayOut:
            return "doesNotLayOut";
        case Kind::overrideNamesNoSizes:
            return "overrideNamesNoSizes";
        case Kind::ligatureChainsTooLong:
            return "ligatureChainsTooLong";
    }
    fatal("a layout mapping error outside its cases");
}

namespace {

// A description for logs and test failures: the case and its values.
std::string describe(Kind kind, const auto& payload) {
    std::vector<std::string> values;
    if (kind == Kind::unsupportedFormatVersion) {
        values.push_back(std::to_string(payload.formatVersion));
    }
    if (!payload.text.empty()) {
        values.push_back(payload.text);
    }
    if (!payload.sizes.empty()) {
        values.push_back("[" + joined(sizeTexts(payload.sizes)) + "]");
    }
    if (!payload.texts.empty()) {
        values.push_back("[" + joined(payload.texts) + "]");
    }
    if (payload.rule) {
        values.push_back(payload.rule->first + " + " + payload.rule->second + " = " + payload.rule->ligature);
    }
    if (payload.resolutionError) {
        values.emplace_back(payload.resolutionError->what());
    }
    return std::string(caseName(kind)) + "(" + joined(values) + ")";
}

}  // namespace

LayoutMappingError::LayoutMappingError(Kind kind, Payload payload)
    : Error(describe(kind, payload)), kind_(kind), payload_(std::move(payload)) {}

LayoutMappingError LayoutMappingError::unsupportedFormatVersion(std::int64_t version) {
    return {Kind::unsupportedFormatVersion, {.formatVersion = version}};
}
LayoutMappingError LayoutMappingError::unknownTemplate(std::string name) {
    return {Kind::unknownTemplate, {.text = std::move(name)}};
}
LayoutMappingError LayoutMappingError::unknownMobileGeometry(std::string text) {
    return {Kind::unknownMobileGeometry, {.text = std::move(text)}};
}
LayoutMappingError LayoutMappingError::notABindableKey(std::string token) {
    return {Kind::notABindableKey, {.text = std::move(token)}};
}
LayoutMappingError LayoutMappingError::tokenNotPlaced(std::string token, std::vector<KeyboardSize> sizes) {
    return {Kind::tokenNotPlaced, {.text = std::move(token), .sizes = std::move(sizes)}};
}
LayoutMappingError LayoutMappingError::notOneKeyBinding(std::string face) {
    return {Kind::notOneKeyBinding, {.text = std::move(face)}};
}
LayoutMappingError LayoutMappingError::notOneCharacter(std::string text) {
    return {Kind::notOneCharacter, {.text = std::move(text)}};
}
LayoutMappingError LayoutMappingError::emptyOptionFace(std::string token) {
    return {Kind::emptyOptionFace, {.text = std::move(token)}};
}
LayoutMappingError LayoutMappingError::ligatureSuppressorInOptionFace(std::string face) {
    return {Kind::ligatureSuppressorInOptionFace, {.text = std::move(face)}};
}
LayoutMappingError LayoutMappingError::overrideNotOneVariant(std::vector<KeyboardSize> sizes) {
    return {Kind::overrideNotOneVariant, {.sizes = std::move(sizes)}};
}
LayoutMappingError LayoutMappingError::slideDiffersFromShift(std::string token) {
    return {Kind::slideDiffersFromShift, {.text = std::move(token)}};
}
LayoutMappingError LayoutMappingError::tapFaceOnTwoKeys(std::string face, std::vector<KeyboardSize> sizes) {
    return {Kind::tapFaceOnTwoKeys, {.text = std::move(face), .sizes = std::move(sizes)}};
}
LayoutMappingError LayoutMappingError::notAPair(std::vector<std::string> entry) {
    return {Kind::notAPair, {.texts = std::move(entry)}};
}
LayoutMappingError LayoutMappingError::pairFormsTwice(std::vector<std::string> pair) {
    return {Kind::pairFormsTwice, {.texts = std::move(pair)}};
}
LayoutMappingError LayoutMappingError::noLigatureRule(LigatureRule rule) {
    return {Kind::noLigatureRule, {.rule = std::move(rule)}};
}
LayoutMappingError LayoutMappingError::ligatureSpelledThroughItself(std::string ligature) {
    return {Kind::ligatureSpelledThroughItself, {.text = std::move(ligature)}};
}
LayoutMappingError LayoutMappingError::tooManySwipeRoutes(std::string letter) {
    return {Kind::tooManySwipeRoutes, {.text = std::move(letter)}};
}
LayoutMappingError LayoutMappingError::doesNotLayOut(LayoutResolutionError error) {
    return {Kind::doesNotLayOut, {.resolutionError = std::move(error)}};
}
LayoutMappingError LayoutMappingError::overrideNamesNoSizes() { return {Kind::overrideNamesNoSizes, {}}; }
LayoutMappingError LayoutMappingError::ligatureChainsTooLong() { return {Kind::ligatureChainsTooLong, {}}; }

}  // namespace velk
