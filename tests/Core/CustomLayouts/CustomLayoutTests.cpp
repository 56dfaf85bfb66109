/*
 * Checks how a CustomLayout is made from a template, written to JSON, read back, compared and
 * loaded. The flag given to encode() and decode() picks between two forms: false is the stored
 * record, which carries and requires "updatedAt", and true is the exchange file, which is written
 * without a date and gets one on reading. Equality includes the date while hasSameContent() leaves
 * it out, so an exchange file can only be compared by content.
 */
#include "Core/CustomLayouts/CustomLayout.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplateFixture.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Json.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::thrown;
using Layout = UserSettings::KeyboardLayout;

CustomLayout decoded(const std::string& text, bool customLayoutFile = false) {
    const auto value = json::parse(text);
    return CustomLayout::decode(json::Decoder(value), customLayoutFile);
}

// Carries the values a round trip could lose: faces outside ASCII, a shifted key, a space face and
// a date with odd microseconds. The option face makes the encoded record say "optionIsSetByHand".
CustomLayout sample() {
    CustomizableMapping mapping;
    mapping.keys = {{"q", "\U00010450"}, {"Q", "\U00010451"}, {"w", " "}};
    mapping.option = {{"q", "p"}};
    CustomLayout layout(Layout::velkDUVO, "Sample", mapping,
                        CustomLayout::Date(std::chrono::microseconds(1'700'000'000'123'457)));
    layout.author = "Tester";
    return layout;
}

TEST(CustomLayout, ACopyStartsFromTheTemplateWithAutomaticOptionFaces) {
    const auto imperial = testing::fixtureTemplate(Layout::imperial);
    const CustomLayout copy(imperial);
    EXPECT_EQ(copy.base(), Layout::imperial);
    EXPECT_EQ(copy.displayName, "Velk Imperial (custom)");
    EXPECT_EQ(copy.customizable.keys, imperial.mapping.customizable.keys);
    EXPECT_EQ(copy.customizable.overrides, imperial.mapping.customizable.overrides);
    EXPECT_EQ(copy.customizable.ligatures, imperial.mapping.customizable.ligatures);
    // Option faces are not copied from the template. Empty stands for automatic, and the record
    // then has no "optionIsSetByHand".
    EXPECT_TRUE(copy.customizable.option.empty());
    EXPECT_EQ(copy.mobileGeometry, std::nullopt);
    EXPECT_TRUE(copy.description.empty() && copy.shavianDisplayName.empty() && copy.shavianDescription.empty() &&
                copy.author.empty());
    const auto written = copy.encode(false);
    EXPECT_FALSE(written.contains("mobileGeometry"));
    for (const auto* key : {"description", "shavianDisplayName", "shavianDescription", "author", "optionIsSetByHand"}) {
        EXPECT_FALSE(written.contains(key)) << key;
    }

    // A template laid out in another geometry hands that geometry to the copy, which writes it as
    // "ten-column"; the plain template above leaves the key out.
    const CustomLayout moved(imperial.laidOut(MobileGeometry::tenColumn));
    EXPECT_EQ(moved.mobileGeometry, MobileGeometry::tenColumn);
    EXPECT_EQ(moved.encode(false).at("mobileGeometry"), "ten-column");
}

TEST(CustomLayout, RecordsRoundTripExactly) {
    auto layout = sample();
    layout.description = "A description";
    layout.shavianDisplayName = "\U00010455\U00010468";
    layout.shavianDescription = "\U00010450";
    layout.mobileGeometry = MobileGeometry::imperial;
    const auto value = layout.encode(false);
    EXPECT_EQ(value.at("formatVersion"), 2);
    EXPECT_EQ(value.at("base"), "duvo");
    EXPECT_EQ(value.at("optionIsSetByHand"), true);
    // The date is written in seconds from a point 978'307'200 seconds after the clock's epoch,
    // with the microseconds as a fraction: here 721'692'800.123457.
    EXPECT_DOUBLE_EQ(value.at("updatedAt").get<double>(), 1'700'000'000.123457 - 978'307'200);
    // Equality compares the date as well, so reading has to arrive at the same microsecond. A
    // double near 7.2e8 has steps of about 1.2e-7, fine enough for that.
    EXPECT_EQ(decoded(json::encode(value)), layout);

    // Empty texts are left out and read back empty.
    const auto plain = sample();
    const auto back = decoded(json::encode(plain.encode(false)));
    EXPECT_EQ(back, plain);
    EXPECT_TRUE(back.hasSameContent(plain));
}

TEST(CustomLayout, ExchangeFilesCarryNoDate) {
    const auto layout = sample();
    const auto value = layout.encode(true);
    EXPECT_FALSE(value.contains("updatedAt"));
    // Taken before reading, because decoding an exchange file stamps the layout with the time of
    // reading, and that stamp must not be earlier than this.
    const auto before = CustomLayout::now();
    const auto read = decoded(json::encode(value), true);
    EXPECT_GE(read.updatedAt, before);
    EXPECT_TRUE(read.hasSameContent(layout));
    EXPECT_NE(read, layout);

    // A date an exchange file does hold is ignored.
    auto withDate = layout.encode(false);
    EXPECT_GE(decoded(json::encode(withDate), true).updatedAt, before);
}

TEST(CustomLayout, ReadingRefusesWhatThisVersionCannotRead) {
    // A valid tail with a date, so each refusal that uses it comes from the part in front.
    const std::string rest = R"("displayName": "X", "keys": {}, "updatedAt": 1.5)";
    // The first case is wrong twice, in version 3 and base "nothing", and must report the version,
    // so the version is checked before the template name.
    const struct {
        std::string text;
        std::optional<LayoutMappingError> error;
    } cases[] = {
        {R"({"formatVersion": 3, "base": "nothing", )" + rest + "}", LayoutMappingError::unsupportedFormatVersion(3)},
        {R"({"formatVersion": 2, "base": "qwerty", )" + rest + "}", LayoutMappingError::unknownTemplate("qwerty")},
        {R"({"formatVersion": 2, "base": "igc", "mobileGeometry": "round", )" + rest + "}",
         LayoutMappingError::unknownMobileGeometry("round")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrown<LayoutMappingError>([&] { (void)decoded(c.text); }), c.error) << c.text;
    }

    // Here a key is missing, has the wrong type or cannot be converted, so the error is a
    // DecodingError that carries the path of the key. 1e300 is a proper number, yet no date can
    // hold it. Two cases spell out the tail because they change "updatedAt".
    const struct {
        std::string text;
        json::DecodingError::Kind kind;
        std::string path;
    } structural[] = {
        {R"({"formatVersion": "2", "base": "igc", )" + rest + "}", json::DecodingError::Kind::typeMismatch,
         "formatVersion"},
        {R"({"base": "igc", )" + rest + "}", json::DecodingError::Kind::keyNotFound, "formatVersion"},
        {R"({"formatVersion": 2, "base": "igc", "displayName": "X", "keys": {}})",
         json::DecodingError::Kind::keyNotFound, "updatedAt"},
        {R"({"formatVersion": 2, "base": "igc", "author": 7, )" + rest + "}", json::DecodingError::Kind::typeMismatch,
         "author"},
        {R"({"formatVersion": 2, "base": "igc", "displayName": "X", "keys": {}, "updatedAt": 1e300})",
         json::DecodingError::Kind::dataCorrupted, "updatedAt"},
    };
    for (const auto& c : structural) {
        const auto error = thrown<json::DecodingError>([&] { (void)decoded(c.text); });
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->kind, c.kind) << c.text;
        EXPECT_EQ(json::describe(error->fullPath()), c.path) << c.text;
    }

    // Null optional texts read as empty.
    const auto nulls =
        decoded(R"({"formatVersion": 2, "base": "igc", "author": null, "mobileGeometry": null, )" + rest + "}");
    EXPECT_EQ(nulls.author, "");
    EXPECT_EQ(nulls.mobileGeometry, std::nullopt);
}

TEST(CustomLayout, SameContentIgnoresOnlyTheDate) {
    const auto layout = sample();
    auto later = layout;
    later.updatedAt += std::chrono::seconds(1);
    EXPECT_TRUE(layout.hasSameContent(later));
    EXPECT_NE(layout, later);

    // Each edit runs on a fresh copy and touches one field, so a field dropped from the comparison
    // fails by itself. An edit must really change sample(): clearing the author works because it
    // is "Tester", erasing "w" because that key exists.
    const std::vector<std::function<void(CustomLayout&)>> edits = {
        [](CustomLayout& l) { l.displayName += "!"; },
        [](CustomLayout& l) { l.description = "d"; },
        [](CustomLayout& l) { l.shavianDisplayName = "s"; },
        [](CustomLayout& l) { l.shavianDescription = "s"; },
        [](CustomLayout& l) { l.author.clear(); },
        [](CustomLayout& l) { l.customizable.keys.erase("w"); },
        [](CustomLayout& l) { l.mobileGeometry = MobileGeometry::tenColumn; },
    };
    for (const auto& edit : edits) {
        auto changed = layout;
        edit(changed);
        EXPECT_FALSE(layout.hasSameContent(changed));
    }
}

TEST(CustomLayout, LoadsOnItsShippedTemplateOrRefusesItsCustomisation) {
    const auto logger = std::make_shared<SilentLogger>();
    const auto template_ = KeyboardDefinitionLoader::loadTemplate(Layout::imperial, nullptr, logger);
    CustomLayout layout(template_.laidOut(MobileGeometry::tenColumn));
    EXPECT_FALSE(CustomLayout::loadLayout(layout, nullptr, logger).rows().empty());

    // Giving "w" the face of "q" leaves one tap face on two keys. The assignment itself goes
    // through; the conflict is reported when the layout is loaded on its template.
    layout.customizable.keys["w"] = layout.customizable.keys.at("q");
    const auto error = thrown<LayoutMappingError>([&] { (void)CustomLayout::loadLayout(layout, nullptr, logger); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), LayoutMappingError::Kind::tapFaceOnTwoKeys);
}

}  // namespace
}  // namespace velk
