/*
 * Builds the process's long-lived objects in dependency order: preference defaults and fonts, the
 * layouts, the typing state, the caret popup and on-screen viewer, the utility windows, and last
 * the IBus server. Several callbacks are handed out before the members they read are filled. Those
 * that read shared_ test it for null and answer "not selected", "not secure" or "nothing waiting"
 * until it exists. The failures caught here are turned into Stop, whose message is what the
 * program ends with.
 */
#include "App/InputMethodStartup.hpp"

#include "App/Notifications.hpp"
#include "App/OnCurrentRunLoop.hpp"
#include "App/RunningApp.hpp"
#include "App/SoftwareUpdates.hpp"
#include "App/UpdateAnnouncement.hpp"
#include "App/UpdatePrompts.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Core/Services/VelkFonts.hpp"
#include "Core/Settings/PreferenceDefaults.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Desktop/MouseWatch.hpp"
#include "Platform/Desktop/VirtualKeyCode.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/PropertyList.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/LayoutSelection.hpp"
#include "Server/MacPreferenceDefaults.hpp"
#include "Server/SpellCheckerUserDictionary.hpp"
#include "Server/SystemSpellChecker.hpp"
#include "Server/WordSuggestions.hpp"
#include "Windows/AboutInfo.hpp"
#include "Windows/AboutWindow.hpp"
#include "Windows/CustomLayoutWindow.hpp"
#include "Windows/KeyboardViewerPanel.hpp"
#include "Windows/LayoutLibraryWindow.hpp"
#include "Windows/LayoutShare.hpp"
#include "Windows/SettingsWindow.hpp"
#include "Windows/SharingServiceMenu.hpp"
#include "Windows/SheetFileDialogs.hpp"
#include "Windows/TemporaryActivation.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "Windows/VersionRecord.hpp"
#include "Windows/WelcomeWindow.hpp"

#include <QIcon>

#include <exception>
#include <utility>

