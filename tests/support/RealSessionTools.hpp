// What the tests that type through a real IBus daemon share: turning the GLib main loop until something
// holds, running helper programs to their end, choosing the engine, finding and clicking windows with
// xdotool, and finding processes left behind.
#pragma once

#include <glib.h>
#include <gtest/gtest.h>
#include <ibus.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velk::testing {

// Turns the GLib main loop, which carries the engine's calls, until `done` holds or the time is up.
inline bool runUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    const gint64 end = g_get_monotonic_time() + gint64{milliseconds} * 1000;
    while (!done()) {
        if (g_get_monotonic_time() > end) return false;
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
    }
    return true;
}

// Runs a program to its end while the main loop turns, so the engine answers the keys it sends. Stopped by
// its pid if it outlasts the time.
inline std::optional<int> runToEnd(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    GPid pid = 0;
    GError* error = nullptr;
    if (!g_spawn_async(nullptr, argv.data(), nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
                       nullptr, nullptr, &pid, &error)) {
        ADD_FAILURE() << "could not start " << arguments[0] << ": " << error->message;
        g_error_free(error);
        return std::nullopt;
    }
    std::optional<int> status;
    g_child_watch_add(
        pid, [](GPid, gint waitStatus, gpointer result) { *static_cast<std::optional<int>*>(result) = waitStatus; },
        &status);
    if (!runUntil([&] { return status.has_value(); }, 20000)) {
        kill(pid, SIGKILL);
        runUntil([&] { return status.has_value(); });
        ADD_FAILURE() << arguments[0] << " did not finish";
        return std::nullopt;
    }
    return WIFEXITED(*status) ? std::optional<int>(WEXITSTATUS(*status)) : std::nullopt;
}

// What a short program prints before it ends, or none when it fails. The main loop does not turn meanwhile.
inline std::optional<std::string> outputOf(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    gchar* out = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL),
                      nullptr, nullptr, &out, nullptr, &status, nullptr)) {
        return std::nullopt;
    }
    std::string printed = out ? out : "";
    g_free(out);
    if (!g_spawn_check_wait_status(status, nullptr)) return std::nullopt;
    return printed;
}

inline bool onPath(const std::string& program) {
    gchar* found = g_find_program_in_path(program.c_str());
    g_free(found);
    return found != nullptr;
}

// What a test typing through the real stack needs that scripts/setup installs; empty when all is there.
inline std::string missingRealSessionTool() {
    for (const char* program : {"Xvfb", "ibus-daemon", "xdotool", "/usr/bin/python3"}) {
        if (!onPath(program)) return std::string(program) + " is missing: scripts/setup installs it";
    }
    if (runToEnd({"/usr/bin/python3", "-c",
                  "import gi; gi.require_version('Gtk', '3.0'); from gi.repository import Gtk"}) != 0) {
        return "GTK 3 for Python is missing: scripts/setup installs python3-gi and gir1.2-gtk-3.0";
    }
    if (!std::filesystem::exists("/usr/lib/x86_64-linux-gnu/gtk-3.0/3.0.0/immodules/im-ibus.so")) {
        return "GTK's IBus input module is missing: scripts/setup installs ibus-gtk3";
    }
    return {};
}

// Points DISPLAY at the test's own display while it lives, then back at what it named before.
class DisplayInUse {
public:
    explicit DisplayInUse(const std::string& name) {
        if (const char* earlier = std::getenv("DISPLAY")) earlier_ = earlier;
        setenv("DISPLAY", name.c_str(), 1);
    }
    DisplayInUse(const DisplayInUse&) = delete;
    DisplayInUse& operator=(const DisplayInUse&) = delete;
    ~DisplayInUse() {
        if (earlier_) {
            setenv("DISPLAY", earlier_->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }

private:
    std::optional<std::string> earlier_;
};

inline std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The processes whose parent is `parent`, the pid and the parent read from /proc.
inline std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::istringstream stat(contents(entry.path() / "stat"));
        std::string pid, command, state;
        pid_t parentOfEntry = 0;
        // The command is in parentheses and may hold spaces; the fields after it are plain.
        std::getline(stat, pid, ' ');
        std::getline(stat, command, ')');
        stat >> state >> parentOfEntry;
        if (!pid.empty() && parentOfEntry == parent) children.push_back(std::stoi(pid));
    }
    return children;
}

// The processes whose parent is this test: every one it started and, as it is their reaper, every one they
// left behind.
inline std::vector<pid_t> childrenOfThisProcess() { return childrenOf(getpid()); }

// Chooses the engine for the focused input context, as `ibus engine velk-keys` does. The main loop turns
// meanwhile: the daemon may ask this process for the engine before it answers.
inline bool chooseEngine(IBusBus* bus, const char* name) {
    std::optional<bool> chosen;
    ibus_bus_set_global_engine_async(
        bus, name, 5000, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer answer) {
            *static_cast<std::optional<bool>*>(answer) =
                ibus_bus_set_global_engine_async_finish(IBUS_BUS(source), result, nullptr);
        },
        &chosen);
    return runUntil([&] { return chosen.has_value(); }) && *chosen;
}

// The focused window as xdotool names it, with its line break.
inline std::string focusedWindow() { return outputOf({"xdotool", "getwindowfocus"}).value_or("none\n"); }

// The process's shown window of that title; none when there is none.
inline std::optional<std::string> shownWindowNamed(pid_t pid, const std::string& title) {
    // xdotool takes a window that meets any one of the conditions unless told to ask for all of them.
    const std::optional<std::string> found = outputOf(
        {"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", "^" + title + "$"});
    if (!found || found->empty()) return std::nullopt;
    return found->substr(0, found->find('\n'));
}

// The one window besides the keyboard viewer (titled "Velk Keys") that the process shows, waited for; none when
// it shows none in time.
inline std::optional<std::string> shownWindowOf(pid_t pid, int milliseconds) {
    std::optional<std::string> shown;
    runUntil(
        [&] {
            std::istringstream found(
                outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}).value_or(""));
            for (std::string window; std::getline(found, window);) {
                if (!window.empty() && outputOf({"xdotool", "getwindowname", window}) != "Velk Keys\n") {
                    shown = window;
                }
            }
            return shown.has_value();
        },
        milliseconds);
    return shown;
}

// A click of the first button at that point of the screen.
inline void click(int x, int y) {
    EXPECT_EQ(runToEnd({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"}), 0);
}

// Nothing the test started is left running: what the daemon left is this process's to reap once it ends.
inline void expectNothingLeftRunning() {
    runUntil(
        [] {
            while (waitpid(-1, nullptr, WNOHANG) > 0) {
            }
            return childrenOfThisProcess().empty();
        },
        3000);
    const std::vector<pid_t> left = childrenOfThisProcess();
    std::string names;
    for (const pid_t pid : left) {
        names += " " + contents("/proc/" + std::to_string(pid) + "/comm");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_TRUE(left.empty()) << "left running:" << names;
}

}  // namespace velk::testing
