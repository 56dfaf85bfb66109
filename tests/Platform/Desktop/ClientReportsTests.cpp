#include "Platform/Desktop/ClientReports.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

constexpr TextCount gtk = TextCount::codePoints;
constexpr TextCount qt = TextCount::utf16Units;

// One thing the client did: a report of its text (cursor and anchor at `at`), or a commit of text the server
// sent, after deleting one character when `deleting`.
struct Step {
    std::string text;
    unsigned at = 0;
    bool isCommit = false;
    bool deleting = false;
};
Step report(std::string text, unsigned at) { return {std::move(text), at}; }
Step commit(std::string text, bool deleting = false) { return {std::move(text), 0, true, deleting}; }

void perform(ClientReports& reports, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.isCommit) {
            reports.sent(step.deleting ? std::optional(SurroundingText::Deletion{-1, 1}) : std::nullopt, step.text);
        } else {
            reports.textReported(step.text, step.at, step.at);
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
         {report("𐑒 abc", 2), commit("𐑨", true), report("𐑨 abc", 2)},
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
