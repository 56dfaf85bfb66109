// The keyboard viewer of the program as the desktop runs it: a private ibus-daemon starts the velk-keys just
// built, a GTK 3 entry under Xvfb is its client, keys are typed on the virtual keyboard and the viewer's keys
// clicked with the pointer. The test plays the desktop's panel, which shows the input menu and passes on the
// items chosen in it, and reads the viewer's pixels where the viewer draws each key.
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Selection/IGCLayout.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Desktop/VirtualKeyCode.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Windows/KeyboardViewerFrame.hpp"
#include "Windows/ViewedKeyboard.hpp"
#include "support/ClientField.hpp"
#include "support/DesktopPanel.hpp"
#include "support/DisplayClient.hpp"
#include "support/EngineProcess.hpp"
#include "support/EngineSession.hpp"
#include "support/RealSessionTools.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/WindowFrame.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <ibus.h>
#include <sys/prctl.h>
#include <QImage>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::ClientField;
using testing::DisplayClient;
using testing::runUntil;
using testing::WindowFrame;

// Evdev codes of the keys typed and clicked: on the Imperial Good Companion H types 𐑐, and Q then L type 𐑭
// and 𐑮, which join into 𐑸.
constexpr std::uint8_t keyH = 35;
constexpr std::uint8_t keyQ = 16;
constexpr std::uint8_t keyL = 38;

// The Imperial Good Companion's keys as the viewer draws them, laid out by the same geometry as the viewer's
// own: its main layer without the modifier row, at the window's width, below the suggestion strip.
class ViewedLayout {
public:
    ViewedLayout()
        : keystrokes_(LayoutChoice::template_(UserSettings::KeyboardLayout::igc), library_),
          keyboard_(*IGCLayout::createLayout(keystrokes_.selected(), std::make_shared<SilentLogger>())
                         .layer(keystrokes_.selected().choice().layerName())) {}

    // The cell of the physical key in the viewer's window of that width, in the window's pixels.
    [[nodiscard]] WindowFrame cell(std::uint8_t evdevCode, int windowWidth) const {
        const std::optional<std::uint16_t> code = VirtualKeyCode::ofEvdevCode(evdevCode, false);
        const std::optional<KeyModel> key = code ? keystrokes_.keyMap().key(*code, false) : std::nullopt;
        const double k = keyboard_.scale(windowWidth);
        const double s = keyboard_.margin();
        const KeyboardGrid grid = keyboard_.grid();
        for (const KeyboardGrid::Cell& cell : grid.cells()) {
            if (!key || cell.key.identifier() != key->identifier()) continue;
            const auto pixels = [](double points) { return static_cast<int>(std::lround(points)); };
            return {pixels((cell.frame.x + s) * k), pixels(KeyboardViewerFrame::stripHeight + (cell.frame.y + s) * k),
                    pixels(cell.frame.width * k), pixels(cell.frame.height * k)};
        }
        ADD_FAILURE() << "no key of evdev code " << int{evdevCode} << " on the viewer";
        return {};
    }
    // The middle of the cell's cap, clear of the edges that rounding may move.
    [[nodiscard]] WindowFrame cap(std::uint8_t evdevCode, int windowWidth) const {
        const WindowFrame whole = cell(evdevCode, windowWidth);
        return {whole.x + whole.width / 4, whole.y + whole.height / 4, whole.width / 2, whole.height / 2};
    }

private:
    testing::TemporaryDirectory folder_;
    UserDefaults defaults_{folder_.path() / "defaults.json"};
    CustomLayoutLibrary library_{folder_.path() / "Layouts", defaults_};
    KeystrokeHandler keystrokes_;
    ViewedKeyboard keyboard_;
};

void save(const DisplayClient::Image& image, const std::string& name) {
    std::filesystem::create_directories("rendered/viewer-through-ibus");
    QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, image.width * 4,
           QImage::Format_RGB32)
        .save(QString::fromStdString("rendered/viewer-through-ibus/" + name + ".png"));
}

// A region of a window, read again and again.
struct Region {
    DisplayClient& screen;
    std::uint32_t window;
    WindowFrame frame;

