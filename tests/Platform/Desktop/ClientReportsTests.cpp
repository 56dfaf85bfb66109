#include "Platform/Desktop/ClientReports.hpp"

#include "Platform/Foundation/Text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

constexpr TextCount gtk = TextCount::codePoints;
constexpr TextCount qt = TextCount::utf16Units;

// One thing the client did: a report of its text (cursor and anchor at `at`), a commit of text the server sent
// after a deletion of one character before the caret when `deleting` (its length in the client's count), or a
// key handed back to it, typing `text` when `typing`.
struct Step {
    enum class Kind { report, commit, handedBack };
    Kind kind = Kind::report;
    std::string text;
    unsigned at = 0;
    unsigned deleting = 0;
    bool typing = true;
};
Step report(std::string text, unsigned at) { return {Step::Kind::report, std::move(text), at}; }
Step commit(std::string text, unsigned deleting = 0) { return {Step::Kind::commit, std::move(text), 0, deleting}; }
Step handedBack(std::optional<std::string> typing) {
    return {Step::Kind::handedBack, typing.value_or(""), 0, 0, typing.has_value()};
}

void perform(ClientReports& reports, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Kind::report:
                reports.textReported(step.text, step.at, step.at);
                break;
            case Step::Kind::commit: {
                const int back = -static_cast<int>(step.deleting);
                reports.sent(
                    step.deleting > 0 ? std::optional(SurroundingText::Deletion{back, step.deleting}) : std::nullopt,
                    step.text);
                break;
            }
            case Step::Kind::handedBack:
                reports.keyHandedBack(step.typing ? std::optional(step.text) : std::nullopt);
                break;
        }
    }
}

TEST(ClientReports, LearnsHowTheClientCountsAndReadsNoTextTheCountsWouldReadApart) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::optional<TextCount> count;
        // Where the server reads the caret, in UTF-16 units; none when it reads no text.
        std::optional<std::size_t> caret;
    };
    const Case cases[] = {
        {"a caret that would cut a pair read as units", {report("𐑒", 1)}, gtk, 2},
        {"a caret past the characters", {report("𐑒", 2)}, qt, 2},
        {"Latin letters read alike", {report("cat", 3)}, std::nullopt, 3},
        {"Shavian letters after the caret read alike", {report("ab𐑒𐑨", 2)}, std::nullopt, 2},
        // The caret at the end as characters, or after 𐑒𐑨 as units.
        {"a caret both counts place", {report("𐑒𐑨 𐑒", 4)}, std::nullopt, std::nullopt},
        {"a commit shown one character on", {report("𐑒𐑨 𐑒", 4), commit("𐑨"), report("𐑒𐑨 𐑒𐑨", 5)}, gtk, 9},
        {"a commit shown two units on", {report("𐑒 abc", 2), commit("𐑨"), report("𐑒𐑨 abc", 4)}, qt, 4},
        {"a commit with a deletion tells nothing",
         {report("𐑒 abc", 2), commit("𐑨", 1), report("𐑨 abc", 2)},
         std::nullopt,
         std::nullopt},
        {"two commits in one report tell nothing",
         {report("𐑒 abcd", 2), commit("𐑨"), commit("𐑨"), report("𐑒𐑨𐑨 abcd", 6)},
         std::nullopt,
         std::nullopt},
        {"a Latin commit tells nothing",
         {report("𐑒 abc", 2), commit("x"), report("𐑒x abc", 3)},
         std::nullopt,
         std::nullopt},
        {"the count once learned reads what both counts place", {report("𐑒", 2), report("𐑒𐑨 𐑒", 4)}, qt, 4},
        {"a report the learned count cannot read teaches it again", {report("𐑒", 1), report("𐑒", 2)}, qt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientReports reports;
        perform(reports, c.steps);
        EXPECT_EQ(reports.count(), c.count);
        ASSERT_EQ(reports.text().has_value(), c.caret.has_value());
        if (c.caret) {
            EXPECT_EQ(reports.text()->selectedRange(), (SurroundingText::Range{*c.caret, 0}));
        }
    }
}

