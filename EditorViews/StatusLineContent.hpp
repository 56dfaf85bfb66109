// What the editor's status line says about a session: the one message that matters most (a refusal, then a
// warning about the layout, then the hint), and the line about how far key edits reach that follows a
// warning or a hint.
#pragma once

#include "Editor/LayoutEditingSession.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velk {

struct StatusLineContent {
    static constexpr std::string_view nameNeeded = "The layout needs a name before it can be saved.";
    static constexpr std::string_view everyLetterTypable = "Every letter can be typed";
    static constexpr std::string_view moreKeysRemedy = "A keyboard with more keys has room.";
    static constexpr std::string_view lossLead = "No key or ligature types ";
    static constexpr std::string_view everywhere = "on any size";

    // Letters that no key or ligature of some sizes types, and where: "on any size", "on the phone".
    struct Loss {
        std::vector<std::string> letters;
        std::string place;
        bool operator==(const Loss&) const = default;
    };

    struct Refused {
        std::string message;
        bool operator==(const Refused&) const = default;
    };
    struct NameNeeded {
        bool operator==(const NameNeeded&) const = default;
    };
    struct Untypable {
        std::vector<Loss> losses;
        std::optional<std::string> remedy;
        bool operator==(const Untypable&) const = default;
    };
    // The session's note; without one, every letter can be typed.
    struct Hint {
        std::optional<std::string> note;
        bool operator==(const Hint&) const = default;
    };
    using Message = std::variant<Refused, NameNeeded, Untypable, Hint>;

    struct Scope {
        std::string text;
        // The open padlock stands before the text while edits change only the size shown.
        bool showsPadlock = false;
        bool operator==(const Scope&) const = default;
    };

    Message message;
    // Never beside a refusal.
    std::optional<Scope> scope;

    [[nodiscard]] static StatusLineContent of(const LayoutEditingSession& session);

    bool operator==(const StatusLineContent&) const = default;
};

}  // namespace velk