namespace velk {

namespace {

// A broken installation without the resources' Info.plist, or without an identifier in it, stops.
PropertyListValue::Dictionary readInfo() {
    const std::optional<std::filesystem::path> file = Bundle::main().url("Info", "plist");
    PropertyListValue info;
    try {
        // Caught just below, so a missing file and an unreadable one end in the same Stop.
        if (!file) throw PropertyListError("missing");
        info = readPropertyList(*file);
    } catch (const PropertyListError&) {
        throw InputMethodStartup::Stop("Info.plist could not be read");
    }
    if (!info.isDictionary()) throw InputMethodStartup::Stop("Info.plist could not be read");
    const auto identifier = info.asDictionary().find("CFBundleIdentifier");
    // An identifier that is absent, not a string or empty counts as none. The end test must come
    // first, because the iterator may not be followed when nothing was found.
    if (identifier == info.asDictionary().end() || !identifier->second.isString() ||
        identifier->second.asString().empty()) {
        throw InputMethodStartup::Stop("The input method's bundle has no identifier");
    }
    return info.asDictionary();
}

// Drawn by the About page; none where the installation lacks it.
QIcon applicationIcon() {
    const std::optional<std::filesystem::path> file = Bundle::main().url("AppIcon", "svg");
    return file ? QIcon(QString::fromStdString(file->string())) : QIcon();
}

}  // namespace

// When a step throws, the members made so far are destroyed in reverse order of declaration and
// the destructor does not run, so a Stop leaves no half-built object behind.
InputMethodStartup::InputMethodStartup(std::function<void()> disconnected) {
    try {
        PreferenceDefaults::registerDefaults();
    } catch (const PreferenceDefaults::MissingDeclaration& missing) {
        throw Stop(missing.what());
    }
    UserDefaults& defaults = UserSettings::sharedSuite();
    // Both registrations of defaults come before the layouts, suggestions and windows, which are
    // handed these same defaults.
    defaults.registerDefaults(MacPreferenceDefaults::differences());
    VelkFonts::registerFonts();
    const PropertyListValue::Dictionary info = readInfo();

    try {
        layouts_ =
            std::make_unique<LayoutSelection>(CustomLayoutLibrary(CustomLayoutLibrary::sharedDirectory(), defaults));
    } catch (const LayoutSelection::NoLayoutLoads& error) {
        throw Stop(error.what());
    }
    // Held by a shared pointer because the keyboard state gets it too; userDictionary_ stays an
    // owner.
    userDictionary_ = std::make_shared<SpellCheckerUserDictionary>(SpellCheckerUserDictionary::systemDirectories(),
                                                                   std::make_unique<SystemSpellChecker>());
    // The viewer model and the suggestions are handed this same handler. It belongs to layouts_,
    // the first member declared and therefore the last destroyed.
    const KeystrokeHandler& keystrokes = layouts_->keystrokes();
    keyboardState_ = std::make_shared<KeyboardState>(keystrokes.selected(), userDictionary_);
    keyboardState_->startUserWordSync();

    // Looks at shared_ at each call, not now, so it can be handed out this early; until shared_ is
    // made it answers false.
    auto secureInput = [this] { return isSecureInputOn(); };
    viewerModel_ = std::make_unique<KeyboardViewerModel>(
        keystrokes, keyboardState_, onCurrentRunLoop,
        [this] { return shared_ ? shared_->accent.waiting() : std::nullopt; }, secureInput);
    // No mouse is watched yet: the popup gets a function that starts a watch with the handler it
    // passes.
    popup_ = std::make_unique<CaretPopupWindow>(
        presenter_, [](std::function<void()> handler) { return watchMouseInOtherApps(std::move(handler)); });
    // Needs the popup made above, and must itself exist before the viewer, which is given a
    // reference to it.
    suggestions_ = std::make_unique<WordSuggestions>(keystrokes, keyboardState_, *popup_, defaults, onCurrentRunLoop,
                                                     MonotonicClock::now, secureInput);
    heldModifierKeys_ = HeldModifierKeys::ofApplication();
    // The panel is made by a function the viewer calls with itself as the argument. Capturing
    // defaults by reference is sound after this constructor returns, because it names the shared
    // suite and not a local object.
    viewer_ = std::make_unique<OnScreenKeyboardViewer>(
        *viewerModel_, *suggestions_, defaults,
        [this, &defaults](OnScreenKeyboardViewer& viewer) {
            return std::make_unique<KeyboardViewerPanel>(viewer, defaults, presenter_);
        },
        [this] { return isVelkKeysSelected(); }, onCurrentRunLoop,
        [this]() -> ModifierFlags {
            // The keys held at this moment win over the last key event; with neither source,
            // before shared_ exists, the answer is 0, no modifiers.
            if (heldModifierKeys_) return heldModifierKeys_->held();
            // Where the desktop does not tell, the last key event's modifiers are the best guess.
            return shared_ ? shared_->modifiers : 0;
        });
    // Must come before shared_: its showSettings and welcomeInputMethodActivated callbacks follow
    // settingsWindow_ and welcome_ without a null test, so both have to be set before an input
    // controller can call them.
    buildWindows(defaults, info);

    // Made with new because make_unique cannot pass on designated initializers; the unique_ptr
    // owns it at once. From here on the earlier callbacks find shared_ set.
    shared_ = std::unique_ptr<InputController::Shared>(
        new InputController::Shared{.layouts = *layouts_,
                                    .suggestions = *suggestions_,
                                    .viewer = *viewer_,
                                    .showSettings = [this] { settingsWindow_->open(); },
                                    .welcomeInputMethodActivated = [this] { welcome_->inputMethodActivated(); },
                                    .timers = onCurrentRunLoop});
    // The token is declared after shared_, so it is destroyed before the state the observation was
    // given.
    customLayoutChanges_ = InputController::followCustomLayoutChanges(*shared_);

    try {
        // The server comes last because each controller it asks for is built on the finished
        // shared state. The factory keeps that state as a raw pointer, which holds because server_
        // is the last member declared and so the first destroyed.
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
        // The cause goes to the log only; the Stop names just the component.
        DefaultLogger("Server").error(error.what());
        throw Stop("Could not start the input method server " + std::string(componentName));
    }
    // The viewer was made while shared_ was null and its selection test could only answer false,
    // so it is told to follow the selection only now.
    viewer_->followSelectedInputSource();
}

// IBus runs this engine in a context only while it is the one selected there.
bool InputMethodStartup::isVelkKeysSelected() const { return shared_ && shared_->active != nullptr; }

// Without a focused context the answer is false. The two null tests must stay in front, since the
// client is reached through both pointers.
bool InputMethodStartup::isSecureInputOn() const {
    return shared_ && shared_->active != nullptr && shared_->active->client().isSecureInput();
}

// The order of the steps matters: each member dereferenced below must already have been made, as
// following an empty unique_ptr is undefined. shared_ is still null throughout, so a page that
// asks during its construction hears that this input method is not selected and that secure input
// is off.
void InputMethodStartup::buildWindows(UserDefaults& defaults, const PropertyListValue::Dictionary& info) {
    NotificationCenter& notifications = NotificationCenter::defaultCenter();
    window_ = std::make_unique<VelkKeysWindow>(presenter_);
    runningApp_ = std::make_unique<RunningApp>(notifications);
    activation_ = std::make_unique<TemporaryActivation>(*runningApp_, notifications, onCurrentRunLoop);
    notifications_ = std::make_unique<Notifications>();
    updatePrompts_ = std::make_unique<UpdatePrompts>(
        *activation_,
        notifications_->reminder("io.tarvo.velk-keys.update-available", "A new version of Velk Keys is available"));
    softwareUpdates_ = std::make_shared<SoftwareUpdates>(*updatePrompts_);
    // The updates take the prompts by reference and the prompts point back at the updates, so one
    // of the two links can be set only after both exist.
    updatePrompts_->updater = softwareUpdates_;
    // Read before the version record and the installed reminder, which both need its version: with
    // version "2.1" the reminder's title is "Velk Keys 2.1 is installed".
    AboutInfo about;
    try {
        about = AboutInfo::of(info);
    } catch (const AboutInfo::MissingKey& missing) {
        throw Stop(missing.what());
    }
    const VersionRecord record{about.version, defaults};
    updateAnnouncement_ = std::make_unique<UpdateAnnouncement>(
        record,
        notifications_->reminder("io.tarvo.velk-keys.installed", "Velk Keys " + about.version + " is installed"));
    // No test host runs this program: the updater, the announcement and the welcome page always start.
    softwareUpdates_->start();
    updateAnnouncement_->announceIfUpdated();
    welcome_ = std::make_unique<WelcomeWindow>(
        record, *window_, [this] { return isVelkKeysSelected(); }, onCurrentRunLoop,
        [this] { return isSecureInputOn(); });
    aboutWindow_ = std::make_unique<AboutWindow>(about, applicationIcon(), *updatePrompts_, *window_);
    layoutShare_ = std::make_unique<LayoutShare>(
        *runningApp_, *activation_, notifications, [] { return std::make_unique<SharingServiceMenu>(); },
        SharingService::ofThisDesktop());
    // Serves both the editor window and the library window, so it is passed to each without a
    // move. Each call makes new dialogs for the panel it is given.
    CustomLayoutWindow::MakeFileDialogs makeFileDialogs = [this](UtilityPanel& panel) {
        return std::make_unique<SheetFileDialogs>(panel, *layoutShare_);
    };
    // The editor's model gets a library object of its own, over the same directory and defaults as
    // the one the typing side was given.
    layoutLibrary_ = std::make_unique<LayoutLibraryModel>(
        CustomLayoutLibrary(CustomLayoutLibrary::sharedDirectory(), defaults), LayoutSaving::eachChange);
    // The glyph fields of the editor take keys past the input method only while it is this one, and type
    // what the layout being typed with gives each key.
    GlyphKeyTranslation typing{.isVelkKeysSelected = [this] { return isVelkKeysSelected(); },
                               .face = [this](const GlyphKeyTranslation::KeyDown& key) -> std::optional<std::string> {
                                   // The key event carries an evdev code while the layouts go by
                                   // virtual key code. A key without a counterpart gives nullopt,
                                   // so no glyph is offered for it.
                                   const std::optional<std::uint16_t> keyCode =
                                       VirtualKeyCode::ofEvdevCode(key.evdevCode, false);
                                   if (!keyCode) return std::nullopt;
                                   // Goes through layouts_ at each key instead of keeping a face
                                   // from the time the window was built.
                                   return layouts_->keystrokes().face(*keyCode, false, key.modifiers);
                               }};
    customLayoutWindow_ =
        std::make_unique<CustomLayoutWindow>(*layoutLibrary_, *window_, makeFileDialogs, std::move(typing));
    layoutLibraryWindow_ =
        std::make_unique<LayoutLibraryWindow>(*layoutLibrary_, *customLayoutWindow_, *window_, makeFileDialogs);
    settingsWindow_ = std::make_unique<SettingsWindow>(*viewer_, *window_);
    // Set once the pages exist, because the tab actions follow their window pointers without a
    // null test.
    window_->setTabs({{VelkKeysWindow::Tab::settings, [this] { settingsWindow_->open(); }},
                      {VelkKeysWindow::Tab::layouts, [this] { layoutLibraryWindow_->open(); }},
                      {VelkKeysWindow::Tab::about, [this] { aboutWindow_->open(); }}});
    // The utility window took the focus when the user opened it; closed, it hands the focus back to the
    // application typed into, unless a temporary activation is doing that.
    panelHides_ = notifications.addObserver(
        std::string(UtilityPanel::didHideNotification), [this](const Notification& notification) {
            // The notification's name is common to utility panels, so the sender is compared
            // first. The last test keeps the focus where it is when the application is no longer
            // active: the user has already gone elsewhere.
            if (UtilityPanel::panelOf(notification) == &window_->panel() &&
                std::holds_alternative<TemporaryActivation::Never>(activation_->state()) && runningApp_->isActive()) {
                runningApp_->returnFocus();
            }
        });
}

// Defined here because deleting through a unique_ptr needs the complete classes, which the header
// only declares. Members go in reverse order of declaration, from the server to the layouts.
InputMethodStartup::~InputMethodStartup() = default;

}  // namespace velk
