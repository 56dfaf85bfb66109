/*
 * Captures standard output and checks the lines a logger writes: the category in brackets, the
 * level, the message and a newline. One test has two threads share a logger, and another takes the
 * output away in a child process and expects the process to carry on.
 */
#include "Core/Services/DefaultLogger.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

TEST(DefaultLogger, WritesOneLinePerMessageWithCategoryAndLevel) {
    using Write = void (DefaultLogger::*)(std::string_view);
    struct Case {
        const char* category;
        // A pointer to the level's method, so that one loop can cover all four levels.
        Write write;
        const char* message;
        const char* expected;
    };
    // The later cases are the edges: an empty category keeps its brackets, an empty message keeps
    // the space after the colon, a newline inside a message passes through without a second
    // prefix, and "%s" is printed as text and not taken as a format.
    const Case cases[] = {
        {"LayoutLoader", &DefaultLogger::debug, "loaded igc.json", "[LayoutLoader] DEBUG: loaded igc.json\n"},
        {"LayoutLoader", &DefaultLogger::info, "ready", "[LayoutLoader] INFO: ready\n"},
        {"LayoutLoader", &DefaultLogger::warning, "fell back", "[LayoutLoader] WARNING: fell back\n"},
        {"LayoutLoader", &DefaultLogger::error, "failed", "[LayoutLoader] ERROR: failed\n"},
        {"", &DefaultLogger::info, "no category", "[] INFO: no category\n"},
        {"Lookup", &DefaultLogger::warning, "", "[Lookup] WARNING: \n"},
        {"Lookup", &DefaultLogger::error, "two\nlines %s", "[Lookup] ERROR: two\nlines %s\n"},
        {"Lookup", &DefaultLogger::debug, "𐑝𐑧𐑤𐑒", "[Lookup] DEBUG: 𐑝𐑧𐑤𐑒\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.expected);
        DefaultLogger logger(testCase.category);
        ::testing::internal::CaptureStdout();
        (logger.*testCase.write)(testCase.message);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), testCase.expected);
    }
}

TEST(DefaultLogger, LinesFromTwoThreadsStayWhole) {
    DefaultLogger logger("Load");
    // Each thread repeats a single letter, so a line mixed from both cannot equal either expected
    // line.
    const std::string first(300, 'a');
    const std::string second(300, 'b');
    ::testing::internal::CaptureStdout();
    {
        // The threads are joined when the inner block ends, so both have finished before the
        // captured text is read.
        std::jthread one([&] {
            for (int count = 0; count < 500; ++count) logger.info(first);
        });
        std::jthread two([&] {
            for (int count = 0; count < 500; ++count) logger.error(second);
        });
    }
    std::istringstream output(::testing::internal::GetCapturedStdout());
    const std::set<std::string> whole{"[Load] INFO: " + first, "[Load] ERROR: " + second};
    int lines = 0;
    // The set catches torn or mixed lines, and the count catches lost ones: 500 from each thread
    // make 1000.
    for (std::string line; std::getline(output, line); ++lines) ASSERT_TRUE(whole.contains(line)) << line;
    EXPECT_EQ(lines, 1000);
}

TEST(DefaultLogger, AnOutputThatIsGoneSwallowsTheLine) {
    // A fresh process for each, whose standard output is taken away before it logs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        void (*loseOutput)();
    };
    const Case cases[] = {
        {"closed", [] { close(STDOUT_FILENO); }},
        {"a pipe nobody reads",
         [] {
             int ends[2];
             // Aborting keeps a failed set-up from passing, since the parent expects exit code 0.
             if (pipe(ends) != 0) std::abort();
             // With the reading end closed, a write to the pipe fails with EPIPE and raises
             // SIGPIPE, which by default would kill the process.
             close(ends[0]);
             dup2(ends[1], STDOUT_FILENO);
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Exit code 0 shows that neither log call ended the process, and the anchored pattern
        // shows that they wrote nothing to standard error in place of the lost lines.
        EXPECT_EXIT(
            {
                testCase.loseOutput();
                DefaultLogger logger("LayoutLoader");
                logger.error("lost");
                logger.info("lost again");
                std::fprintf(stderr, "went on");
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "^went on$");
    }
}

}  // namespace
}  // namespace velk
