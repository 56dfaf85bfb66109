/*
 * Measures short strings in a font registered once for the whole suite, then checks the family
 * used, the width and the way widths scale. The expected widths are bounds in ems, or ratios and
 * sums of other measurements, so no exact advance of the font is written down. Registration runs
 * before the first test, since the measurements ask for the family by name.
 */
#include "Platform/Text/TextWidth.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Text/FontRegistration.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace velk {
namespace {

// 𐑐 U+10450, 𐑑 U+10451.
const std::string peep = "\U00010450";
const std::string tot = "\U00010451";

std::filesystem::path tessaline() {
    const auto file = Bundle::core().url("Tessaline-VF", "otf", "Fonts");
    if (!file) throw std::runtime_error("the build has not made the Tessaline font");
    return *file;
}

class TextWidthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { (void)FontRegistration::registerForProcess(tessaline()); }
};

TEST_F(TextWidthTest, MeasuresInTheRegisteredFont) {
    const std::optional<TextWidth::Measurement> measured = TextWidth::measure(peep, "Tessaline", 20);
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->family, "Tessaline");
    EXPECT_FALSE(measured->postScriptName.empty());
    // A letter's advance is a fraction of an em, and not rounded to whole pixels.
    EXPECT_GT(measured->width, 0.2 * 20);
    EXPECT_LT(measured->width, 1.5 * 20);
    const double at13 = TextWidth::measure(peep, "Tessaline", 13)->width;
    // Going from 20 points to 13 scales the width by 13 / 20; widths rounded to whole pixels would
    // miss the tolerance of 1e-9.
    EXPECT_NEAR(at13, measured->width * 13 / 20, 1e-9);
}

TEST_F(TextWidthTest, ScalesWithThePointSizeAndAddsUpAlongTheLine) {
    const double at10 = TextWidth::measure(peep + tot, "Tessaline", 10)->width;
    EXPECT_GT(at10, 0);
    EXPECT_NEAR(TextWidth::measure(peep + tot, "Tessaline", 25)->width, at10 * 2.5, 1e-9);
    const double apart =
        TextWidth::measure(peep, "Tessaline", 10)->width + TextWidth::measure(tot, "Tessaline", 10)->width;
    EXPECT_NEAR(at10, apart, 1e-9);  // no kerning between these letters
    EXPECT_EQ(TextWidth::measure("", "Tessaline", 10)->width, 0);
}

TEST_F(TextWidthTest, AMissingFamilyIsMeasuredInTheFontThatStandsIn) {
    const std::optional<TextWidth::Measurement> measured = TextWidth::measure("abc", "No Such Family Anywhere", 12);
    ASSERT_TRUE(measured);
    // The family reported is that of the font really used, so a caller can notice a substitution
    // by comparing it with the name asked for.
    EXPECT_NE(measured->family, "No Such Family Anywhere");
    EXPECT_GT(measured->width, 0);
}

}  // namespace
}  // namespace velk