    [[nodiscard]] DisplayClient::Image now() const {
        return screen.image(window, frame.x, frame.y, frame.width, frame.height).value_or(DisplayClient::Image{});
    }
    // What it shows once it is drawn (a cap's legend on its fill: more than one colour) and has not changed for
    // a while.
    [[nodiscard]] DisplayClient::Image settled() const {
        DisplayClient::Image last = now();
        auto since = std::chrono::steady_clock::now();
        const bool stays = runUntil(
            [&] {
                DisplayClient::Image next = now();
                if (next != last) {
                    last = std::move(next);
                    since = std::chrono::steady_clock::now();
                }
                const bool drawn = std::ranges::adjacent_find(last.pixels, std::not_equal_to{}) != last.pixels.end();
                return drawn && std::chrono::steady_clock::now() - since > std::chrono::milliseconds(300);
            },
            10000);
        EXPECT_TRUE(stays) << "the region is not drawn or keeps changing";
        return last;
    }
    // The first image that differs from `shown` within the time; none when it stays.
    [[nodiscard]] std::optional<DisplayClient::Image> changedFrom(const DisplayClient::Image& shown,
                                                                  int milliseconds) const {
        std::optional<DisplayClient::Image> changed;
        runUntil(
            [&] {
                DisplayClient::Image next = now();
                if (next != shown) changed = std::move(next);
                return changed.has_value();
            },
            milliseconds);
        return changed;
    }
};

