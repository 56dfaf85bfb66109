#include "App/InputMethodStartup.hpp"

#include "App/OnCurrentRunLoop.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Core/Services/VelkFonts.hpp"
#include "Core/Settings/PreferenceDefaults.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Desktop/MouseWatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/PropertyList.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/LayoutSelection.hpp"
#include "Server/MacPreferenceDefaults.hpp"
#include "Server/SpellCheckerUserDictionary.hpp"
#include "Server/SystemSpellChecker.hpp"
#include "Server/WordSuggestions.hpp"
#include "Windows/KeyboardViewerPanel.hpp"

#include <exception>
#include <utility>

namespace velk {

namespace {

// A broken installation without the resources' Info.plist, or without an identifier in it, stops.
void checkInfo() {
    const std::optional<std::filesystem::path> file = Bundle::main().url("Info", "plist");
    PropertyListValue info;
    try {
        if (!file) throw PropertyListError("missing");
        info = readPropertyList(*file);
    } catch (const PropertyListError&) {
        throw InputMethodStartup::Stop("Info.plist could not be read");
    }
    if (!info.isDictionary()) throw InputMethodStartup::Stop("Info.plist could not be read");
    const auto identifier = info.asDictionary().find("CFBundleIdentifier");
    if (identifier == info.asDictionary().end() || !identifier->second.isString() ||
        identifier->second.asString().empty()) {
        throw InputMethodStartup::Stop("The input method's bundle has no identifier");
    }
}

}  // namespace

InputMethodStartup::InputMethodStartup(std::function<void()> disconnected) {
    try {
        PreferenceDefaults::registerDefaults();
    } catch (const PreferenceDefaults::MissingDeclaration& missing) {
        throw Stop(missing.what());
    }
    UserDefaults& defaults = UserSettings::sharedSuite();
    defaults.registerDefaults(MacPreferenceDefaults::differences());
    VelkFonts::registerFonts();
    checkInfo();

    try {
        layouts_ =
            std::make_unique<LayoutSelection>(CustomLayoutLibrary(CustomLayoutLibrary::sharedDirectory(), defaults));
    } catch (const LayoutSelection::NoLayoutLoads& error) {
        throw Stop(error.what());
    }
    userDictionary_ = std::make_shared<SpellCheckerUserDictionary>(SpellCheckerUserDictionary::systemDirectories(),
                                                                   std::make_unique<SystemSpellChecker>());
    const KeystrokeHandler& keystrokes = layouts_->keystrokes();
    keyboardState_ = std::make_shared<KeyboardState>(keystrokes.selected(), userDictionary_);
    keyboardState_->startUserWordSync();

    // The focused context's password or PIN purpose stands for secure input.
    auto isSecureInputOn = [this] {
        return shared_ && shared_->active != nullptr && shared_->active->client().isSecureInput();
    };
    viewerModel_ = std::make_unique<KeyboardViewerModel>(
        keystrokes, keyboardState_, onCurrentRunLoop,
        [this] { return shared_ ? shared_->accent.waiting() : std::nullopt; }, isSecureInputOn);
    popup_ = std::make_unique<CaretPopupWindow>(
        presenter_, [](std::function<void()> handler) { return watchMouseInOtherApps(std::move(handler)); });
    suggestions_ = std::make_unique<WordSuggestions>(keystrokes, keyboardState_, *popup_, defaults, onCurrentRunLoop,
                                                     MonotonicClock::now, isSecureInputOn);
    heldModifierKeys_ = HeldModifierKeys::ofApplication();
    viewer_ = std::make_unique<OnScreenKeyboardViewer>(
        *viewerModel_, *suggestions_, defaults,
        [this, &defaults](OnScreenKeyboardViewer& viewer) {
            return std::make_unique<KeyboardViewerPanel>(viewer, defaults, presenter_);
        },
        // IBus runs this engine in a context only while it is the one selected there.
        [this] { return shared_ && shared_->active != nullptr; }, onCurrentRunLoop,
        [this]() -> ModifierFlags {
            if (heldModifierKeys_) return heldModifierKeys_->held();
            // Where the desktop does not tell, the last key event's modifiers are the best guess.
            return shared_ ? shared_->modifiers : 0;
        });

    shared_ = std::unique_ptr<InputController::Shared>(new InputController::Shared{
        .layouts = *layouts_,
        .suggestions = *suggestions_,
        .viewer = *viewer_,
        .defaults = defaults,
        .showSettings =
            [] { DefaultLogger("Settings").warning("Settings were asked for; the window is not built yet"); },
        .welcomeInputMethodActivated = {},
        .timers = onCurrentRunLoop});
    customLayoutChanges_ = InputController::followCustomLayoutChanges(*shared_);

    try {
        server_ = std::make_unique<IBusInputMethodServer>(
            IBusInputMethodServer::Options{.componentName = std::string(componentName),
                                           .engineName = std::string(engineName),
                                           .makeHandler =
                                               [shared = shared_.get()](InputMethodClient& client) {
                                                   return std::make_unique<InputController>(client, *shared);
                                               },
                                           .isISOKeyboard = [] { return false; },
                                           .disconnected = std::move(disconnected)});
    } catch (const IBusInputMethodServer::Unavailable& error) {
        DefaultLogger("Server").error(error.what());
        throw Stop("Could not start the input method server " + std::string(componentName));
    }
    viewer_->followSelectedInputSource();
}

InputMethodStartup::~InputMethodStartup() = default;

}  // namespace velk
