// An application typed into through IBus as a GTK or a Qt one behaves, in front of the server's real reading
// of its reports: it reports its text with the caret counted in characters (GTK) or UTF-16 units (Qt),
// deletes in that count what it is asked to, and reports its caret rectangle (GTK: no width, at the caret;
// Qt: ten pixels wide around it) before its text (GTK) or after it (Qt). Its reports reach the server only
// when the test delivers them, as the daemon delivers them after the key.
#pragma once

#include "Platform/Desktop/ClientReports.hpp"
#include "Platform/Desktop/InputMethodClient.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk::testing {

class ToolkitClient final : public InputMethodClient {
public:
    enum class Toolkit { gtk, qt };

    // The caret's line on the screen.
    static constexpr int lineY = 100;
    static constexpr int lineHeight = 20;

    // Holds the text with the caret at its end, reported but not yet delivered.
    ToolkitClient(Toolkit toolkit, std::string_view text);

    // The screen x of the caret after that many characters.
    [[nodiscard]] static int caretX(std::size_t characters) { return 10 + 8 * static_cast<int>(characters); }

    // Hands the server what the application reported since the last delivery.
    void deliver();
    // Performs a key the server handed back, as the toolkit does: Space, Return, or Delete of the character
    // before the caret.
    void perform(std::uint16_t keyCode);
    // The text as the application holds it, a broken surrogate pair shown as "?".
    [[nodiscard]] std::string document() const;

    [[nodiscard]] std::optional<Range> selectedRange() const override;
    [[nodiscard]] std::optional<std::u16string> text(Range range) const override;
    bool insertText(std::string_view text, std::optional<Range> replacing) override;
    [[nodiscard]] std::optional<CaretRectangle> caretRect() const override { return reports_.caret(); }
    [[nodiscard]] std::optional<CaretRectangle> firstRect(Range range) const override { return reports_.rect(range); }
    [[nodiscard]] bool isSecureInput() const override { return false; }
    void showMenu(InputMenu) override {}

private:
    // Where the application's count puts a position before (negative) or after the caret, in units.
    [[nodiscard]] std::size_t unitAt(int offset) const;
    void changed();

    Toolkit toolkit_;
    std::u16string units_;
    std::size_t caret_ = 0;
    std::vector<std::function<void()>> undelivered_;
    ClientReports reports_;
};

}  // namespace velk::testing