TEST(KeyboardViewerThroughIBus, TheViewerLightsTypedKeysAndTypesClickedOnes) {
    ASSERT_EQ(testing::missingRealSessionTool(), "");
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    {
        // The engine starts with the viewer hidden, so that the test shows it from the menu, and as after its first
        // run, with the built version recorded, so that no welcome page opens.
        testing::EngineSession session(testing::builtVersion(), testing::ViewerAtStart::hidden);
        testing::DesktopPanel& panel = session.panel();
        DisplayClient screen(session.displayName());
        const ViewedLayout layout;

        ClientField entry(session.folder(), "entry");
        ASSERT_TRUE(testing::chooseEngine(session.bus(), "velk-keys")) << "the daemon did not start the engine";
        ASSERT_TRUE(runUntil([&] { return panel.holds("layout:imperial*"); }, 5000)) << "no menu";
        panel.choose("layout:igc");
        ASSERT_TRUE(runUntil([&] { return panel.holds("layout:igc*"); }, 5000)) << "the chosen layout is not checked";
        entry.type({"h"});
        EXPECT_SHOWS(entry, "𐑐");
        ASSERT_EQ(testing::engines().size(), 1U) << "one engine process";
        const pid_t engine = testing::engines().front();
        ASSERT_FALSE(testing::shownWindowNamed(engine, "Velk Keys")) << "the viewer shows though the user hid it";

        // "Show Keyboard Viewer" maps the viewer's window at once.
        (void)screen.mapped();
        const auto chosen = std::chrono::steady_clock::now();
        panel.choose("viewer");
        std::optional<DisplayClient::Mapped> viewer;
        ASSERT_TRUE(runUntil(
            [&] {
                for (const DisplayClient::Mapped& mapped : screen.mapped()) {
                    if (screen.title(mapped.window) == "Velk Keys") viewer = mapped;
                }
                return viewer.has_value();
            },
            5000))
            << "no viewer mapped";
        const double showing = std::chrono::duration<double, std::milli>(viewer->at - chosen).count();
        std::printf("[ measured ] \"Show Keyboard Viewer\" chosen to the viewer's window mapped: %.1f ms\n", showing);
#ifndef __SANITIZE_ADDRESS__
        // The sanitizers slow making the panel several times over; the figure still shows there.
        EXPECT_LT(showing, 150);
#endif
        const std::string viewerWindow = std::to_string(viewer->window);
        EXPECT_EQ(testing::shownWindowNamed(engine, "Velk Keys"), viewerWindow) << "not the engine's viewer";
        const std::optional<WindowFrame> frame = WindowFrame::of(viewerWindow);
        ASSERT_TRUE(frame);
        EXPECT_EQ(testing::focusedWindow(), entry.window() + "\n") << "showing the viewer took the focus";

        // A key typed into the entry lights on the viewer for a moment, then goes out.
        const Region typed{screen, viewer->window, layout.cap(keyH, frame->width)};
        const DisplayClient::Image resting = typed.settled();
        screen.type(keyH);
        const std::optional<DisplayClient::Image> lit = typed.changedFrom(resting, 2000);
        EXPECT_TRUE(lit) << "the typed key did not light";
        const auto whole = [&] {
            return screen.image(viewer->window, 0, 0, frame->width, frame->height).value_or(DisplayClient::Image{});
        };
        save(whole(), "viewer-key-lit");
        EXPECT_TRUE(runUntil([&] { return typed.now() == resting; }, 2000)) << "the typed key stayed lit";
        EXPECT_SHOWS(entry, "𐑐𐑐");
        save(whole(), "viewer");

        // Clicked keys type into the entry, which keeps the focus: a letter, and two that join.
        const auto clickKey = [&](std::uint8_t key) {
            const WindowFrame cell = layout.cell(key, frame->width);
            testing::click(frame->x + cell.x + cell.width / 2, frame->y + cell.y + cell.height / 2);
        };
        clickKey(keyH);
        EXPECT_SHOWS(entry, "𐑐𐑐𐑐");
        // After 𐑭 the key of 𐑮 shows the 𐑸 they join into.
        const Region joining{screen, viewer->window, layout.cap(keyL, frame->width)};
        const DisplayClient::Image alone = joining.settled();
        clickKey(keyQ);
        EXPECT_SHOWS(entry, "𐑐𐑐𐑐𐑭");
        EXPECT_TRUE(joining.changedFrom(alone, 2000)) << "the key of 𐑮 does not show the ligature";
        (void)joining.settled();
        save(whole(), "viewer-after-ado");
        clickKey(keyL);
        EXPECT_SHOWS(entry, "𐑐𐑐𐑐𐑸");
        EXPECT_EQ(testing::focusedWindow(), entry.window() + "\n") << "a click on the viewer took the focus";

        // What is typed into a password field lights nothing.
        {
            const std::size_t contexts = panel.contexts();
            ClientField password(session.folder(), "password", ClientField::Kind::gtkPassword);
            ASSERT_TRUE(runUntil([&] { return panel.contexts() > contexts && panel.servesFocused(); }, 5000))
                << "the engine does not serve the password field";
            const DisplayClient::Image hidden = typed.settled();
            screen.type(keyH);
            EXPECT_SHOWS(password, "𐑐");
            EXPECT_FALSE(typed.changedFrom(hidden, 500)) << "a key typed into a password field lit";
        }

        const double megabytes = testing::residentMegabytes(engine);
        std::printf("[ measured ] engine resident memory with the viewer shown: %.1f MB\n", megabytes);
#ifndef __SANITIZE_ADDRESS__
        // The sanitizers' shadow memory counts several times over.
        EXPECT_LT(megabytes, 100);
#endif

        // Auto-Correction turned off in the Settings page, reached with Tab and toggled with Space, leaves a
        // misspelled word as typed; before, the same word is corrected once the word lists have loaded.
        const std::size_t contexts = panel.contexts();
        ClientField words(session.folder(), "words");
        ASSERT_TRUE(runUntil([&] { return panel.contexts() > contexts && panel.servesFocused(); }, 5000))
            << "the engine does not serve the field";
        bool corrects = false;
        for (int typed = 1; typed <= 40 && !corrects; ++typed) {
            words.type({"h", "v", "h", "i", "space"}, 120);
            ASSERT_TRUE(runUntil([&] { return std::ranges::count(words.text(), ' ') == typed; }))
                << "the field holds \"" << words.text() << "\"";
            corrects = words.text().ends_with("𐑐𐑰𐑐𐑩𐑤 ");
        }
        ASSERT_TRUE(corrects) << "no word was corrected";
        panel.choose("settings");
        std::optional<std::string> settings;
        ASSERT_TRUE(runUntil(
            [&] { return (settings = testing::shownWindowNamed(engine, "Velk Keys Settings")).has_value(); }, 5000))
            << "no Settings window";
        EXPECT_EQ(testing::runToEnd({"xdotool", "windowfocus", "--sync", *settings}), 0);
        // The window opens with no control focused: the first Tab reaches the first row, the dictionary variant,
        // and Auto-Correction is the fifth.
        EXPECT_EQ(testing::runToEnd({"xdotool", "key", "--delay", "60", "Tab", "Tab", "Tab", "Tab", "Tab", "space"}),
                  0);
        const std::filesystem::path stored = testing::defaultsFile();
        EXPECT_TRUE(runUntil([&] {
            const nlohmann::json defaults = nlohmann::json::parse(testing::contents(stored), nullptr, false);
            return defaults.is_object() && defaults.value("autoCorrection", true) == false;
        })) << "Auto-Correction was not turned off; the defaults hold "
            << testing::contents(stored);
        EXPECT_EQ(testing::runToEnd({"xdotool", "key", "ctrl+w"}), 0);
        EXPECT_TRUE(runUntil([&] { return !testing::shownWindowNamed(engine, "Velk Keys Settings"); }, 5000))
            << "Ctrl+W left the window open";
        words.focus();
        ASSERT_TRUE(runUntil([&] { return panel.servesFocused(); }, 5000)) << "the engine does not serve the field";
        const std::string before = words.text();
        words.type({"h", "v", "h", "i", "space"}, 120);
        EXPECT_SHOWS(words, before + "𐑐𐑰𐑐𐑤 ");

        session.stopDaemon();
        EXPECT_TRUE(runUntil([] { return testing::engines().empty(); }, 5000)) << "the engine outlived the daemon";
    }
    testing::expectNothingLeftRunning();
}

}  // namespace
}  // namespace velk
