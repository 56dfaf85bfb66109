// Turns two spaces after a word into a full stop and a space, when the user has asked for it.
#pragma once

#include <memory>

namespace velk {

class SettingsProvider;
class TextInputContext;

// Process-wide, main thread only.
class DoubleSpaceHandler {
public:
    DoubleSpaceHandler() = delete;

    // Replaces the provider whose doubleSpaceForPeriod is read (none at start, and none reads the user's settings
    // directly).
    static void configureSettings(std::shared_ptr<SettingsProvider> settings);

    // Called after a space is typed. When the text before the caret ends with two spaces after a letter
    // or number (closing quotes and brackets between them are passed over), replaces the two spaces by
    // ". " and returns true.
    static bool checkForDoubleSpace(TextInputContext& proxy);
};

}  // namespace velk
