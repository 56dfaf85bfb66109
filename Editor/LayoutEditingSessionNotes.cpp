// The short texts the editor explains itself with: the status-line hint, the reach of key edits and the
// mouseovers of keys.
#include "Editor/LayoutEditingSession.hpp"

#include "Editor/VariantName.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace velk {

namespace {

// The verb for a click of the pointer, shared by every hint that asks for one.
constexpr std::string_view clickVerb = "Click";
constexpr std::string_view darkenedKeyNote = "A phone does not have this key";
constexpr std::string_view sizeSpecificKeyNote = "This key differs on another size";

bool holds(const std::vector<std::string>& tokens, const std::string& token) {
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

}  // namespace

std::optional<std::string> LayoutEditingSession::note() const {
    if (!focus_) {
        if (partWrittenLigatureRow()) {
            return "A ligature is not finished";
        }
        if (keyboard_.isDesktop() && !isOptionFaceShown()) {
            return std::string(clickVerb) + " \u2325 for the faces typed with Option";
        }
        if (!darkenedTokens().empty()) {
            return "A phone does not have the darker keys";
        }
        return std::nullopt;
    }
    if (const auto* slot = focus_->ligatureSlot()) {
        if (!ligatureRows_.at(slot->row).rule()) {
            return "Fill in a pair and the ligature it forms";
        }
    } else {
        const std::string& token = *focus_->token();
        if (hasPickedSuppressor_) {
            return "Now " + text::lowercased(clickVerb) + " a letter, or leave it on its own";
        }
        if (holds(darkenedTokens(), token)) {
            return std::string(darkenedKeyNote);
        }
        if (holds(sizeSpecificTokens(), token)) {
            return std::string(sizeSpecificKeyNote);
        }
    }
    if (!isPaletteOpen_) {
        return std::nullopt;
    }
    if (fieldText_) {
        return "Type a glyph, or pick one";
    }
    return std::string(clickVerb) + " it again to type a glyph";
}

std::string LayoutEditingSession::scopeNote() const {
    if (isOptionFaceShown()) {
        return "Option faces are only for the desktop";
    }
    if (scope_ == Scope::allSizes) {
        return "Edits change every size";
    }
    if (keyboard_.isDesktop()) {
        return "Edits change only the full-size iPad and the desktop";
    }
    return "Edits change only the " + VariantName::inSentence(variant());
}

std::optional<std::string> LayoutEditingSession::mouseoverOfKey(const std::string& token) const {
    if (auto text = mouseoverOfModifierKey(token)) {
        return text;
    }
    if (holds(darkenedTokens(), token)) {
        return std::string(darkenedKeyNote);
    }
    if (holds(sizeSpecificTokens(), token)) {
        return std::string(sizeSpecificKeyNote);
    }
    return std::nullopt;
}

std::optional<std::string> LayoutEditingSession::mouseoverOfModifierKey(std::string_view token) {
    static const std::array<std::pair<std::string_view, std::string_view>, 8> texts{{
        {"shift", "Switches between what the keys type alone and with Shift"},
        {"shift2", "Switches between what the keys type alone and with Shift"},
        {"option", "Switches between what the keys type alone and with Option"},
        {"option2", "Switches between what the keys type alone and with Option"},
        {"control", "Does nothing here: Mac apps use it for shortcuts"},
        {"control2", "Does nothing here: Mac apps use it for shortcuts"},
        {"command", "Does nothing here: Mac apps use it for shortcuts"},
        {"command2", "Does nothing here: Mac apps use it for shortcuts"},
    }};
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& entry) { return entry.first == token; });
    if (found == texts.end()) {
        return std::nullopt;
    }
    return std::string(found->second);
}

}  // namespace velk
