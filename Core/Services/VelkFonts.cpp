/*
 * Finds the two bundled font files, registers each with the font manager and writes the result to
 * standard output. registerFonts takes the paths from fontURLs, and the optional refusal of each
 * registration goes to reportLine, which words it by the case that outcome sorts it into. The only
 * changing state is the flag that lets one call through.
 */
#include "Core/Services/VelkFonts.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/StandardOutput.hpp"

#include <array>
#include <atomic>
#include <vector>

namespace velk {

namespace {

struct FontResource {
    std::string_view name;
    std::string_view extension;
};

constexpr std::array<FontResource, 2> fontResources{{{"Tessaline-VF", "otf"}, {"TorvaneSansRC1VF", "ttf"}}};

std::atomic<bool> registered{false};

// Resolves both files before registerFonts handles the first, so a missing file stops the program
// with no font registered and no line written.
std::vector<std::filesystem::path> fontURLs(const Bundle& bundle) {
    std::vector<std::filesystem::path> urls;
    for (const auto& font : fontResources) {
        auto url = bundle.url(font.name, font.extension, "Fonts");
        // The Fonts folder wins when the file is also found without it.
        if (!url) url = bundle.url(font.name, font.extension);
        if (!url) {
            fatal("The font file " + std::string(font.name) + "." + std::string(font.extension) +
                  " is missing from the resources in " + bundle.root().string());
        }
        urls.push_back(*url);
    }
    return urls;
}

}  // namespace

VelkFonts::InstallOutcome VelkFonts::outcome(const std::optional<FontRegistration::RegistrationError>& refusal) {
    if (!refusal) return InstallOutcome::installed;
    // These codes count only within the font manager's own error domain; the same number from
    // another domain is a failure.
    const bool alreadyThere =
        refusal->code() == FontRegistration::alreadyRegistered || refusal->code() == FontRegistration::duplicatedName;
    if (refusal->domain() == FontRegistration::errorDomain && alreadyThere) return InstallOutcome::declined;
    return InstallOutcome::failed;
}

std::string VelkFonts::reportLine(const std::filesystem::path& file,
                                  const std::optional<FontRegistration::RegistrationError>& refusal) {
    const std::string name = file.filename().string();
    switch (outcome(refusal)) {
        case InstallOutcome::installed:
            return "✓ Registered font: " + name + " at " + file.string();
        case InstallOutcome::declined:
            return "• Font already registered: " + name;
        case InstallOutcome::failed:
            // failed comes only from a refusal that is present, so the dereference has a value.
            return "✗ Failed to register " + name + ": " + refusal->what();
    }
    fatal("VelkFonts::InstallOutcome has a value outside its enumeration");
}

// exchange sets and reads the flag in one atomic step, so one of several simultaneous callers goes
// on. The others return at once, perhaps before the fonts are registered.
void VelkFonts::registerFonts() {
    // Set before any work, so that a failing registration is not tried again.
    if (registered.exchange(true)) return;
    for (const auto& file : fontURLs(Bundle::core())) {
        const std::filesystem::path path = std::filesystem::absolute(file);
        const std::string line = reportLine(path, FontRegistration::registerForProcess(path)) + "\n";
        writeToStandardOutput(line);
    }
}

}  // namespace velk
