/*
 * Checks from the text before the caret alone whether a new sentence starts there, and which
 * closing marks may stand between a terminator and the caret.
 */
#include "Core/Typing/SentenceStartDetector.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

TEST(SentenceStartDetector, FindsSentenceStartsAfterTerminatorsAndLineBreaks) {
    struct Case {
        const char* name;
        std::string before;
        bool expected;
    };
    // In "word.” " the space and the quote are passed over and the full stop decides, so the
    // result is true. Empty text is a start, but spaces or closing marks with nothing before them
    // are not. A line break counts whatever precedes it, even a comma.
    const Case cases[] = {
        {"empty", "", true},
        {"full stop", "word.", true},
        {"full stop and a space", "word. ", true},
        {"full stop, closing quote and a space", "word.\u201D ", true},
        {"question mark behind a bracket", "(word?) ", true},
        {"exclamation mark with a text presentation selector", "word!\uFE0E ", true},
        {"interrobang", "word\u203D ", true},
        {"line break and two spaces", "word\n  ", true},
        {"carriage return and line feed", "word\r\n", true},
        {"paragraph separator", "word\u2029", true},
        {"a line break behind a comma", "word,\n", true},
        {"a lone text presentation selector", "\uFE0E", true},
        {"comma and a space", "word, ", false},
        {"word and a space", "word ", false},
        {"word", "word", false},
        {"three spaces", "   ", false},
        {"only closing marks", "\u201D) ", false},
        {"semicolon", "word; ", false},
        {"an opening quote after a comma", "word, \u201C", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SentenceStartDetector::isAtSentenceStart(c.before), c.expected) << c.name;
    }
}

TEST(SentenceStartDetector, ClosingMarksThatDoNotEndASentence) {
    for (const char* closing : {")", "]", "\u201D", "\u2019", "\u00BB", "\""}) {
        EXPECT_TRUE(SentenceStartDetector::closesWithoutEndingASentence(closing)) << closing;
    }
    // The whole string has to match: a bracket carrying a combining accent is a different cluster
    // and does not count as a closing mark.
    for (const char* other : {".", ",", "!", "?", "a", "(", ")\u0301"}) {
        EXPECT_FALSE(SentenceStartDetector::closesWithoutEndingASentence(other)) << other;
    }
}

}  // namespace
}  // namespace velk
