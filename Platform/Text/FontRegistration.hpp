// Registration of a font file with fontconfig for this process, so later lookups by name find it.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class FontRegistration {
public:
    FontRegistration() = delete;

    // A refused registration. The codes follow the font manager's numbering so that callers can tell
    // "already there" from a real failure.
    class RegistrationError : public Error {
    public:
        RegistrationError(std::string domain, int code, const std::string& description);
        [[nodiscard]] const std::string& domain() const { return domain_; }
        [[nodiscard]] int code() const { return code_; }

    private:
        std::string domain_;
        int code_;
    };

    static constexpr std::string_view errorDomain = "org.freedesktop.fontconfig";
    static constexpr int fileNotFound = 101;
    static constexpr int unrecognizedFormat = 103;
    // fontconfig already lists a font from this very file.
    static constexpr int alreadyRegistered = 105;
    static constexpr int registrationFailed = 303;
    // fontconfig already knows a font of the same PostScript name from another file.
    static constexpr int duplicatedName = 305;

    // Adds the file to the current configuration's application fonts; none on success.
    [[nodiscard]] static std::optional<RegistrationError> registerForProcess(const std::filesystem::path& file);
};

}  // namespace velk
