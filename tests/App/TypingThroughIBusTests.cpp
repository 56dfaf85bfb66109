// The program as the desktop runs it: a private ibus-daemon starts the velk-keys just built, a GTK 3 entry
// under Xvfb is its client, and xdotool types on the virtual keyboard. This test plays the desktop's panel,
// which shows the input menu and passes on the items chosen in it.
#include "support/ChildProgram.hpp"
#include "support/PrivateIBusDaemon.hpp"
#include "support/RealSessionTools.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/VirtualDisplay.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <ibus.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::contents;
using testing::runToEnd;
using testing::runUntil;

// The component file of the build, its engine the program just built.
std::filesystem::path componentFor(const std::filesystem::path& folder) {
    std::string component = contents(VELK_IBUS_COMPONENT);
    const std::size_t start = component.find("<exec>") + 6;
    component.replace(start, component.find("</exec>") - start, std::string(VELK_PROGRAM) + " --ibus");
    const std::filesystem::path file = folder / "velk-keys.xml";
    std::ofstream(file) << component;
    return file;
}

// The engine processes the daemon started.
std::vector<pid_t> engines() {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
        if (!error && exe == std::filesystem::path(VELK_PROGRAM)) {
            found.push_back(std::stoi(entry.path().filename().string()));
        }
    }
    return found;
}

