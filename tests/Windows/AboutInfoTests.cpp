/*
 * Checks how the about texts are read from the dictionary of an Info.plist, first with made-up
 * dictionaries and then with the file that ships in the bundle. Reading either gives all four
 * texts or throws an error that names one key. The made-up cases start from one complete
 * dictionary and spoil it, so that a failure can come from nothing but the keys they change.
 */
#include "Windows/AboutInfo.hpp"

#include "Core/Services/Publisher.hpp"
#include "Platform/Foundation/Bundle.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

// The complete dictionary also holds an identifier, which is not among the four texts and must not
// disturb the reading.
const PropertyListValue::Dictionary complete = {{"CFBundleIdentifier", "io.tarvo.Velk-Keys"},
                                                {"CFBundleName", "Velk Keys"},
                                                {"CFBundleShortVersionString", "1.2"},
                                                {"CFBundleVersion", "45"},
                                                {"NSHumanReadableCopyright", "© 2026 Tarvo"}};

TEST(AboutInfo, ReadsTheFourTextsAndNamesTheFirstKeyThatIsAbsentOrHoldsNoText) {
    EXPECT_EQ(AboutInfo::of(complete),
              (AboutInfo{.name = "Velk Keys", .version = "1.2", .build = "45", .copyright = "© 2026 Tarvo"}));
    struct Case {
        std::vector<std::string> absent;
        // Keys whose value is a number, not text.
        std::vector<std::string> numbers;
        // The key that the error must name, which need not be the first one listed as absent.
        std::string missing;
    };
    const Case cases[] = {
        {{"CFBundleName"}, {}, "CFBundleName"},
        {{"CFBundleShortVersionString"}, {}, "CFBundleShortVersionString"},
        {{}, {"CFBundleVersion"}, "CFBundleVersion"},
        {{"NSHumanReadableCopyright"}, {}, "NSHumanReadableCopyright"},
        // The keys are read in order: the first one wanting is named.
        {{"NSHumanReadableCopyright"}, {"CFBundleShortVersionString"}, "CFBundleShortVersionString"},
        {{"CFBundleVersion", "CFBundleName"}, {}, "CFBundleName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // A fresh copy for each case, so that the changes of one do not reach the next.
        PropertyListValue::Dictionary info = complete;
        for (const std::string& key : c.absent) info.erase(key);
        // The number has the same digits as a good build text, so it is the type of the value that
        // must be refused.
        for (const std::string& key : c.numbers) info[key] = 45;
        // The exception is caught by hand because its key and its message are compared, not just
        // its type.
        try {
            (void)AboutInfo::of(info);
            ADD_FAILURE() << "read without " << c.missing;
        } catch (const AboutInfo::MissingKey& missing) {
            EXPECT_EQ(missing, AboutInfo::MissingKey(c.missing));
            EXPECT_EQ(std::string(missing.what()), "Info.plist has no text under " + c.missing);
        }
    }
}

// The program stops at start-up without these, so the shipped Info.plist must carry all four.
TEST(AboutInfo, TheShippedInfoPropertyListCarriesTheBuildsVersionAndThePublishersCopyright) {
    const std::optional<std::filesystem::path> file = Bundle::main().url("Info", "plist");
    // The path is dereferenced next, so the test must stop here when the bundle has no such file.
    ASSERT_TRUE(file);
    const PropertyListValue info = readPropertyList(*file);
    ASSERT_TRUE(info.isDictionary());
    const AboutInfo about = AboutInfo::of(info.asDictionary());
    EXPECT_EQ(about.name, "Velk Keys");
    EXPECT_EQ(about.copyright, Publisher::copyright);
    EXPECT_FALSE(about.version.empty());
    EXPECT_FALSE(about.build.empty());
    // An "@" is the mark of a placeholder that the build should have replaced. Such a text is not
    // empty, so the checks above would let it pass.
    EXPECT_EQ(about.version.find('@'), std::string::npos) << "a build value left unfilled";
    EXPECT_EQ(about.build.find('@'), std::string::npos) << "a build value left unfilled";
}

}  // namespace
}  // namespace velk
