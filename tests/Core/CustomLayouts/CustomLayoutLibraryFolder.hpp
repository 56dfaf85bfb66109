// A custom-layout library over a temporary data folder and its own user defaults, recording the change
// notices it posts. XDG_DATA_HOME points into the folder while it lives.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TemporaryDirectory.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace velk::testing {

class CustomLayoutLibraryFolder {
public:
    CustomLayoutLibraryFolder()
        : defaults(root.path() / "defaults.json"),
          library(root.path() / "data" / "Velk Keys" / "Layouts", defaults),
          observer(NotificationCenter::defaultCenter().addObserver(
              std::string(CustomLayoutLibrary::didChangeNotification),
              [this](const Notification& notice) { notices.push_back(notice); })) {
        if (const char* old = std::getenv("XDG_DATA_HOME")) {
            oldDataHome = old;
        }
        setenv("XDG_DATA_HOME", (root.path() / "data").c_str(), 1);
    }
    CustomLayoutLibraryFolder(const CustomLayoutLibraryFolder&) = delete;
    CustomLayoutLibraryFolder& operator=(const CustomLayoutLibraryFolder&) = delete;
    ~CustomLayoutLibraryFolder() {
        if (oldDataHome) {
            setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }

    [[nodiscard]] const std::filesystem::path& directory() const { return library.directory(); }

    // Puts a file into the library folder by hand.
    void put(const std::string& fileName, const std::string& bytes) const {
        std::filesystem::create_directories(directory());
        std::ofstream(directory() / fileName, std::ios::binary) << bytes;
    }

    // The bytes of a file in the library folder; none when it does not exist.
    [[nodiscard]] std::optional<std::string> contents(const std::string& fileName) const {
        std::ifstream in(directory() / fileName, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The file names in the library folder, sorted.
    [[nodiscard]] std::vector<std::string> files() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(directory(), error)) {
            names.push_back(item.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TemporaryDirectory root;
    UserDefaults defaults;
    CustomLayoutLibrary library;
    std::vector<Notification> notices;

private:
    std::optional<std::string> oldDataHome;
    ObserverToken observer;
};

}  // namespace velk::testing
