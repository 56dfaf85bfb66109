/*
 * Combines by exact lookup: "e" may give "é", an unlisted "x" gives "´x".
 */
#include "Server/WaitingAccent.hpp"

namespace velk {

std::string WaitingAccent::typed(const std::string& with) const {
    if (const auto accented = accentedLetters.find(with); accented != accentedLetters.end()) {
        return accented->second;
    }
    return accent + with;
}

}  // namespace velk