// The resident memory of the process in MB.
double residentMegabytes(pid_t pid) {
    const std::string status = contents("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("VmRSS:");
    return at == std::string::npos ? 0 : std::stod(status.substr(at + 6)) / 1024;
}

// The desktop's panel: the input menu as last registered, and items chosen in it.
class Panel {
public:
    explicit Panel(IBusBus* bus) : service_(ibus_panel_service_new(ibus_bus_get_connection(bus))) {
        g_signal_connect(service_, "register-properties",
                         G_CALLBACK(+[](IBusPanelService*, IBusPropList* list, gpointer self) {
                             static_cast<Panel*>(self)->registered(list);
                         }),
                         this);
        ibus_bus_request_name(bus, IBUS_SERVICE_PANEL, 0);
    }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel() { g_object_unref(service_); }

    void choose(const std::string& key) {
        ibus_panel_service_property_activate(service_, key.c_str(), PROP_STATE_CHECKED);
    }
    // The keys of the menu's items, a checked one marked "*".
    [[nodiscard]] const std::vector<std::string>& menu() const { return menu_; }
    [[nodiscard]] bool holds(const std::string& item) const {
        return std::find(menu_.begin(), menu_.end(), item) != menu_.end();
    }

private:
    void registered(IBusPropList* list) {
        menu_.clear();
        IBusProperty* property = nullptr;
        for (guint i = 0; (property = ibus_prop_list_get(list, i)) != nullptr; ++i) {
            menu_.push_back(std::string(ibus_property_get_key(property)) +
                            (ibus_property_get_state(property) == PROP_STATE_CHECKED ? "*" : ""));
        }
    }

    IBusPanelService* service_;
    std::vector<std::string> menu_;
};

// One GTK entry window, whose text the test reads back.
class Entry {
public:
    Entry(const std::filesystem::path& folder, const std::string& name, bool password = false)
        : file_(folder / (name + ".txt")) {
        std::vector<std::string> arguments{"/usr/bin/python3",
                                           std::string(VELK_TEST_FIXTURES) + "/ibus/entry-window.py", file_.string()};
        if (password) arguments.emplace_back("password");
        program_ = std::make_unique<testing::ChildProgram>(arguments);
        window_ = program_->firstLine();
        EXPECT_EQ(runToEnd({"xdotool", "windowfocus", "--sync", window_}), 0);
    }

    // xdotool's key names, typed `delay` ms apart.
    void type(const std::vector<std::string>& keys, int delay = 60) const {
        std::vector<std::string> arguments{"xdotool", "key", "--window", window_, "--delay", std::to_string(delay)};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        EXPECT_EQ(runToEnd(arguments), 0);
    }
    [[nodiscard]] std::string text() const { return contents(file_); }
    // Waits for the text, which the client writes on every change.
    [[nodiscard]] bool shows(const std::string& expected, int milliseconds = 5000) const {
        return runUntil([&] { return text() == expected; }, milliseconds);
    }
    void close() { program_.reset(); }

private:
    std::filesystem::path file_;
    std::unique_ptr<testing::ChildProgram> program_;
    std::string window_;
};

#define EXPECT_SHOWS(entry, expected) \
    EXPECT_TRUE((entry).shows(expected)) << "the field holds \"" << (entry).text() << "\""

TEST(TypingThroughIBus, TheProgramTypesShavianIntoARealApplication) {
    for (const char* program : {"Xvfb", "ibus-daemon", "xdotool", "/usr/bin/python3"}) {
        ASSERT_TRUE(testing::onPath(program)) << program << " is missing: scripts/setup installs it";
    }
    ASSERT_TRUE(std::filesystem::exists("/usr/lib/x86_64-linux-gnu/gtk-3.0/3.0.0/immodules/im-ibus.so"))
        << "GTK's IBus input module is missing: scripts/setup installs ibus-gtk3";
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    {
        testing::VirtualDisplay display;
        const char* earlierDisplay = std::getenv("DISPLAY");
        const std::optional<std::string> restoredDisplay =
            earlierDisplay ? std::optional<std::string>(earlierDisplay) : std::nullopt;
        setenv("DISPLAY", display.name().c_str(), 1);
        testing::TemporaryDirectory folder;
        testing::PrivateIBusDaemon daemon({componentFor(folder.path())});
        IBusBus* bus = ibus_bus_new();
        Panel panel(bus);

        auto entry = std::make_unique<Entry>(folder.path(), "entry");
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(testing::chooseEngine(bus, "velk-keys")) << "the daemon did not start the engine";
        // The imperial layout, the default: p s k types 𐑒𐑨𐑑 ("cat").
        entry->type({"p"}, 0);
        EXPECT_SHOWS(*entry, "𐑒");
        const double firstKey = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        entry->type({"s", "k"});
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑");
        ASSERT_EQ(engines().size(), 1U) << "one engine process";
        const pid_t engine = engines().front();

        EXPECT_TRUE(runUntil([&] { return panel.holds("layout:imperial*"); }, 5000))
            << "no menu with the layout checked";

        // Caps Lock selects the Latin letters; off again, Shavian.
        entry->type({"space", "Caps_Lock", "c", "a", "t", "Caps_Lock", "p"});
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑 cat𐑒");

        // The IGC layout, chosen in the menu, forms compound letters: ado then roar is array.
        panel.choose("layout:igc");
        EXPECT_TRUE(runUntil([&] { return panel.holds("layout:igc*"); }, 5000)) << "the chosen layout is not checked";
        entry->type({"space", "q", "l"});
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑 cat𐑒 𐑸");

        const double megabytes = residentMegabytes(engine);
        std::printf("[ measured ] start to first key %.0f ms; engine resident memory %.1f MB\n", firstKey * 1000,
                    megabytes);

        // The client going away leaves the engine serving the next one.
        entry->close();
        entry = std::make_unique<Entry>(folder.path(), "second");
        entry->type({"q", "l"});
        EXPECT_SHOWS(*entry, "𐑸");
        EXPECT_EQ(engines(), std::vector<pid_t>{engine}) << "the engine did not survive its client";
        entry.reset();

        daemon.stop();
        EXPECT_TRUE(runUntil([] { return engines().empty(); }, 5000)) << "the engine outlived the daemon";
        g_object_unref(bus);
        if (restoredDisplay) {
            setenv("DISPLAY", restoredDisplay->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }
    runUntil([] { return testing::childrenOfThisProcess().empty(); }, 3000);
    const std::vector<pid_t> left = testing::childrenOfThisProcess();
    std::string names;
    for (const pid_t pid : left) {
        names += " " + contents("/proc/" + std::to_string(pid) + "/comm");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_TRUE(left.empty()) << "left running:" << names;
}

}  // namespace
}  // namespace velk
