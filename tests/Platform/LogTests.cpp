/*
 * Captures standard error around calls to Log and compares the text byte for byte with
 * "subsystem[category] level: message" and a newline. The tests cover the tag for each level,
 * parts that are empty or hold line breaks, and several threads sharing one Log. A captured text
 * is fetched once per capture, which also ends that capture.
 */
#include "Platform/Foundation/Log.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(Log, WritesOneTaggedLinePerMessageToStandardError) {
    const Log log(logSubsystem, "CustomLayoutLibrary");
    struct Case {
        // A pointer to member lets one loop call each level's method. The expected tag is kept
        // apart because notice is written as "default", not under its own name.
        void (Log::*write)(std::string_view) const;
        std::string level;
    };
    const std::vector<Case> cases = {
        {&Log::notice, "default"}, {&Log::info, "info"},   {&Log::debug, "debug"},
        {&Log::error, "error"},    {&Log::fault, "fault"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CaptureStderr();
        (log.*c.write)("saved 𐑖");
        EXPECT_EQ(GetCapturedStderr(), "io.tarvo.Velk-Keys[CustomLayoutLibrary] " + c.level + ": saved 𐑖\n");
    }
}

TEST(Log, WritesEmptyPartsAndLineBreaksAsTheyAre) {
    CaptureStderr();
    Log("", "").info("");
    Log("s", "c").error("two\nlines");
    EXPECT_EQ(GetCapturedStderr(), "[] info: \ns[c] error: two\nlines\n");
}

TEST(Log, LinesFromSeveralThreadsStayWhole) {
    const Log log("s", "c");
    const std::string message(300, 'm');
    CaptureStderr();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                log.debug(message);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The threads are joined first, so the text is complete. Checking each line whole catches
    // interleaving, and the count of 4 * 200 = 800 catches lost lines.
    std::istringstream lines(GetCapturedStderr());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_EQ(line, "s[c] debug: " + message);
    }
    EXPECT_EQ(count, 800);
}

}  // namespace
}  // namespace velk
