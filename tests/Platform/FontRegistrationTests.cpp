/*
 * Registers fonts for the running process and checks the outcome from two sides: what fontconfig
 * then lists, and the code of each refusal. A registration lasts beyond the test that made it, so
 * both tests accept alreadyRegistered when they first register a shipped font. That lets them run
 * alone, together or in either order.
 */
#include "Platform/Text/FontRegistration.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "support/TemporaryDirectory.hpp"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace velk {
namespace {

// Throws instead of asserting, because a fatal gtest assertion cannot be used in a function that
// returns a value. The exception fails the calling test with its message.
std::filesystem::path shippedFont(std::string_view name, std::string_view extension) {
    const auto file = Bundle::core().url(name, extension, "Fonts");
    if (!file) throw std::runtime_error("the build has not made the font " + std::string(name));
    return *file;
}

struct Listing {
    int fonts = 0;
    // True when at least one listed font covers the whole block by itself; partial coverage by
    // several fonts does not add up.
    bool coversShavian = false;
};

// What fontconfig now lists under the string property, and whether every Shavian letter is covered.
Listing list(const char* property, const std::string& value) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(value.c_str()));
    // Listed fonts carry only the properties named here. Without the charset the lookup in the
    // loop would find nothing and coversShavian would stay false.
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(FcConfigGetCurrent(), pattern, objects);
    Listing listing;
    listing.fonts = fonts == nullptr ? 0 : fonts->nfont;
    for (int index = 0; index < listing.fonts; ++index) {
        FcCharSet* characters = nullptr;
        // The character set still belongs to the font's pattern, so it is not destroyed here and
        // must not be used once the font set is gone.
        if (FcPatternGetCharSet(fonts->fonts[index], FC_CHARSET, 0, &characters) != FcResultMatch) continue;
        bool all = true;
        // The range holds 0x30, or 48, letters, both ends included.
        for (FcChar32 letter = 0x10450; letter <= 0x1047F; ++letter) all = all && FcCharSetHasChar(characters, letter);
        listing.coversShavian = listing.coversShavian || all;
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return listing;
}

TEST(FontRegistration, TheShippedFontsRegisterUnderTheirNamesAndCoverShavian) {
    struct Case {
        const char* resource;
        const char* extension;
        const char* property;
        const char* name;
    };
    const Case cases[] = {
        {"Tessaline-VF", "otf", FC_FAMILY, "Tessaline"},
        {"TorvaneSansRC1VF", "ttf", FC_POSTSCRIPT_NAME, "TorvaneSansRC1-Regular"},
        {"TorvaneSansRC1VF", "ttf", FC_FULLNAME, "TorvaneSansRC1-Regular"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // An empty result means success; a refusal is returned as a value, not thrown.
        const auto refusal = FontRegistration::registerForProcess(shippedFont(testCase.resource, testCase.extension));
        // The same file appears twice in the table; its second registration is refused as already there.
        if (refusal) {
            EXPECT_EQ(refusal->code(), FontRegistration::alreadyRegistered) << refusal->what();
        }
        const Listing listing = list(testCase.property, testCase.name);
        // Exactly one: the repeated registration of the same file must not add a second entry, and
        // another installed font of that name would fail the test too.
        EXPECT_EQ(listing.fonts, 1);
        EXPECT_TRUE(listing.coversShavian);
    }
}

TEST(FontRegistration, RefusesWithTheCodeThatSaysWhy) {
    const testing::TemporaryDirectory folder;
    const auto original = shippedFont("Tessaline-VF", "otf");
    const auto copy = folder.path() / "Copy.otf";
    // The copy has a path of its own but the same font name inside, which separates duplicatedName
    // from alreadyRegistered.
    std::filesystem::copy_file(original, copy);
    const auto notAFont = folder.path() / "NotAFont.otf";
    std::ofstream(notAFont) << "not a font";

    // Registered now, or already by an earlier test of this process.
    if (const auto first = FontRegistration::registerForProcess(original)) {
        ASSERT_EQ(first->code(), FontRegistration::alreadyRegistered) << first->what();
    }
    struct Case {
        const char* name;
        std::filesystem::path file;
        int code;
    };
    // The first three cases depend on the original being registered above. The second path goes
    // through Fonts/../Fonts, so it differs as text while leading to the same file.
    const Case cases[] = {
        {"the same file again", original, FontRegistration::alreadyRegistered},
        {"the same file by another path", original.parent_path() / ".." / "Fonts" / original.filename(),
         FontRegistration::alreadyRegistered},
        {"another file with the same font", copy, FontRegistration::duplicatedName},
        {"a missing file", folder.path() / "Missing.otf", FontRegistration::fileNotFound},
        {"a file that is no font", notAFont, FontRegistration::unrecognizedFormat},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto refusal = FontRegistration::registerForProcess(testCase.file);
        // Fatal, because the refusal is dereferenced right after; a registration that succeeds
        // would leave nothing to look at.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->domain(), FontRegistration::errorDomain);
        EXPECT_EQ(refusal->code(), testCase.code) << refusal->what();
    }
}

}  // namespace
}  // namespace velk
