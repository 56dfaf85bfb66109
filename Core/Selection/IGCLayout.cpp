/*
 * Turns a loaded main layout into a layered model: load the definitions, install the ligatures,
 * then assemble the layers. A load failure and a missing name both end in fatal, so a caller gets
 * a complete model or none.
 */
#include "Core/Selection/IGCLayout.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Platform/Foundation/Error.hpp"

#include <array>
#include <string>

namespace velk {

KeyboardLayoutModel IGCLayout::createLayout(const SelectedShavianLayout& selected,
                                            const std::shared_ptr<LoggerProtocol>& logger) {
    return createLayout(selected.keyboardLayout(), selected.choice().layerName(), logger);
}

KeyboardLayoutModel IGCLayout::createLayout(const KeyboardLayout& shavianLayout, std::string_view named,
                                            const std::shared_ptr<LoggerProtocol>& logger) {
    KeyboardDefinitions definitions;
    try {
        definitions = KeyboardDefinitionLoader::loadDefinitions(shavianLayout, named, nullptr, logger);
    } catch (const KeyboardDefinitionLoader::LoaderError& error) {
        fatal(std::string("Failed to load keyboard definitions: ") + error.what());
    }
    // This changes state outside the returned model; assemble alone leaves the ligatures in use as
    // they are.
    LigatureFormation::configure(definition(named, definitions).ligatures());
    return assemble(definitions, named);
}

KeyboardLayoutModel IGCLayout::assemble(const KeyboardDefinitions& from, std::string_view mainLayoutName) {
    KeyboardLayoutModel::Layers layers;
    // A main layout named "qwerty" is stored once, since emplace ignores a name already present,
    // and the model then has two layers, not three.
    for (const std::string_view name :
         std::array{mainLayoutName, std::string_view("numbers"), std::string_view("qwerty")}) {
        layers.emplace(name, definition(name, from).keyLayer(std::string(name)));
    }
    const KeyboardLayout& main = definition(mainLayoutName, from);
    // Configuration and ligatures come from the main layout alone; those of the other two are not
    // read.
    return {std::move(layers), std::string(mainLayoutName), main.effectiveConfig(),
            main.ligatures().value_or(LigatureTable{})};
}

const KeyboardLayout& IGCLayout::definition(std::string_view named, const KeyboardDefinitions& in) {
    const KeyboardLayout* layout = in.keyboard(named);
    if (layout == nullptr) {
        fatal("Could not find " + std::string(named) + " keyboard definition");
    }
    return *layout;
}

}  // namespace velk
