#include "Core/Appearance/AlternateTextWidth.hpp"

#include "Platform/Text/TextWidth.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

// 𐑐 U+10450, 𐑑 U+10451, 𐑒 U+10452.
const std::string peep = "\U00010450";
const std::string tot = "\U00010451";
const std::string kick = "\U00010452";

TEST(AlternateTextWidth, MeasuresInTheProgramsFont) {
    const double width = AlternateTextWidth::width(peep, 20);
    EXPECT_GT(width, 0);
    // The fonts are registered by the first measurement, so the family is found by name.
    const auto direct = TextWidth::measure(peep, "Tessaline", 20);
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->family, "Tessaline");
    EXPECT_DOUBLE_EQ(width, direct->width);
}

TEST(AlternateTextWidth, LaysOutLetterPartsWithSpacing) {
    const double size = 16;
    const double parts = AlternateTextWidth::width(peep, size) + AlternateTextWidth::width(tot, size) +
                         AlternateTextWidth::width(kick, size);
    EXPECT_NEAR(AlternateTextWidth::layoutWidth(peep + tot + kick, size), parts + 2 * 0.02 * size, 1e-9);
    EXPECT_DOUBLE_EQ(AlternateTextWidth::layoutWidth(peep, size), AlternateTextWidth::width(peep, size));
    // A bracketed annotation keeps the alternate one part, measured as a whole.
    const std::string annotated = peep + "(" + tot + ")";
    EXPECT_DOUBLE_EQ(AlternateTextWidth::layoutWidth(annotated, size), AlternateTextWidth::width(annotated, size));
    EXPECT_EQ(AlternateTextWidth::layoutWidth("", size), 0);
}

}  // namespace
}  // namespace velk
