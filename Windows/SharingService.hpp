// A way to share a file that the share picker offers: its title and symbol, and what it does with the file.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velk {

struct SharingService {
    // What a service passes to `failed` when the user stopped it: the share ends and nothing is shown.
    class Cancelled : public Error {
    public:
        Cancelled();
    };

    // Calls `shared` once the file is handed on, or `failed` with the reason it was not.
    using Perform = std::function<void(const std::filesystem::path& file, std::function<void()> shared,
                                       std::function<void(const std::exception&)> failed)>;

    std::string title;
    std::string symbol;
    Perform perform;

    // What this desktop offers: sending the file by e-mail where xdg-email is installed.
    [[nodiscard]] static std::vector<SharingService> ofThisDesktop();
    // Attaches the file to a new message of the user's e-mail program, through xdg-email started with
    // the file as an argument of its own.
    [[nodiscard]] static SharingService email(std::string program);
};

}  // namespace velk
