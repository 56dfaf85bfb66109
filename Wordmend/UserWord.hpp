// A word the user added, matched against typed text by its lookup key.
#pragma once

#include <string>
#include <string_view>

namespace velk {

struct UserWord {
    std::string storedSpelling;  // exactly as given
    std::string spelling;        // apostrophes folded
    std::string lookupKey;       // apostrophes folded; typed text is compared with it

    UserWord(std::string_view spelling, std::string_view lookupKey);

    // True when the typed text, its apostrophes folded, is the lookup key.
    [[nodiscard]] bool isSpelled(std::string_view typed) const;

    bool operator==(const UserWord&) const = default;
};

}  // namespace velk
