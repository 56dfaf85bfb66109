/*
 * Checks both directions of fraction typing on an in-memory text context: ASCII digits, a slash
 * and digits become superscripts, a fraction slash and subscripts when a word-ending glyph
 * arrives, and a backspace right after such a fraction turns it back into ASCII. Forming depends
 * on a setting shared by the static calls, which a scoped object installs and resets. Taking apart
 * works from the text before the caret alone, so those tests start from a ready-made fraction and
 * install no setting.
 */
#include "Core/Typing/FractionFormation.hpp"

#include "support/FixedSettingsProvider.hpp"
#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace velk {
namespace {

// Installs fixed settings for one test and puts the default provider back afterwards.
struct FractionSetting {
    explicit FractionSetting(bool on) {
        auto settings = std::make_shared<testing::FixedSettingsProvider>();
        settings->fractions = on;
        FractionFormation::configureSettings(settings);
    }
    ~FractionSetting() { FractionFormation::configureSettings(nullptr); }
};

// A glyph that ends a word, as the key engine types it: the fraction check, then the glyph.
std::optional<std::string> type(InMemoryTextInputContext& context, const std::string& glyph) {
    // The check must see the number directly before the caret. With the glyph inserted first, "1/2
    // " would end in a space and the digits would no longer be the last characters.
    std::optional<std::string> fraction = FractionFormation::tryFormFraction(context, glyph);
    context.insertText(glyph);
    return fraction;
}

bool backspace(InMemoryTextInputContext& context) {
    // The callback is the ordinary deletion, and the result tells whether a fraction was taken
    // apart instead.
    return FractionFormation::handleBackspace(context, [&] { context.deleteBackward(); });
}

// Three characters: superscript one, fraction slash U+2044 and subscript two.
const std::string half = "\u00B9\u2044\u2082";
const std::string kick = "\U00010452";

TEST(FractionFormation, DigitsSlashAndDigitsBecomeAFractionWhenTheNumberEnds) {
    const FractionSetting on(true);
    struct Case {
        const char* name;
        std::string before;
        std::string typed;
        std::string expected;
    };
    // What stands before the numerator decides. In "1/2/2024" the last pair is 2/2024 with another
    // slash in front, so nothing forms, while the letter in "a1/2" is no obstacle and stays.
    // Digits of other scripts are not converted, and one right before the numerator also blocks
    // the fraction.
    const Case cases[] = {
        {"one half", "1/2", " ", half + " "},
        {"two digits each", "12/34", " ", "\u00B9\u00B2\u2044\u2083\u2084 "},
        {"zeros", "10/20", ",", "\u00B9\u2070\u2044\u2082\u2080,"},
        {"after a word and a space", "take 3/4", ".", "take \u00B3\u2044\u2084."},
        {"a letter right before stays", "a1/2", " ", "a" + half + " "},
        {"a Shavian letter right before stays", kick + "1/2", " ", kick + half + " "},
        {"a date", "1/2/2024", " ", "1/2/2024 "},
        {"a slash before the numerator", "/1/2", " ", "/1/2 "},
        {"a number and a slash alone", "1/", " ", "1/ "},
        {"no slash", "12", " ", "12 "},
        {"a slash typed after the fraction", "1/2", "/", "1/2/"},
        {"Arabic-Indic digits", "\u0661/\u0662", " ", "\u0661/\u0662 "},
        {"an Arabic-Indic denominator", "1/\u0662", " ", "1/\u0662 "},
        {"an Arabic-Indic digit before the numerator", "\u06631/2", " ", "\u06631/2 "},
        {"full-width digits", "\uFF11/\uFF12", " ", "\uFF11/\uFF12 "},
        {"a numerator sharing a cluster with the mark before it", "\u06001/2", " ", "\u06001/2 "},
    };
    for (const Case& c : cases) {
        InMemoryTextInputContext context(c.before);
        const std::optional<std::string> fraction = type(context, c.typed);
        EXPECT_EQ(context.before(), c.expected) << c.name;
        // A fraction is reported just when the result is not the plain concatenation: "1/" and a
        // space give "1/ ", so no value is expected.
        EXPECT_EQ(fraction.has_value(), c.expected != c.before + c.typed) << c.name;
    }
}

TEST(FractionFormation, GivesTheFractionItInserted) {
    const FractionSetting on(true);
    InMemoryTextInputContext context("1/2");
    EXPECT_EQ(FractionFormation::tryFormFraction(context, " "), half);
    // The characters of "1/2" are removed one at a time, which makes three deletions before the
    // fraction goes in.
    EXPECT_EQ(context.count(InMemoryTextInputContext::Edit::Kind::deleteBackward), 3u);
}

TEST(FractionFormation, FormsNothingWhenOffWithoutTextOrOverASelection) {
    {
        const FractionSetting off(false);
        InMemoryTextInputContext context("1/2");
        EXPECT_EQ(FractionFormation::tryFormFraction(context, " "), std::nullopt);
        EXPECT_TRUE(context.edits().empty());
    }
    const FractionSetting on(true);
    InMemoryTextInputContext context("1/2");
    context.setReportsText(false);
    EXPECT_EQ(FractionFormation::tryFormFraction(context, " "), std::nullopt);

    // The first deletion would take the selection, and a digit would be left behind.
    context.setReportsText(true);
    context.setText("1/2", "selected");
    EXPECT_EQ(FractionFormation::tryFormFraction(context, " "), std::nullopt);
    EXPECT_EQ(context.text(), "1/2selected");
}

TEST(FractionFormation, BackspaceTakesAFormedFractionApartOnce) {
    InMemoryTextInputContext context("x " + half);
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "x 1/2");
    // The first backspace only changed the form and deleted nothing. The text now ends in plain
    // "1/2", which is no formed fraction, so this one removes the 2.
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "x 1/");

    context.setText("\u00B9\u00B2\u2044\u2083\u2084");
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "12/34");
}

TEST(FractionFormation, BackspaceDeletesOrdinarilyWithoutAWholeFormedFraction) {
    struct Case {
        const char* name;
        std::string before;
        std::string expected;
    };
    // A formed fraction needs superscripts, U+2044 and subscripts, ending at the caret. If one
    // part is missing or a space follows, just the last character goes.
    const Case cases[] = {
        {"no numerator", "\u2044\u2082", "\u2044"},
        {"only subscripts", "\u2081\u2082", "\u2081"},
        {"no denominator", "\u00B9\u2044", "\u00B9"},
        {"no fraction slash", "\u00B9\u2082", "\u00B9"},
        {"an ASCII slash", "\u00B9/\u2082", "\u00B9/"},
        {"a space after the fraction", half + " ", half},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        InMemoryTextInputContext context(c.before);
        EXPECT_FALSE(backspace(context)) << c.name;
        EXPECT_EQ(context.before(), c.expected) << c.name;
    }
}

TEST(FractionFormation, BackspaceOverASelectionDeletesTheSelection) {
    InMemoryTextInputContext context;
    context.setText(half, "selected");
    EXPECT_FALSE(backspace(context));
    // The fraction before the caret survives whole, because the one deletion is spent on the
    // selected text.
    EXPECT_EQ(context.text(), half);

    context.setText(half);
    context.setReportsText(false);
    EXPECT_FALSE(backspace(context));
    // Without reported text the fraction cannot be recognised, so the ordinary deletion takes the
    // subscript two and leaves the rest.
    EXPECT_EQ(context.before(), "\u00B9\u2044");
}

}  // namespace
}  // namespace velk
