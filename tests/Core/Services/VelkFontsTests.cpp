/*
 * Checks the lines reported when the two fonts are registered. The first test passes made-up
 * refusals to the functions that turn them into an outcome and a line. The others register in
 * child processes, because registration lasts for the life of a process and the resource folder is
 * taken from the environment. The parent then sees only the child's standard error and how it
 * ended.
 */
#include "Core/Services/VelkFonts.hpp"

#include "Platform/Foundation/Bundle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velk {
namespace {

using Refusal = FontRegistration::RegistrationError;

// VELK_TEST_FIXTURES must be defined by the build as a string with the path of the fixtures.
const std::filesystem::path fixtures = std::filesystem::path(VELK_TEST_FIXTURES) / "VelkFonts";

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
    // Codes 105 and 305 mean "already registered" only together with the registration domain. The
    // same numbers from another domain are failures, and so is another code from the right domain.
    // The refusal's own message appears only in the lines for failures.
    const Case cases[] = {
        {"registered", std::nullopt, VelkFonts::InstallOutcome::installed,
         "✓ Registered font: Tessaline-VF.otf at /resources/Fonts/Tessaline-VF.otf"},
        {"already registered", Refusal(domain, 105, "same file"), VelkFonts::InstallOutcome::declined,
         "• Font already registered: Tessaline-VF.otf"},
        {"duplicated name", Refusal(domain, 305, "same name"), VelkFonts::InstallOutcome::declined,
         "• Font already registered: Tessaline-VF.otf"},
        {"105 of another domain", Refusal("g-io-error-quark", 105, "busy"), VelkFonts::InstallOutcome::failed,
         "✗ Failed to register Tessaline-VF.otf: busy"},
        {"305 of another domain", Refusal("posix", 305, "odd"), VelkFonts::InstallOutcome::failed,
         "✗ Failed to register Tessaline-VF.otf: odd"},
        {"another code", Refusal(domain, FontRegistration::unrecognizedFormat, "not a font"),
         VelkFonts::InstallOutcome::failed, "✗ Failed to register Tessaline-VF.otf: not a font"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The outcome and the line are worked out separately from the same refusal, so both are
        // checked for each case.
        EXPECT_EQ(VelkFonts::outcome(testCase.refusal), testCase.outcome);
        EXPECT_EQ(VelkFonts::reportLine(file, testCase.refusal), testCase.line);
    }
}

// Registers twice in a fresh process, whose fonts are not registered yet, and expects the lines of the
// first call and nothing from the second. The child echoes both to standard error, where they are matched.
void expectRegistrationWritesOnce(const char* resources, bool tessalineAlreadyThere, const std::string& lines) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child prints the first call's output, then "--" and a newline, then the second call's
    // output. StrEq compares the whole of standard error, so a single line from the second call,
    // or from anything else, fails the test. The variable is set and the early registration made
    // before registerFonts() first runs, since later they would have no effect on its first
    // report.
    EXPECT_EXIT(
        {
            if (resources != nullptr) setenv("VELK_RESOURCES", resources, 1);
            if (tessalineAlreadyThere) {
                (void)FontRegistration::registerForProcess(*Bundle::core().url("Tessaline-VF", "otf", "Fonts"));
            }
            ::testing::internal::CaptureStdout();
            VelkFonts::registerFonts();
            const std::string first = ::testing::internal::GetCapturedStdout();
            ::testing::internal::CaptureStdout();
            VelkFonts::registerFonts();
            const std::string second = ::testing::internal::GetCapturedStdout();
            std::fprintf(stderr, "%s--\n%s", first.c_str(), second.c_str());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::StrEq(lines + "--\n"));
}

TEST(VelkFonts, RegistersBothFontsOnceAndASecondCallWritesNothing) {
    // Builds the path as the report prints it, in absolute form. The url is dereferenced
    // unchecked, so these tests need the shipped fonts to be present in the core bundle.
    const auto shipped = [](const char* name, const char* extension) {
        return std::filesystem::absolute(*Bundle::core().url(name, extension, "Fonts")).string();
    };
    // Shared by both cases, because the second font is new to the process each time and is
    // reported after Tessaline.
    const std::string torvaneLine =
        "✓ Registered font: TorvaneSansRC1VF.ttf at " + shipped("TorvaneSansRC1VF", "ttf") + "\n";
    {
        SCOPED_TRACE("the shipped fonts");
        // A null resource folder leaves the environment alone, so the child uses the same bundle
        // as the parent.
        expectRegistrationWritesOnce(
            nullptr, false,
            "✓ Registered font: Tessaline-VF.otf at " + shipped("Tessaline-VF", "otf") + "\n" + torvaneLine);
    }
    {
        SCOPED_TRACE("one of them registered before");
        // The font registered beforehand is declined with its own line, and the other is still
        // registered.
        expectRegistrationWritesOnce(nullptr, true, "• Font already registered: Tessaline-VF.otf\n" + torvaneLine);
    }
}

TEST(VelkFonts, FilesThatAreNoFontsFailOnceAndAreNotRetried) {
    // Found at the top of the bundle, which has no Fonts folder. The bundle must not be looked at before
    // the child process points it at the fixture.
    const auto notFonts = std::filesystem::canonical(fixtures / "not-fonts").string();
    // Both files are reported, so a failure on the first does not keep the second from being
    // tried. The second call must stay silent here as well, which shows that a failed attempt also
    // counts as done.
    expectRegistrationWritesOnce(notFonts.c_str(), false,
                                 "✗ Failed to register Tessaline-VF.otf: The file " + notFonts +
                                     "/Tessaline-VF.otf is not a font fontconfig can read.\n"
                                     "✗ Failed to register TorvaneSansRC1VF.ttf: The file " +
                                     notFonts + "/TorvaneSansRC1VF.ttf is not a font fontconfig can read.\n");
}

TEST(VelkFonts, AMissingFontFileStopsTheProgramNamingIt) {
    // A fresh process, so the bundle is found anew from the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The messages are regular expressions, hence the escaped dots. The first folder does not
    // exist, so the first font is already missing; the second fixture gets past that font and the
    // message names the other one.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {std::filesystem::temp_directory_path() / "velk-no-resources-here", "font file Tessaline-VF\\.otf is missing"},
        {fixtures / "no-second-font", "font file TorvaneSansRC1VF\\.ttf is missing"},
    };
    for (const auto& [resources, message] : cases) {
        SCOPED_TRACE(message);
        // Unlike a file that is no font, which is reported and passed over, a font that cannot be
        // found ends the process.
        EXPECT_DEATH(
            {
                setenv("VELK_RESOURCES", resources.c_str(), 1);
                VelkFonts::registerFonts();
            },
            message);
    }
}

}  // namespace
}  // namespace velk
