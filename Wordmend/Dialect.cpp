/*
 * Converts dialects from the raw tag of a trie file, with a range check, and to the text used in
 * messages.
 */
#include "Wordmend/Dialect.hpp"

namespace velk {

std::optional<Dialect> dialectFromRawValue(std::uint8_t rawValue) {
    // Relies on us having the largest raw value: 2 passes, 3 gives none.
    if (rawValue > static_cast<std::uint8_t>(Dialect::us)) {
        return std::nullopt;
    }
    return static_cast<Dialect>(rawValue);
}

std::string_view toString(Dialect dialect) {
    switch (dialect) {
        case Dialect::universal:
            return "universal";
        case Dialect::gb:
            return "gb";
        case Dialect::us:
            return "us";
    }
    return "universal";
}

}  // namespace velk