TEST(ClientReports, ReadsTheEditsSentAsDoneUntilAReportShowsTheClientElsewhere) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // The text the server reads, the caret at its end; none when it reads no text.
        std::optional<std::string> text;
    };
    // The client's count is learned at its first report, before the steps.
    const std::vector<Step> gtkStart = {report("𐑒", 1)};
    const std::vector<Step> qtStart = {report("𐑒", 2)};
    const Case cases[] = {
        {"a commit not yet shown", {commit("𐑭")}, "𐑒𐑭"},
        {"a ligature formed before the client showed its first letter", {commit("𐑭"), commit("𐑸", 1)}, "𐑒𐑸"},
        {"a report part of the way keeps the rest", {commit("𐑭"), commit("𐑸", 1), report("𐑒𐑭", 2)}, "𐑒𐑸"},
        {"a report between a deletion and its commit keeps the commit",
         {commit("𐑭𐑮"), commit("𐑸", 1), report("𐑒𐑭", 2)},
         "𐑒𐑭𐑸"},
        {"a report of all of them", {commit("𐑭"), commit("𐑸", 1), report("𐑒𐑸", 2)}, "𐑒𐑸"},
        {"a space handed back, then a letter", {handedBack(" "), commit("𐑭")}, "𐑒 𐑭"},
        {"a report that shows the space and not the letter", {handedBack(" "), commit("𐑭"), report("𐑒 ", 2)}, "𐑒 𐑭"},
        {"a key of unknown effect leaves the text as reported", {handedBack(std::nullopt), commit("𐑭")}, "𐑒"},
        {"a report of something else stands as it is", {commit("𐑭"), report("abc", 3)}, "abc"},
        {"after a report of something else the next edits count", {commit("𐑭"), report("ab", 2), commit("𐑨")}, "ab𐑨"},
    };
    for (const bool isQt : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(isQt ? "Qt: " : "GTK: ") + c.name);
            std::vector<Step> steps = isQt ? qtStart : gtkStart;
            for (Step step : c.steps) {
                // Qt counts a Shavian letter, and the caret after it, in two units.
                if (isQt) {
                    step.deleting *= 2;
                    step.at = static_cast<unsigned>(std::u16string(text::utf16(step.text)).size());
                }
                steps.push_back(step);
            }
            ClientReports reports;
            perform(reports, steps);
            ASSERT_EQ(reports.text().has_value(), c.text.has_value());
            const std::u16string units = text::utf16(*c.text);
            ASSERT_EQ(reports.text()->text({0, units.size()}), units);
            EXPECT_EQ(reports.text()->selectedRange(), (SurroundingText::Range{units.size(), 0}));
            // What the next key deletes to replace the letter before the caret is counted as the client counts.
            const unsigned letter = units.back() >= 0xDC00 && units.back() <= 0xDFFF ? 2 : 1;
            EXPECT_EQ(reports.deletionFor(SurroundingText::Range{units.size() - letter, letter}, true),
                      (SurroundingText::Deletion{isQt ? -static_cast<int>(letter) : -1, isQt ? letter : 1}));
        }
    }
}

