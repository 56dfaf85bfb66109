#include "Server/KeystrokeHandler.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Platform/Foundation/Error.hpp"

#include <exception>
#include <memory>
#include <string>

namespace velk {

namespace {

std::shared_ptr<LoggerProtocol> layoutLoaderLog() { return std::make_shared<DefaultLogger>("LayoutLoader"); }

KeyModel blankKey(const char* identifier, KeyType type) {
    return KeyModel({.identifier = identifier, .primaryLabel = "", .width = 1, .keyType = type});
}

}  // namespace

KeystrokeHandler::KeystrokeHandler(const LayoutChoice& layout, const CustomLayoutLibrary& customLayouts)
    : selected_(SelectedShavianLayout::load(layout, nullptr, customLayouts, layoutLoaderLog())),
      keyMap_(selected_.keyboardLayout(), std::string(layout.layerName())) {}

const PhysicalKeyMap& KeystrokeHandler::latinKeyMap() {
    static const PhysicalKeyMap map = [] {
        try {
            return PhysicalKeyMap(KeyboardDefinitionLoader::loadLatinLayout(nullptr, layoutLoaderLog()),
                                  std::string(KeyboardDefinitionLoader::latinFamily));
        } catch (const std::exception& error) {
            fatal(std::string("The Latin layout does not load: ") + error.what());
        }
    }();
    return map;
}

const KeyModel& KeystrokeHandler::deleteKey() {
    static const KeyModel key = blankKey("delete", KeyType::special);
    return key;
}

const KeyModel& KeystrokeHandler::spaceKey() {
    static const KeyModel key = blankKey("space", KeyType::space);
    return key;
}

const KeyModel& KeystrokeHandler::returnKey() {
    static const KeyModel key = blankKey("return", KeyType::special);
    return key;
}

const KeyModel& KeystrokeHandler::tabKey() {
    static const KeyModel key = blankKey("tab", KeyType::special);
    return key;
}

}  // namespace velk
