#include "Core/Definitions/KeyBinding.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

namespace velk {

KeyBinding::KeyBinding(std::string_view text) {
    suppressesLigature = text.starts_with(ligatureSuppressor);
    if (suppressesLigature) {
        text.remove_prefix(ligatureSuppressor.size());
    }
    glyph = std::string(text);
}

bool KeyBinding::typesWordCharacter() const {
    if (text::graphemeCount(glyph) != 1) {
        return false;
    }
    return ShavianCharacters::isWordCharacter(text::scalars(glyph).front());
}

std::optional<std::vector<std::string>> KeyBinding::bindings(std::string_view row) {
    const std::vector<std::string> characters = text::graphemes(row);
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (characters[index] != ligatureSuppressor) {
            texts.push_back(characters[index]);
            continue;
        }
        if (index + 1 == characters.size() || characters[index + 1] == ligatureSuppressor) {
            return std::nullopt;
        }
        texts.push_back(characters[index] + characters[index + 1]);
        ++index;
    }
    return texts;
}

}  // namespace velk
