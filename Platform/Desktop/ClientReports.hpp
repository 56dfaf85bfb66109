// What one IBus client has told of its text and caret: its last surrounding text, read in the count the
// client uses, with the edits sent since that the client has not shown yet, and the caret rectangles it
// showed where keys found its caret, which place a range on the caret's line.
#pragma once

#include "Platform/Desktop/InputMethodClient.hpp"
#include "Platform/Desktop/SurroundingText.hpp"
#include "Platform/Desktop/TextCount.hpp"
#include "Platform/Foundation/Log.hpp"

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

// The count is learned from the reports. A caret past the text's characters, or one that would fall inside a
// surrogate pair if read as UTF-16 units, tells it at once; so does a report that shows the one text committed
// since the report before at the caret, moved on by that text's length in one count and not the other. Until
// the count is known, a report whose positions would name different places in the two counts reads as no text,
// so that no edit can take the wrong text.
//
// A key can come before the client has reported what the key before it did: the client handles the edits it
// is sent, and the keys it is handed back, in the order they were sent, so the text it will hold then is its
// last report with those edits applied. A report that shows the client part of the way through them keeps the
// rest; one that shows none of the states they lead through is taken as it stands. Main thread only.
class ClientReports {
public:
    using Range = SurroundingText::Range;
    using Deletion = SurroundingText::Deletion;

    ClientReports() = default;
    ClientReports(const ClientReports&) = delete;
    ClientReports& operator=(const ClientReports&) = delete;

    // The surrounding text as the client reports it, positions in its own count.
    void textReported(std::string_view utf8, unsigned cursor, unsigned anchor);
    // The caret's rectangle; none when the client marks it unknown.
    void caretReported(std::optional<CaretRectangle> caret);
    // What the client deletes, around its caret and in its count, to put a commit in place of the range
    // (with none, in place of the selection): a count of 0 when nothing. None when the range cannot be
    // deleted: outside the text, cutting a code point, an empty range away from the caret, or any range while
    // the client's text cannot be read (`readable` false: it reports none).
    [[nodiscard]] std::optional<Deletion> deletionFor(std::optional<Range> replacing, bool readable) const;
    // Edits went to the client: the deletion, when any, then the text committed at the caret.
    void sent(const std::optional<Deletion>& deletion, std::string_view committed);
    // A key went back to the client, which handles it itself: it types the text given, or, with none, does
    // what no report foretells.
    void keyHandedBack(const std::optional<std::string>& typing);
    // The engine now serves another input context, or the same one anew: nothing reported or sent before
    // describes the text it will report. A context named before counts as it did then, a new one is learned
    // anew; without a name, the count is kept, and a client that counts otherwise is asked again at its first
    // report the kept count cannot read.
    void clientChanged(const std::optional<std::string>& context);

    // The last text reported as the server reads it, with the edits sent since it applied while all of them
    // are known; none before the first, and none while the count that reads it is unknown.
    [[nodiscard]] const std::optional<SurroundingText>& text() const { return text_; }
    // None until the client's reports told it.
    [[nodiscard]] std::optional<TextCount> count() const { return count_; }
    [[nodiscard]] const std::optional<CaretRectangle>& caret() const { return caret_; }
    // The range on the caret's line, between the places the caret stood at its ends when a key found it
    // there and the text before has not changed since; an end not known so stands at the caret. None before
    // the client reported its caret.
    [[nodiscard]] std::optional<CaretRectangle> rect(Range range) const;

private:
    struct Report {
        std::u16string units;
        unsigned cursor = 0;
        unsigned anchor = 0;
        bool operator==(const Report&) const = default;
    };
    // An edit the client has not shown: a deletion around its caret, then the text committed there; or a key
    // handed back to an unknown effect.
    struct Edit {
        std::optional<Deletion> deletion;
        std::u16string committed;
        bool isKnown = true;
    };
    // Where the caret stood (its rectangle, the unit offset and the units just before it) when a key found
    // it there.
    struct CaretRecord {
        std::size_t position = 0;
        std::u16string before;
        CaretRectangle rect;
    };

    // A key sent the edit: keeps where it found the caret, and the edit until a report shows it.
    void keySent(Edit edit);
    // Keeps where the caret stood, in the report's text, for the key now sent.
    void record(const Report& report, TextCount count, const CaretRectangle& caret);
    // Drops the edits the report shows done; all of them when it shows none of the states they lead through.
    void dropEditsShownBy(const Report& report);
    // The text the client shows once it has handled the edits not yet shown.
    void readText();
    // The client's state after the edit's deletion, and after the whole edit; none where it cannot be told.
    [[nodiscard]] static std::optional<Report> afterDeletion(const Report& state, const Edit& edit, TextCount count);
    [[nodiscard]] static std::optional<Report> afterEdit(const Report& state, const Edit& edit, TextCount count);
    [[nodiscard]] std::optional<TextCount> countShownBy(const Report& report) const;
    [[nodiscard]] bool showsOneCommit(const Report& report, TextCount count) const;
    [[nodiscard]] std::optional<int> caretPlace(std::size_t position) const;

    std::optional<TextCount> count_;
    std::optional<std::string> context_;
    // The counts learned of the contexts served before.
    std::map<std::string, TextCount> countsByContext_;
    std::optional<Report> report_;
    std::optional<SurroundingText> text_;
    std::optional<CaretRectangle> caret_;
    // What was sent since the last report, as far as that report has not shown it.
    std::vector<Edit> unshown_;
    // A text and a caret were reported since the last edit was sent, so they show the same moment.
    bool textSinceSent_ = false;
    bool caretSinceSent_ = false;
    std::deque<CaretRecord> records_;
    // The carets keys found while the count was not known, placed once it is.
    std::vector<std::pair<Report, CaretRectangle>> unplaced_;
    Log log_{logSubsystem, "IBusInputEngine"};
};

}  // namespace velk
