#pragma once

#include <string>

namespace velk {

class KeyModel;

// How the return key looks and whether it works, as the text field asks for it.
struct ReturnKeyFace {
    std::string symbol;
    bool isProminent = false;
    bool isEnabled = true;

    static const ReturnKeyFace standard;

    // True when this face is disabled and the key is the return key.
    [[nodiscard]] bool disables(const KeyModel& key) const;

    bool operator==(const ReturnKeyFace&) const = default;
};

inline const ReturnKeyFace ReturnKeyFace::standard{"return", false, true};

}  // namespace velk
