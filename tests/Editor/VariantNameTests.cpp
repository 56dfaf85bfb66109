/*
 * Checks the wording for a set of keyboard sizes, which is ordered from small to large whatever
 * order it is given in. A label joins the words with "&", a sentence with "and".
 */
#include "Editor/VariantName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using enum KeyboardSize;

TEST(VariantName, WordsSizesSmallestFirstAsALabelAndInASentence) {
    const struct {
        std::vector<KeyboardSize> sizes;
        std::string label;
        std::string inSentence;
    } cases[] = {
        {{compact}, "Phone", "phone"},
        {{midSize}, "Small iPad", "small iPad"},
        {{fullSize}, "Full-size iPad", "full-size iPad"},
        {{midSize, compact}, "Phone & small iPad", "phone and small iPad"},
        {{fullSize, compact}, "Phone & full-size iPad", "phone and full-size iPad"},
        {{fullSize, midSize, compact},
         "Phone & small iPad & full-size iPad",
         "phone and small iPad and full-size iPad"},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        // For midSize then compact the label is "Phone & small iPad": the first word takes a
        // capital, and no sizes give an empty text.
        EXPECT_EQ(VariantName::of(c.sizes), c.label);
        EXPECT_EQ(VariantName::inSentence(c.sizes), c.inSentence);
    }
}

}  // namespace
}  // namespace velk
