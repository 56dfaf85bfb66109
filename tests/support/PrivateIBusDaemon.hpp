// An IBus daemon of the test's own: its own socket, component folder, home and XDG folders, no panel, no
// configuration service and no X input method (the daemon starts none without --xim), named by IBUS_ADDRESS while it
// lives. The variables of the session it makes are those every process of the test (engine, client) must see.
#pragma once

#include "support/ChildProgram.hpp"
#include "support/TemporaryDirectory.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace velk::testing {

class PrivateIBusDaemon {
public:
    // The component files in `components` are copied into the daemon's component folder before it starts.
    explicit PrivateIBusDaemon(const std::vector<std::filesystem::path>& components) {
        const std::filesystem::path root = folder_.path();
        const std::filesystem::path runtime = root / "runtime";
        for (const char* name : {"home", "config", "cache", "data", "component"}) {
            std::filesystem::create_directories(root / name);
        }
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        for (const std::filesystem::path& component : components) {
            std::filesystem::copy_file(component, root / "component" / component.filename());
        }
        const std::filesystem::path socket = root / "ibus.sock";
        set("HOME", (root / "home").string());
        set("XDG_RUNTIME_DIR", runtime.string());
        set("XDG_CONFIG_HOME", (root / "config").string());
        set("XDG_CACHE_HOME", (root / "cache").string());
        set("XDG_DATA_HOME", (root / "data").string());
        set("GSETTINGS_BACKEND", "memory");
        set("NO_AT_BRIDGE", "1");
        set("IBUS_ADDRESS", "unix:path=" + socket.string());
        set("IBUS_COMPONENT_PATH", (root / "component").string());
        set("GTK_IM_MODULE", "ibus");
        // The shell prints its pid and becomes the daemon, which is then stopped by that pid.
        daemon_ = std::make_unique<ChildProgram>(std::vector<std::string>{
            "sh", "-c",
            "echo $$; exec ibus-daemon --panel=disable --emoji-extension=disable --config=disable --cache=none "
            "--address=\"$IBUS_ADDRESS\""});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(socket)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("ibus-daemon did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    PrivateIBusDaemon(const PrivateIBusDaemon&) = delete;
    PrivateIBusDaemon& operator=(const PrivateIBusDaemon&) = delete;
    ~PrivateIBusDaemon() {
        stop();
        for (const auto& [name, value] : earlier_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    // Stops the daemon now; its clients see their connection close.
    void stop() { daemon_.reset(); }

private:
    void set(const std::string& name, const std::string& value) {
        const char* earlier = std::getenv(name.c_str());
        earlier_.emplace(name, earlier ? std::optional<std::string>(earlier) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    TemporaryDirectory folder_;
    std::map<std::string, std::optional<std::string>> earlier_;
    std::unique_ptr<ChildProgram> daemon_;
};

}  // namespace velk::testing