TEST(ClientReports, EachContextStartsWithNoTextAndTheCountLearnedOfIt) {
    ClientReports reports;
    reports.clientChanged("gtk");
    perform(reports, {report("𐑒", 1), commit("𐑭")});
    reports.caretReported(CaretRectangle{10, 1, 0, 32});
    reports.clientChanged("qt");
    EXPECT_EQ(reports.text(), std::nullopt) << "the text of the client before";
    EXPECT_EQ(reports.caret(), std::nullopt);
    EXPECT_EQ(reports.deletionFor(SurroundingText::Range{0, 2}, true), std::nullopt);
    EXPECT_EQ(reports.count(), std::nullopt) << "a context not served before";
    perform(reports, {report("𐑒", 2)});
    EXPECT_EQ(reports.count(), qt);

    struct Case {
        std::optional<std::string> context;
        std::optional<TextCount> count;
        // Where the caret of 𐑒𐑨 𐑒 at 4 is read, in units: at the end in characters, after 𐑒𐑨 in units.
        std::optional<std::size_t> caret;
    };
    const Case cases[] = {
        {"gtk", gtk, 7},
        {"qt", qt, 4},
        {"gtk", gtk, 7},
        {"new", std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
        {"qt", qt, 4},
        {std::nullopt, qt, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context.value_or("no context named"));
        reports.clientChanged(c.context);
        EXPECT_EQ(reports.count(), c.count);
        perform(reports, {report("𐑒𐑨 𐑒", 4)});
        ASSERT_EQ(reports.text().has_value(), c.caret.has_value());
        if (c.caret) {
            EXPECT_EQ(reports.text()->selectedRange(), (SurroundingText::Range{*c.caret, 0}));
        }
    }
}

// 𐑒𐑨𐑑 typed letter by letter at the end of a field, each key finding the text and the caret of the one before.
void typeCat(ClientReports& reports, TextCount count, bool caretFirst) {
    const std::vector<std::string> texts = {"", "𐑒", "𐑒𐑨", "𐑒𐑨𐑑"};
    const std::vector<std::string> letters = {"𐑒", "𐑨", "𐑑"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A GTK caret: no width, at the caret; a Qt one: ten pixels wide around it.
        const int x = 10 + 6 * static_cast<int>(i);
        const CaretRectangle caret = count == gtk ? CaretRectangle{x, 1, 0, 32} : CaretRectangle{x - 5, 1, 10, 32};
        const auto at = static_cast<unsigned>(count == gtk ? i : 2 * i);
        if (caretFirst) reports.caretReported(caret);
        reports.textReported(texts[i], at, at);
        if (!caretFirst) reports.caretReported(caret);
        if (i < letters.size()) reports.sent(std::nullopt, letters[i]);
    }
}

TEST(ClientReports, ARangeReachesBetweenTheCaretsShownWhereKeysFoundThem) {
    struct Case {
        const char* name;
        TextCount count;
        bool caretFirst;
    };
    // GTK reports its caret before its text, Qt after.
    const Case cases[] = {{"GTK", gtk, true}, {"Qt", qt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientReports reports;
        typeCat(reports, c.count, c.caretFirst);
        // 𐑨 stood between the carets found before the second and third keys.
        EXPECT_EQ(reports.rect({2, 2}), (CaretRectangle{16, 1, 6, 32}));
        EXPECT_EQ(reports.rect({0, 6}), (CaretRectangle{10, 1, 18, 32})) << "the whole word, up to the caret";
        EXPECT_EQ(reports.rect({6, 0}), (CaretRectangle{28, 1, 0, 32})) << "the caret";
    }
}

TEST(ClientReports, AnEndNotSeenStandsAtTheCaret) {
    struct Case {
        const char* name;
        std::vector<Step> after;
        std::optional<CaretRectangle> caret;
    };
    const Case cases[] = {
        {"the text before the place changed", {report("𐑑𐑨𐑑", 3)}, CaretRectangle{28, 1, 0, 32}},
        {"the caret moved to another line", {}, CaretRectangle{4, 40, 0, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientReports reports;
        typeCat(reports, gtk, true);
        perform(reports, c.after);
        reports.caretReported(c.caret);
        EXPECT_EQ(reports.rect({2, 2}), (CaretRectangle{c.caret->x, c.caret->y, 0, 32}));
    }

    // A key that came before the client showed its caret found the caret of the key before, at another place.
    ClientReports fast;
    fast.caretReported(CaretRectangle{10, 1, 0, 32});
    fast.textReported("", 0, 0);
    fast.sent(std::nullopt, "𐑒");
    fast.textReported("𐑒", 1, 1);
    fast.sent(std::nullopt, "𐑨");
    fast.caretReported(CaretRectangle{16, 1, 0, 32});
    fast.caretReported(CaretRectangle{22, 1, 0, 32});
    fast.textReported("𐑒𐑨", 2, 2);
    EXPECT_EQ(fast.rect({2, 2}), (CaretRectangle{22, 1, 0, 32}));
    EXPECT_EQ(fast.rect({0, 4}), (CaretRectangle{10, 1, 12, 32})) << "the place found before the first key";

    ClientReports unknown;
    unknown.textReported("cat", 3, 3);
    EXPECT_EQ(unknown.rect({0, 3}), std::nullopt) << "no caret reported";
    unknown.caretReported(CaretRectangle{10, 1, 0, 32});
    unknown.caretReported(std::nullopt);
    EXPECT_EQ(unknown.rect({0, 3}), std::nullopt) << "a caret marked unknown";
}

}  // namespace
}  // namespace velk
