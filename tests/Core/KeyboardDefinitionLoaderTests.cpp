/*
 * Checks how keyboard definitions are read: comments are stripped from the JSON text, a geometry
 * is decoded from a bundle, and failures surface as one error type that is also logged. A
 * recording logger and a helper that catches the loader's error let the tests compare what was
 * thrown with what was written. The fixture files come from a directory named by a build-time
 * macro.
 */
#include "Core/KeyboardDefinitionLoader.hpp"

#include "Platform/Foundation/Bundle.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using LoaderError = KeyboardDefinitionLoader::LoaderError;

// Keeps every line, so a test can see what the loader logged.
class RecordingLogger final : public LoggerProtocol {
public:
    // Each line is copied into a string of its own, because the view may refer to text that is
    // gone once the call returns. The prefix keeps the level visible to the tests.
    void debug(std::string_view message) override { lines.push_back("debug: " + std::string(message)); }
    void info(std::string_view message) override { lines.push_back("info: " + std::string(message)); }
    void warning(std::string_view message) override { lines.push_back("warning: " + std::string(message)); }
    void error(std::string_view message) override { lines.push_back("error: " + std::string(message)); }
    std::vector<std::string> lines;
};

const Bundle& fixtures() {
    // Built on the first call and kept until the program ends, so tests may pass its address to
    // the loader.
    static const Bundle bundle(std::filesystem::path(VELK_TEST_FIXTURES) / "layouts");
    return bundle;
}

// Runs the operation and returns a copy of the loader error it throws. Any other exception passes
// through to the test framework. If nothing is thrown, the test is marked as failed but goes on,
// with fileNotFound as the result.
LoaderError thrownBy(const auto& operation) {
    try {
        operation();
    } catch (const LoaderError& error) {
        return error;
    }
    ADD_FAILURE() << "no loader error";
    return LoaderError::fileNotFound();
}

