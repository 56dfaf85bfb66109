#include "Core/Typing/DoubleSpaceHandler.hpp"

#include "Core/Settings/SettingsProvider.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Typing/SentenceStartDetector.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Platform/Foundation/Text.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {

namespace {

std::shared_ptr<SettingsProvider>& settings() {
    static std::shared_ptr<SettingsProvider> provider;
    return provider;
}

bool doubleSpaceForPeriod() {
    return settings() ? settings()->doubleSpaceForPeriod() : UserSettings::doubleSpaceForPeriod();
}

}  // namespace

void DoubleSpaceHandler::configureSettings(std::shared_ptr<SettingsProvider> provider) {
    settings() = std::move(provider);
}

bool DoubleSpaceHandler::checkForDoubleSpace(TextInputContext& proxy) {
    if (!doubleSpaceForPeriod()) {
        return false;
    }
    const std::optional<std::string> before = proxy.documentContextBeforeInput();
    constexpr std::string_view twoSpaces = "  ";
    if (!before || !before->ends_with(twoSpaces)) {
        return false;
    }
    const std::vector<std::string> characters =
        text::graphemes(std::string_view(*before).substr(0, before->size() - twoSpaces.size()));
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        if (SentenceStartDetector::closesWithoutEndingASentence(*character)) {
            continue;
        }
        const char32_t first = text::scalars(*character).front();
        if (!text::isLetter(first) && !text::isNumber(first)) {
            return false;
        }
        proxy.deleteBackward();
        proxy.deleteBackward();
        proxy.insertText(". ");
        return true;
    }
    return false;
}

}  // namespace velk
