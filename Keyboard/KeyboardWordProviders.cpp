/*
 * Pairs a Shavian with a Latin autocomplete provider and passes each request to one or both of
 * them. A dictionary name picks the provider through provider(), which startLoading() also uses to
 * decide who loads first. Changes of dialect and of user words go to both, so the script not being
 * typed with is up to date when the user switches to it.
 */
#include "Keyboard/KeyboardWordProviders.hpp"

#include "Core/Services/SilentLogger.hpp"
#include "Core/Suggestions/AutocompleteConfig.hpp"
#include "Core/Suggestions/LayoutCorrectionData.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Keyboard/UnifiedKeyboardAutocompleteProvider.hpp"
#include "Platform/Foundation/Error.hpp"

#include <utility>

namespace velk {

KeyboardWordProviders::KeyboardWordProviders(std::shared_ptr<KeyboardAutocompleteProvider> shavian,
                                             std::shared_ptr<KeyboardAutocompleteProvider> latin)
    : shavian_(std::move(shavian)), latin_(std::move(latin)) {
    // Tests the members, not the parameters, which the moves have emptied. The other methods
    // dereference both pointers without a check.
    if (!shavian_ || !latin_) {
        fatal("The keyboard's word providers need a Shavian and a Latin provider");
    }
}

KeyboardWordProviders KeyboardWordProviders::make(const KeyLayerModel& activeLayer, const LigatureTable& ligatures,
                                                  UserSettings::Dictionary selected) {
    LayoutCorrectionData correction(activeLayer, ligatures);
    // Moves the three parts out of the correction, which must not be read after this call.
    auto shavian = UnifiedAutocompleteProvider::make(
        AutocompleteConfig::shavian(rawValue(selected)), std::move(correction.adjacencyNeighbors),
        std::move(correction.layoutRules), std::move(correction.reachableLigatures), std::make_shared<SilentLogger>());
    return {std::make_shared<UnifiedKeyboardAutocompleteProvider>(std::move(shavian)),
            std::make_shared<UnifiedKeyboardAutocompleteProvider>(UnifiedAutocompleteProvider::latin(selected))};
}

KeyboardAutocompleteProvider* KeyboardWordProviders::provider(const std::optional<std::string>& forDictionary) const {
    if (!forDictionary || *forDictionary == emptyDictionary) {
        return nullptr;
    }
    return *forDictionary == latinDictionary ? latin_.get() : shavian_.get();
}

void KeyboardWordProviders::startLoading(const std::optional<std::string>& typingDictionary) const {
    KeyboardAutocompleteProvider* typing = provider(typingDictionary);
    // With no name or "empty" there is no typing provider, so the loop loads Shavian, then Latin.
    // With "latin", Latin loads here and the loop skips it.
    if (typing != nullptr) {
        typing->initialize();
    }
    for (KeyboardAutocompleteProvider* other : {shavian_.get(), latin_.get()}) {
        if (other != typing) {
            other->initialize();
        }
    }
}

void KeyboardWordProviders::follow(UserSettings::Dictionary selected) const {
    shavian_->reloadDictionary(rawValue(selected));
    latin_->reloadDictionary(latinDictionaryName(selected));
}

void KeyboardWordProviders::updateUserWords(const std::set<std::string>& words) const {
    shavian_->updateUserWords(words);
    latin_->updateUserWords(words);
}

std::optional<std::string> KeyboardWordProviders::userWord(std::string_view readAs) const {
    if (std::optional<std::string> word = shavian_->userWord(readAs)) {
        return word;
    }
    return latin_->userWord(readAs);
}

}  // namespace velk
