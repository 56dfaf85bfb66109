/*
 * Gives a suggestion a random identifier as it is constructed, so two made from the same text
 * still have ids of their own.
 */
#include "Core/AutocompleteSuggestion.hpp"

#include <random>
#include <utility>

namespace velk {

namespace {

// The engine is seeded once per thread, on that thread's first call, so drawing from it needs no
// lock.
AutocompleteSuggestion::ID randomID() {
    // Suggestions may be made on a loading queue as well as on the main thread.
    thread_local std::mt19937_64 engine{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    AutocompleteSuggestion::ID id;
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t bits = engine();
        for (std::size_t byte = 0; byte < 8; ++byte) {
            // Lowest byte first: the first draw fills bytes 0 to 7, the second bytes 8 to 15.
            id.bytes[half * 8 + byte] = static_cast<std::uint8_t>(bits >> (byte * 8));
        }
    }
    id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0F) | 0x40);  // version 4
    id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return id;
}

}  // namespace

// A missing title falls back on text_, not on the parameter, which has been moved from by then;
// text_ therefore has to be declared before title_.
AutocompleteSuggestion::AutocompleteSuggestion(std::string text, std::optional<std::string> title, bool isAutocomplete,
                                               std::optional<std::string> subtitle, bool isUnknownTypedWord,
                                               bool beginsWord)
    : id_(randomID()),
      text_(std::move(text)),
      title_(title ? std::move(*title) : text_),
      isAutocomplete_(isAutocomplete),
      subtitle_(std::move(subtitle)),
      isUnknownTypedWord_(isUnknownTypedWord),
      beginsWord_(beginsWord) {}

}  // namespace velk
