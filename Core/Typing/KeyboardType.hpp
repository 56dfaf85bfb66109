// The kind of text field the caret is in, as the client reports it. (The keyboard library's layer kind
// is a different thing.)
#pragma once

namespace velk {

enum class KeyboardType {
    defaultType,
    url,
    emailAddress,
    webSearch,
    other,
};

// The field takes text verbatim: nothing is added around what the user types.
[[nodiscard]] constexpr bool takesVerbatimText(KeyboardType type) {
    return type == KeyboardType::url || type == KeyboardType::emailAddress;
}

// Word completions make sense in the field.
[[nodiscard]] constexpr bool offersCompletions(KeyboardType type) {
    return type == KeyboardType::defaultType || type == KeyboardType::other;
}

}  // namespace velk
