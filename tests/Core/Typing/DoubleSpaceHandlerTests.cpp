/*
 * Drives DoubleSpaceHandler through an in-memory text context and checks when a second space turns
 * the pair before the caret into a full stop and a space. Each test first installs its setting
 * through a scoped object, because the handler reads settings from state shared by its static
 * calls. A space is then typed, or the context starts with two spaces in place, and the test
 * compares the returned flag with the text or the recorded edits.
 */
#include "Core/Typing/DoubleSpaceHandler.hpp"

#include "support/FixedSettingsProvider.hpp"
#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velk {
namespace {

// Installs fixed settings for one test and puts the default provider back afterwards.
struct DoubleSpaceSetting {
    explicit DoubleSpaceSetting(bool on) {
        auto settings = std::make_shared<testing::FixedSettingsProvider>();
        settings->doubleSpace = on;
        DoubleSpaceHandler::configureSettings(settings);
    }
    ~DoubleSpaceSetting() { DoubleSpaceHandler::configureSettings(nullptr); }
};

const std::string kick = "\U00010452", ash = "\U00010468", tot = "\U00010451";

// The space key as the key engine handles it: the space goes in, then the double-space check.
bool typeSpace(InMemoryTextInputContext& context) {
    // The check looks for two spaces already in the text, so the insertion has to come first:
    // "word " is "word  " by the time the handler reads it.
    context.insertText(" ");
    return DoubleSpaceHandler::checkForDoubleSpace(context);
}

TEST(DoubleSpaceHandler, TwoSpacesAfterAWordBecomeAFullStop) {
    const DoubleSpaceSetting on(true);
    struct Case {
        const char* name;
        std::string before;  // the space key is typed after it
        std::string expected;
    };
    const Case cases[] = {
        {"Latin word", "word ", "word. "},
        {"Shavian word", kick + ash + tot + " ", kick + ash + tot + ". "},
        {"number", "page 42 ", "page 42. "},
        {"after a closing curly quote", "word\u201D ", "word\u201D. "},
        {"after a bracket and a quote", "(word\u201D) ", "(word\u201D). "},
        {"letter with a combining mark", "cafe\u0301 ", "cafe\u0301. "},
        {"after a full stop", "word. ", "word.  "},
        {"after a comma", "word, ", "word,  "},
        {"after a question mark behind a quote", "word?\u201D ", "word?\u201D  "},
        {"after another space", "word  ", "word   "},
        {"only two spaces", " ", "  "},
        {"only a closing mark", "\u201D ", "\u201D  "},
        {"after a symbol without digits", "% ", "%  "},
        {"one space", "word", "word "},
        {"a no-break space is no space here", "word\u00A0", "word\u00A0 "},
    };
    for (const Case& c : cases) {
        InMemoryTextInputContext context(c.before);
        // The flag must be true just when the text differs from plain typing: "word. " is not
        // "word  ", so true; "word" gives "word ", so false.
        EXPECT_EQ(typeSpace(context), c.expected != c.before + " ") << c.name;
        EXPECT_EQ(context.before(), c.expected) << c.name;
    }
}

TEST(DoubleSpaceHandler, DoesNothingWhenSwitchedOffOrWithoutText) {
    {
        const DoubleSpaceSetting off(false);
        // With the setting on this text would be converted, so the setting alone accounts for the
        // missing edit.
        InMemoryTextInputContext context("word  ");
        EXPECT_FALSE(DoubleSpaceHandler::checkForDoubleSpace(context));
        EXPECT_TRUE(context.edits().empty());
    }
    const DoubleSpaceSetting on(true);
    InMemoryTextInputContext context("word  ");
    context.setReportsText(false);
    EXPECT_FALSE(DoubleSpaceHandler::checkForDoubleSpace(context));
    EXPECT_TRUE(context.edits().empty());
}

}  // namespace
}  // namespace velk
