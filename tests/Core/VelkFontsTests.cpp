/*
 * Checks how the result of a font registration is sorted into an outcome and a printed line, first
 * with made-up refusals and no real fonts, then by registering the real ones and reading standard
 * output. The last test points the program at a folder without fonts and expects it to end.
 */
#include "Core/VelkFonts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace velk {
namespace {

using Refusal = FontRegistration::RegistrationError;

TEST(VelkFonts, EachOutcomeHasItsLine) {
    const std::filesystem::path file = "/resources/Fonts/Tessaline-VF.otf";
    const std::string domain(FontRegistration::errorDomain);
    struct Case {
        const char* name;
        // Empty when the registration succeeded.
        std::optional<Refusal> refusal;
        VelkFonts::InstallOutcome outcome;
        const char* line;
    };
    // A code has meaning only together with its domain: 105 and 305 count as already registered in
    // the registration's own domain, while the same numbers from another domain are failures that
    // print their message.
    const Case cases[] = {
        {"registered", std::nullopt, VelkFonts::InstallOutcome::installed,
         "✓ Registered font: Tessaline-VF.otf at /resources/Fonts/Tessaline-VF.otf"},
        {"already registered", Refusal(domain, 105, "same file"), VelkFonts::InstallOutcome::declined,
         "• Font already registered: Tessaline-VF.otf"},
        {"duplicated name", Refusal(domain, 305, "same name"), VelkFonts::InstallOutcome::declined,
         "• Font already registered: Tessaline-VF.otf"},
        {"105 of another domain", Refusal("NSCocoaErrorDomain", 105, "busy"), VelkFonts::InstallOutcome::failed,
         "✗ Failed to register Tessaline-VF.otf: busy"},
        {"305 of another domain", Refusal("NSPOSIXErrorDomain", 305, "odd"), VelkFonts::InstallOutcome::failed,
         "✗ Failed to register Tessaline-VF.otf: odd"},
        {"another code", Refusal(domain, FontRegistration::unrecognizedFormat, "not a font"),
         VelkFonts::InstallOutcome::failed, "✗ Failed to register Tessaline-VF.otf: not a font"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(VelkFonts::outcome(testCase.refusal), testCase.outcome);
        EXPECT_EQ(VelkFonts::reportLine(file, testCase.refusal), testCase.line);
    }
}

TEST(VelkFonts, RegistersBothFontsOnceAndASecondCallWritesNothing) {
    ::testing::internal::CaptureStdout();
    // This has to be the first registration in the process, because a later one prints nothing and
    // the two lines would be absent.
    VelkFonts::registerFonts();
    std::istringstream first(::testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    for (std::string line; std::getline(first, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // The folder depends on the machine, so only the start and the end of the path are compared.
    EXPECT_TRUE(lines[0].starts_with("✓ Registered font: Tessaline-VF.otf at /")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("/Fonts/Tessaline-VF.otf")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("✓ Registered font: TorvaneSansRC1VF.ttf at /")) << lines[1];

    ::testing::internal::CaptureStdout();
    VelkFonts::registerFonts();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(VelkFonts, AMissingFontFileStopsTheProgramNamingIt) {
    // A fresh process, so the bundle is found anew from the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto empty = std::filesystem::temp_directory_path() / "velk-no-resources-here";
    // The statement runs in the child process, so the changed variable does not reach the other
    // tests. The text is a regular expression searched for in the child's error output, hence the
    // escaped dot.
    EXPECT_DEATH(
        {
            setenv("VELK_RESOURCES", empty.c_str(), 1);
            VelkFonts::registerFonts();
        },
        "Tessaline-VF\\.otf");
}

}  // namespace
}  // namespace velk
