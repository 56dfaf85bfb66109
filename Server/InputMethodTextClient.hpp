// An input context's client as the server's text client: the IBus client's surrounding text and edits,
// with the pace learned of that client.
#pragma once

#include "Platform/Desktop/InputMethodClient.hpp"
#include "Server/ClientPace.hpp"
#include "Server/TextClient.hpp"

namespace velk {

// Main thread only. The client and the pace outlive it.
class InputMethodTextClient final : public TextClient {
public:
    InputMethodTextClient(InputMethodClient& client, ClientPace& pace) : client_(client), pace_(pace) {}

    [[nodiscard]] ClientPace& pace() override { return pace_; }
    [[nodiscard]] std::optional<Range> selectedRange() override;
    [[nodiscard]] std::optional<std::u16string> text(Range range) override;
    void insertText(std::string_view text, std::optional<Range> replacing) override;
    // IBus clients report only their caret: a range reaches from where it stood at the range's start.
    [[nodiscard]] std::optional<Rect> firstRect(Range range) override;
    [[nodiscard]] std::optional<Rect> caretLineRect() override;

    [[nodiscard]] InputMethodClient& client() const { return client_; }

private:
    InputMethodClient& client_;
    ClientPace& pace_;
};

}  // namespace velk