TEST(KeyboardDefinitionLoader, StripsCommentsOutsideStrings) {
    struct Case {
        const char* name;
        std::string input;
        std::string output;
    };
    // A line comment leaves its line feed in place but takes a carriage return before it, so the
    // CR LF case ends up with a bare line feed. A block comment leaves nothing behind, not even a
    // space, which is why the digits around one join to 12. Quotes count outside comments and
    // slashes count outside strings, so the scan has to track both at once.
    const std::vector<Case> cases = {
        {"line comment", "{\"a\": 1} // note\n", "{\"a\": 1} \n"},
        {"line comment at the end", "[1] // note", "[1] "},
        {"slashes in a string", R"({"url": "https://example.org"})", R"({"url": "https://example.org"})"},
        {"escaped quote then slashes", R"(["say \"//\" here"] // gone)", R"(["say \"//\" here"] )"},
        {"escaped backslash ends the string", R"(["a\\"] // gone)", R"(["a\\"] )"},
        {"block comment between digits", "[1/* two */2]", "[12]"},
        {"run of asterisks closes", "[1/** x **/]", "[1]"},
        {"lone asterisk stays in the comment", "[1/* a * b / c */]", "[1]"},
        {"block comment left open", "[1] /* and so on", "[1] "},
        {"quote inside a comment opens nothing", "[1 /* \" */, \"//\"]", "[1 , \"//\"]"},
        {"slash before another character", "[1 / 2]", "[1 / 2]"},
        {"slash at the end", "[1]/", "[1]/"},
        {"unclosed string copies the rest", "[\"a // b", "[\"a // b"},
        {"line comment in a CR LF file", "{\r\n// note\r\n\"a\": 1\r\n}", "{\r\n\n\"a\": 1\r\n}"},
        {"string opening with a combining mark", "[\"\u0301\", 1] // gone", "[\"\u0301\", 1] "},
        {"Shavian in strings and comments", "{\"𐑐\": \"𐑚\"} // 𐑑\n", "{\"𐑐\": \"𐑚\"} \n"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(KeyboardDefinitionLoader::stripJSONComments(test.input), test.output) << test.name;
    }
}

TEST(KeyboardDefinitionLoader, RefusesBytesThatAreNotUTF8) {
    // The byte 0xff cannot occur in UTF-8, so the text is refused even though the byte sits inside
    // a string.
    EXPECT_EQ(thrownBy([] { (void)KeyboardDefinitionLoader::stripJSONComments("[\"\xff\"]"); }),
              LoaderError::invalidFormat("Invalid UTF-8 encoding"));
}

TEST(KeyboardDefinitionLoader, LoaderErrorsCompareByCaseAndText) {
    EXPECT_EQ(LoaderError::invalidFormat("x"), LoaderError::invalidFormat("x"));
    EXPECT_NE(LoaderError::invalidFormat("x"), LoaderError::invalidFormat("y"));
    // Both texts could be empty here, so the kind has to take part in the comparison.
    EXPECT_NE(LoaderError::invalidFormat(""), LoaderError::fileNotFound());
    EXPECT_STREQ(LoaderError::invalidFormat("x").what(), "invalidFormat(x)");
    EXPECT_STREQ(LoaderError::fileNotFound().what(), "fileNotFound");
}

TEST(KeyboardDefinitionLoader, DecodesAGeometryWithCommentsAndCRLFLineEnds) {
    const auto logger = std::make_shared<RecordingLogger>();
    const LayoutGeometry geometry = KeyboardDefinitionLoader::decodeGeometry("crlf", &fixtures(), logger);
    ASSERT_EQ(geometry.variants.size(), 1U);
    EXPECT_EQ(geometry.variants[0].placedTokens(), (std::vector<std::string>{"q", "w"}));
    // A successful load writes nothing to the log.
    EXPECT_TRUE(logger->lines.empty());
}

TEST(KeyboardDefinitionLoader, FindsAResourceInTheMainBundleWhenTheGivenOneLacksIt) {
    const auto logger = std::make_shared<RecordingLogger>();
    const LayoutGeometry geometry = KeyboardDefinitionLoader::decodeGeometry("imperial", &fixtures(), logger);
    EXPECT_EQ(geometry.variants.size(), 2U);
}

TEST(KeyboardDefinitionLoader, RefusesGeometryFilesThatDoNotLoad) {
    struct Case {
        const char* name;
        LoaderError::Kind kind;
        std::string textStart;  // of the error's text and of the logged line's end
        std::string logged;
    };
    // An empty start matches any text, so for the last two files the wording of the error is left
    // open; the checks below still require it to be there and to end the logged line.
    const std::vector<Case> cases = {
        {"absent", LoaderError::Kind::fileNotFound, "", "error: Could not find absent-geometry.json"},
        {"latin1", LoaderError::Kind::invalidFormat, "The operation couldn't be completed.",
         "error: Error loading latin1-geometry.json: The operation couldn't be completed."},
        {"no-variants", LoaderError::Kind::invalidFormat, "", "error: Error loading no-variants-geometry.json: "},
        {"unclosed", LoaderError::Kind::invalidFormat, "", "error: Error loading unclosed-geometry.json: "},
    };
    for (const Case& test : cases) {
        // A new logger for each case, so that the count of one line below covers this load alone.
        const auto logger = std::make_shared<RecordingLogger>();
        const LoaderError error =
            thrownBy([&] { (void)KeyboardDefinitionLoader::decodeGeometry(test.name, &fixtures(), logger); });
        EXPECT_EQ(error.kind(), test.kind) << test.name;
        EXPECT_TRUE(error.text().starts_with(test.textStart)) << test.name << ": " << error.text();
        // Stops the test here if the count is wrong, since the next lines read the first entry.
        ASSERT_EQ(logger->lines.size(), 1U) << test.name;
        EXPECT_TRUE(logger->lines[0].starts_with(test.logged)) << logger->lines[0];
        if (test.kind == LoaderError::Kind::invalidFormat) {
            EXPECT_FALSE(error.text().empty()) << test.name;
            EXPECT_TRUE(logger->lines[0].ends_with(error.text())) << logger->lines[0];
        }
    }
}

}  // namespace
}  // namespace velk
