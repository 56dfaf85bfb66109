// The program's two fonts: their names and their one-time registration for the process.
#pragma once

#include "Platform/Text/FontRegistration.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class VelkFonts {
public:
    VelkFonts() = delete;

    // The family name of the main font, for key legends and glyphs.
    static constexpr std::string_view tessalineRegular = "Tessaline";
    // The font name of the second font.
    static constexpr std::string_view torvaneSansRegular = "TorvaneSansRC1-Regular";

    enum class InstallOutcome { installed, declined, failed };

    // Registers both font files from the core bundle once per process, writing one line per file to
    // standard output; later calls do nothing, even when the first one failed. A font file missing
    // from the bundle stops the program.
    static void registerFonts();

    // How a registration ended: declined when the font manager refused because it has the font already.
    [[nodiscard]] static InstallOutcome outcome(const std::optional<FontRegistration::RegistrationError>& refusal);
    // The output line for one file's registration.
    [[nodiscard]] static std::string reportLine(const std::filesystem::path& file,
                                                const std::optional<FontRegistration::RegistrationError>& refusal);
};

}  // namespace velk
