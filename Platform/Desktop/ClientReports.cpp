/*
 * Keeps a model of a client's text by taking its last report and replaying on it the edits sent
 * since. A report first settles the count its positions are in, then drops the edits it already
 * shows, and only then becomes the base that readText replays the rest on. Each key sent first
 * stores where the caret stood, if text and caret are both fresh, and then joins the unshown
 * edits. rect later looks those stored carets up to place a range on the caret's line. Positions
 * in reports are in the client's count, those in caret records are UTF-16 unit offsets.
 */
#include "Platform/Desktop/ClientReports.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <utility>

namespace velk {
namespace {

// countShownBy walks this list with arrays of two and compares their entries pairwise, so a
// further count would need changes there too.
constexpr TextCount counts[] = {TextCount::codePoints, TextCount::utf16Units};

// Enough of the text before a caret to tell whether it is still the text that stood there.
constexpr std::size_t recordedBefore = 32;
constexpr std::size_t recordsKept = 64;
// A client that reports nothing for this many edits is not followed further: its text is what it last showed.
constexpr std::size_t unshownKept = 64;
// Contexts come and go with their windows; past this many, the counts learned start again.
constexpr std::size_t contextsKept = 256;

const char* name(TextCount count) { return count == TextCount::codePoints ? "code points" : "UTF-16 units"; }

// An emoji outside the Basic Multilingual Plane has length 1 in code points and 2 in UTF-16 units.
std::size_t length(std::u16string_view units, TextCount count) {
    return count == TextCount::utf16Units ? units.size() : text::scalarCount(text::fromUTF16(units));
}

bool fits(std::u16string_view units, unsigned cursor, unsigned anchor, TextCount count) {
    return SurroundingText::unitOffset(units, cursor, count) && SurroundingText::unitOffset(units, anchor, count);
}

// Both counts name the same places: nothing before the positions lies outside the Basic Multilingual Plane.
bool readsOneWay(std::u16string_view units, unsigned cursor, unsigned anchor) {
    // With the text "ab" and both positions at 2, both counts mean the end. With an emoji of two
    // units before "b", position 2 in code points is unit offset 3, so the counts differ and this
    // is false.
    return fits(units, cursor, anchor, TextCount::codePoints) &&
           SurroundingText::unitOffset(units, cursor, TextCount::codePoints) == cursor &&
           SurroundingText::unitOffset(units, anchor, TextCount::codePoints) == anchor;
}

// The division rounds down: a caret at x 10 with width 3 has its centre at 11.
int centre(const CaretRectangle& rect) { return rect.x + rect.width / 2; }

}  // namespace

void ClientReports::textReported(std::string_view utf8, unsigned cursor, unsigned anchor) {
    const Report report{text::utf16(utf8), cursor, anchor};
    if (count_ && !fits(report.units, cursor, anchor, *count_)) {
        log_.notice(std::string("The client's text does not read in ") + name(*count_) + "; its count is asked again");
        count_.reset();
    }
    if (!count_) {
        // The report is compared with the one before it, so this has to run while report_ still
        // holds the earlier report.
        count_ = countShownBy(report);
        if (count_) {
            log_.info(std::string("The client counts its text in ") + name(*count_));
            // Carets met while the count was unknown can be turned into unit offsets now. The
            // exchange empties the list, so none is placed twice.
            for (const auto& [earlier, caret] : std::exchange(unplaced_, {})) {
                record(earlier, *count_, caret);
            }
        }
    }
    // This replays the edits from the old report_ towards the new report, so it has to come before
    // the assignment below.
    dropEditsShownBy(report);
    report_ = report;
    readText();
    textSinceSent_ = true;
}

void ClientReports::readText() {
    text_.reset();
    if (!report_) {
        return;
    }
    const Report& report = *report_;
    std::optional<TextCount> reading = count_;
    // Without a count the text can still be read when both counts name the same places; code
    // points are then as good as units.
    if (!reading && readsOneWay(report.units, report.cursor, report.anchor)) {
        reading = TextCount::codePoints;
    }
    if (!reading) {
        return;
    }
    std::optional<Report> shown = report;
    for (const Edit& edit : unshown_) {
        // One edit that cannot be followed discards the whole replay, and the text falls back to
        // the plain report, never to a state halfway through the edits. The same happens when
        // edits wait and the count is unknown.
        shown = count_ ? afterEdit(*shown, edit, *count_) : std::nullopt;
        if (!shown) {
            shown = report;
            break;
        }
    }
    text_.emplace(text::fromUTF16(shown->units), shown->cursor, shown->anchor, *reading);
}

void ClientReports::dropEditsShownBy(const Report& report) {
    if (!count_ || !report_) {
        unshown_.clear();
        return;
    }
    std::optional<Report> state = report_;
    // A repeated report shows none of the edits done, so all of them stay waiting.
    if (*state == report) {
        return;
    }
    for (auto edit = unshown_.begin(); state && edit != unshown_.end(); ++edit) {
        if (edit->deletion) {
            state = afterDeletion(*state, *edit, *count_);
            // The client can report between the deletion and the commit of one edit. If "abc" was
            // to lose "c" and gain "d", a report of "ab" drops the deletion and the edits before
            // it, and keeps the commit of "d".
            if (state == report) {
                edit->deletion.reset();
                unshown_.erase(unshown_.begin(), edit);
                return;
            }
        }
        state = state ? afterEdit(*state, Edit{std::nullopt, edit->committed, edit->isKnown}, *count_) : std::nullopt;
        // The earliest matching state wins, and later edits are kept. From "ab" with commits of
        // "c" and then "d" waiting, a report of "abc" with the caret at 3 removes the first, and
        // readText then gives "abcd".
        if (state == report) {
            unshown_.erase(unshown_.begin(), edit + 1);
            return;
        }
    }
    // The report matches no state on the way, or an edit could not be followed, so the report is
    // taken as it stands.
    unshown_.clear();
}

std::optional<ClientReports::Report> ClientReports::afterDeletion(const Report& state, const Edit& edit,
                                                                  TextCount count) {
    // What a key of unknown effect did, or what an edit does to a selection, is not worked out.
    if (!edit.isKnown || state.cursor != state.anchor) {
        return std::nullopt;
    }
    if (!edit.deletion) {
        return state;
    }
    // The sum is signed so that a start before the text is noticed instead of wrapping: caret 1
    // with offset -2 gives -1. Caret 5 with offset -2 and count 2 removes positions 3 and 4 and
    // leaves the caret at 3.
    const long from = long{state.cursor} + edit.deletion->offset;
    if (from < 0) {
        return std::nullopt;
    }
    const auto start = static_cast<unsigned>(from);
    const std::optional<std::size_t> first = SurroundingText::unitOffset(state.units, start, count);
    const std::optional<std::size_t> end =
        SurroundingText::unitOffset(state.units, start + edit.deletion->count, count);
    if (!first || !end) {
        return std::nullopt;
    }
    Report after = state;
    after.units.erase(*first, *end - *first);
    after.cursor = after.anchor = start;
    return after;
}

std::optional<ClientReports::Report> ClientReports::afterEdit(const Report& state, const Edit& edit, TextCount count) {
    std::optional<Report> after = afterDeletion(state, edit, count);
    if (!after) {
        return std::nullopt;
    }
    const std::optional<std::size_t> at = SurroundingText::unitOffset(after->units, after->cursor, count);
    if (!at) {
        return std::nullopt;
    }
    // The insertion goes by unit offset while the caret moves on in the client's count, so the two
    // must not be mixed.
    after->units.insert(*at, edit.committed);
    after->cursor = after->anchor = after->cursor + static_cast<unsigned>(length(edit.committed, count));
    return after;
}

void ClientReports::caretReported(std::optional<CaretRectangle> caret) {
    caret_ = caret;
    caretSinceSent_ = true;
}

std::optional<SurroundingText::Deletion> ClientReports::deletionFor(std::optional<Range> replacing,
                                                                    bool readable) const {
    readable = readable && text_;
    // No range, or an empty one while the text cannot be read, needs no deletion: the commit
    // simply goes in at the caret.
    if (!replacing || (replacing->length == 0 && !readable)) {
        return Deletion{};
    }
    const std::optional<Deletion> deletion = readable ? text_->deletion(*replacing) : std::nullopt;
    // IBus commits only at the caret: text committed away from an empty range would land elsewhere.
    if (!deletion || (deletion->count == 0 && deletion->offset != 0)) {
        return std::nullopt;
    }
    return deletion;
}

void ClientReports::sent(const std::optional<Deletion>& deletion, std::string_view committed) {
    // A deletion of count 0 is stored as none, which lets keySent recognise an edit that changes
    // nothing.
    keySent({deletion && deletion->count > 0 ? deletion : std::nullopt, text::utf16(committed)});
}

void ClientReports::keyHandedBack(const std::optional<std::string>& typing) {
    // Without a text the edit is marked unknown, which stops the replay until a new report comes.
    keySent(typing ? Edit{std::nullopt, text::utf16(*typing)} : Edit{std::nullopt, {}, false});
}

void ClientReports::clientChanged(const std::optional<std::string>& context) {
    // The count is filed under the old context's name, so this has to happen before context_ is
    // replaced below.
    if (context_ && count_) {
        if (countsByContext_.size() >= contextsKept) {
            countsByContext_.clear();
        }
        countsByContext_.insert_or_assign(*context_, *count_);
    }
    // A named context brings its own count or none at all; without a name, count_ stays as it was.
    if (context) {
        const auto known = countsByContext_.find(*context);
        count_ = known == countsByContext_.end() ? std::nullopt : std::optional(known->second);
    }
    context_ = context;
    report_.reset();
    text_.reset();
    caret_.reset();
    unshown_.clear();
    records_.clear();
    unplaced_.clear();
    textSinceSent_ = false;
    caretSinceSent_ = false;
}

void ClientReports::keySent(Edit edit) {
    // A key found the caret where both reports put it only when both came after the last edit and the text
    // showed every edit before.
    if (textSinceSent_ && caretSinceSent_ && report_ && caret_ && unshown_.empty()) {
        if (count_) {
            record(*report_, *count_, *caret_);
        } else if (text_) {
            // A text without a known count exists only when its positions read the same in both
            // counts, so code points place the caret correctly.
            record(*report_, TextCount::codePoints, *caret_);
        } else if (unplaced_.size() < recordsKept) {
            // Once the list is full, further carets are dropped until the count is learned or the
            // client changes.
            unplaced_.emplace_back(*report_, *caret_);
        }
    }
    textSinceSent_ = false;
    caretSinceSent_ = false;
    // Without a report there is no text to replay on, and a known edit that neither deletes nor
    // commits changes nothing. An unknown edit is kept even though its text is empty.
    if (!report_ || (edit.isKnown && !edit.deletion && edit.committed.empty())) {
        return;
    }
    unshown_.push_back(std::move(edit));
    if (unshown_.size() > unshownKept) {
        // A single unknown edit stands in for the long list, so the text stays at the last report
        // until a different one clears it.
        unshown_ = {Edit{std::nullopt, {}, false}};
    }
    readText();
}

void ClientReports::record(const Report& report, TextCount count, const CaretRectangle& caret) {
    const std::optional<std::size_t> position = SurroundingText::unitOffset(report.units, report.cursor, count);
    if (!position) {
        return;
    }
    const std::size_t kept = std::min(*position, recordedBefore);
    // Each position keeps one record, the latest, and it moves to the back, so the trimming below
    // removes the one recorded longest ago.
    std::erase_if(records_, [&](const CaretRecord& record) { return record.position == *position; });
    records_.push_back({*position, report.units.substr(*position - kept, kept), caret});
    if (records_.size() > recordsKept) {
        records_.pop_front();
    }
}

std::optional<TextCount> ClientReports::countShownBy(const Report& report) const {
    bool fitting[2];
    for (std::size_t i = 0; i < 2; ++i) {
        fitting[i] = fits(report.units, report.cursor, report.anchor, counts[i]);
    }
    // For a text of one emoji of two units, position 2 lies past its single code point and fits
    // only UTF-16 units, while position 1 would split the pair and fits only code points.
    if (fitting[0] != fitting[1]) {
        return fitting[0] ? counts[0] : counts[1];
    }
    // Both entries are equal here, so testing one covers both: either neither count fits, or both
    // name the same places and the report tells nothing.
    if (!fitting[0] || readsOneWay(report.units, report.cursor, report.anchor)) {
        return std::nullopt;
    }
    const bool shown[2] = {showsOneCommit(report, counts[0]), showsOneCommit(report, counts[1])};
    if (shown[0] != shown[1]) {
        return shown[0] ? counts[0] : counts[1];
    }
    return std::nullopt;
}

bool ClientReports::showsOneCommit(const Report& report, TextCount count) const {
    if (!report_ || unshown_.size() != 1 || !unshown_.front().isKnown || unshown_.front().deletion ||
        report_->cursor != report_->anchor || report.cursor != report.anchor) {
        return false;
    }
    const std::u16string& committed = unshown_.front().committed;
    // A commit of the same length in both counts cannot tell them apart.
    if (length(committed, TextCount::codePoints) == committed.size()) {
        return false;
    }
    const std::optional<std::size_t> at = SurroundingText::unitOffset(report_->units, report_->cursor, count);
    // After a commit of one emoji at caret 3, a new caret at 4 speaks for code points and one at 5
    // for UTF-16 units. The whole text must match too, so that a caret moved by something else is
    // not taken as proof.
    if (!at || report.cursor != report_->cursor + length(committed, count)) {
        return false;
    }
    std::u16string expected = report_->units;
    expected.insert(*at, committed);
    return report.units == expected;
}

std::optional<int> ClientReports::caretPlace(std::size_t position) const {
    if (!text_ || !caret_) {
        return std::nullopt;
    }
    // The current caret is known directly and needs no record.
    if (position == text_->cursor()) {
        return centre(*caret_);
    }
    const std::optional<std::u16string> before = text_->text({0, position});
    if (!before) {
        return std::nullopt;
    }
    for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
        // A place on another line, or in a window moved since, is no place on the caret's line.
        if (record->position == position && record->rect.y == caret_->y && record->rect.height == caret_->height &&
            std::u16string_view(*before).ends_with(record->before)) {
            return centre(record->rect);
        }
    }
    return std::nullopt;
}

std::optional<CaretRectangle> ClientReports::rect(Range range) const {
    if (!caret_) {
        return std::nullopt;
    }
    const int start = caretPlace(range.location).value_or(centre(*caret_));
    // An end with no known place takes the start's, which gives width 0. With places at 100 and
    // 140 the width is 40; an end left of the start is also cut to 0.
    const int end = caretPlace(range.location + range.length).value_or(start);
    return CaretRectangle{start, caret_->y, std::max(0, end - start), caret_->height};
}

}  // namespace velk
