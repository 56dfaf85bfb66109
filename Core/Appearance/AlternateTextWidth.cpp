#include "Core/Appearance/AlternateTextWidth.hpp"

#include "Core/Definitions/KeyAlternateGlyphs.hpp"
#include "Core/Services/VelkFonts.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Text/TextWidth.hpp"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace velk {

namespace {

// Shared by both font failures, so logging one silences the other. The atomic exchange lets a
// single caller log even when several threads measure at once.
std::atomic<bool> reportedStandIn{false};

const Log& log() {
    static const Log instance(logSubsystem, "KeyMetrics");
    return instance;
}

}  // namespace

double AlternateTextWidth::width(std::string_view of, double fontSize) {
    // The negated comparison refuses NaN as well.
    if (!(fontSize > 0)) {
        fatal("An alternate's width was asked for at a font size that is not positive");
    }
    VelkFonts::registerFonts();
    const std::optional<TextWidth::Measurement> measured =
        TextWidth::measure(of, VelkFonts::tessalineRegular, fontSize);
    if (!measured) {
        if (!reportedStandIn.exchange(true)) {
            log().error("No font could be loaded to measure key legends; they measure 0.");
        }
        return 0;
    }
    // The font is asked for by family, so the family tells whether it is the program's own.
    if (measured->family != VelkFonts::tessalineRegular && !reportedStandIn.exchange(true)) {
        log().error("The font " + std::string(VelkFonts::tessalineRegular) +
                    " is missing; key legends are measured in " + measured->postScriptName + ".");
    }
    return measured->width;
}

double AlternateTextWidth::layoutWidth(std::string_view of, double fontSize) {
    const std::vector<std::string> parts = KeyAlternateGlyphs::parts(of);
    // Without this return, parts.size() - 1 below would wrap around to a huge count.
    if (parts.empty()) {
        return 0;
    }
    double total = 0;
    for (const std::string& part : parts) {
        total += width(part, fontSize);
    }
    // Three parts have two gaps: at size 20 each is 20 * 0.02 = 0.4, adding 0.8 in all.
    return total + static_cast<double>(parts.size() - 1) * fontSize * letterSpacingRatio;
}

}  // namespace velk
