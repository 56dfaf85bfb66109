// A client application in memory that behaves as real ones do: it may show what it was sent only
// later, ignore the replacement range of an insertion, report no text at all, or give only part of its
// text. It keeps a log of what the server asked and sent.
#pragma once

#include "Server/ClientPace.hpp"
#include "Server/TextClient.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk::testing {

class TestTextClient : public TextClient {
public:
    struct Insertion {
        std::string text;
        std::optional<Range> replacing;
        bool operator==(const Insertion&) const = default;
    };

    // The document before the caret, the selection and the text after it; the client is caught up.
    explicit TestTextClient(Clock clock, std::string before = {}, std::string selected = {}, std::string after = {});

    // What the client shows from now on, as if the user had typed or clicked.
    void setText(std::string_view before, std::string_view selected = {}, std::string_view after = {});
    // Insertions change the document at once but show only after catchUp().
    void setReportsLate(bool late);
    void catchUp();
    // Insertions go in place of the selection whatever range they name.
    void setIgnoresRanges(bool ignores);
    // The client has no selection to report, or no text for any range.
    void setReportsNoSelection(bool none);
    void setReportsNoText(bool none);
    // Text is given only for ranges within the window around the caret: from the first location up to the
    // second.
    void setReadableFrom(std::size_t location);
    void setReadableUpTo(std::size_t location);
    // The height of the caret line's rectangle; 0 for a client that does not know its lines.
    void setLineHeight(double height);

    // The document as the client now holds it, with "[" and "]" around a selection.
    [[nodiscard]] std::string document() const;
    [[nodiscard]] const std::vector<Insertion>& insertions() const { return insertions_; }
    [[nodiscard]] std::size_t selectionQueries() const { return selectionQueries_; }
    [[nodiscard]] const std::vector<Range>& textQueries() const { return textQueries_; }

    ClientPace& pace() override { return pace_; }
    std::optional<Range> selectedRange() override;
    std::optional<std::u16string> text(Range range) override;
    void insertText(std::string_view text, std::optional<Range> replacing) override;
    std::optional<Rect> firstRect(Range range) override;
    std::optional<Rect> caretLineRect() override;

    // Character rectangles are 10 points wide per unit on a line at y 100.
    static constexpr double unitWidth = 10;
    static constexpr double lineY = 100;

private:
    struct State {
        std::u16string units;
        Range selection;
    };

    ClientPace pace_;
    State actual_;
    State shown_;
    bool late_ = false;
    bool ignoresRanges_ = false;
    bool noSelection_ = false;
    bool noText_ = false;
    std::size_t readableFrom_ = 0;
    std::size_t readableUpTo_ = SIZE_MAX;
    double lineHeight_ = 20;
    std::vector<Insertion> insertions_;
    std::size_t selectionQueries_ = 0;
    std::vector<Range> textQueries_;
};

}  // namespace velk::testing
