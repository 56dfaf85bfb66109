// A dead key's accent waiting for the next key: typed alone, or combined with the letter that follows.
#pragma once

#include <map>
#include <string>

namespace velk {

struct WaitingAccent {
    std::string accent;                                  // the dead key's Option face, as typed alone
    std::map<std::string, std::string> accentedLetters;  // letter to accented letter

    // The accented letter when the map has one, else the accent followed by the letter.
    [[nodiscard]] std::string typed(const std::string& with) const;

    bool operator==(const WaitingAccent&) const = default;
};

}  // namespace velk
