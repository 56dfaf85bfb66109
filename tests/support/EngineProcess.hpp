// The engine a test's private daemon starts: the program just built, registered by the build's component
// file, its version, its defaults file and the defaults it starts with, found among the processes by its
// program and the daemon's address, and its resident memory. For the test programs the build tells
// VELK_IBUS_COMPONENT and VELK_PROGRAM.
#pragma once

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/PropertyList.hpp"
#include "Windows/AboutInfo.hpp"
#include "support/RealSessionTools.hpp"

#include <sys/types.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace velk::testing {

// The component file of the build, its engine the program just built.
inline std::filesystem::path componentFor(const std::filesystem::path& folder) {
    std::string component = contents(VELK_IBUS_COMPONENT);
    const std::size_t start = component.find("<exec>") + 6;
    component.replace(start, component.find("</exec>") - start, std::string(VELK_PROGRAM) + " --ibus");
    const std::filesystem::path file = folder / "velk-keys.xml";
    std::ofstream(file) << component;
    return file;
}

// The version of the program built, from its Info.plist.
inline std::string builtVersion() {
    const std::optional<std::filesystem::path> info = Bundle::main().url("Info", "plist");
    return info ? AboutInfo::of(readPropertyList(*info).asDictionary()).version : "";
}

// Where the engine keeps its user defaults, under the daemon's XDG_CONFIG_HOME.
inline std::filesystem::path defaultsFile() {
    return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "velk-keys" / "defaults.json";
}

// Whether the engine starts with its keyboard viewer shown.
enum class ViewerAtStart { shown, hidden };

// Writes the defaults the engine starts with: as after a run that recorded `recordedVersion`, so that no welcome
// page takes the keyboard from the field typed into, or with none, as on its first run; and its viewer shown or
// hidden.
inline void writeStartingDefaults(const std::optional<std::string>& recordedVersion, ViewerAtStart viewer) {
    nlohmann::json defaults{{"keyboardViewerShown", viewer == ViewerAtStart::shown}};
    if (recordedVersion) defaults["RecordedVersion"] = *recordedVersion;
    std::filesystem::create_directories(defaultsFile().parent_path());
    std::ofstream(defaultsFile()) << defaults.dump();
}

// The engine processes this test's daemon started: the program just built, on the daemon's address (another
// test's daemon may run the same program meanwhile).
inline std::vector<pid_t> engines() {
    const std::string address = std::string("IBUS_ADDRESS=") + std::getenv("IBUS_ADDRESS");
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
        if (error || exe != std::filesystem::path(VELK_PROGRAM)) continue;
        std::istringstream environment(contents(entry.path() / "environ"));
        for (std::string variable; std::getline(environment, variable, '\0');) {
            if (variable == address) found.push_back(std::stoi(entry.path().filename().string()));
        }
    }
    return found;
}

// The resident memory of the process in MB.
inline double residentMegabytes(pid_t pid) {
    const std::string status = contents("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("VmRSS:");
    return at == std::string::npos ? 0 : std::stod(status.substr(at + 6)) / 1024;
}

}  // namespace velk::testing
