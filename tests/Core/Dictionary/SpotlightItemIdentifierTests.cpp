/*
 * Turns a direction and a position into a short text such as "e:42" and back, and refuses text
 * that does not have exactly that form.
 */
#include "Core/Dictionary/SpotlightItemIdentifier.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

TEST(SpotlightItemIdentifier, EncodesTheDirectionAndThePosition) {
    EXPECT_EQ((SpotlightItemIdentifier{DictionaryDirection::englishToShavian, 42}).encoded(), "e:42");
    EXPECT_EQ((SpotlightItemIdentifier{DictionaryDirection::shavianToEnglish, 0}).encoded(), "s:0");
    EXPECT_EQ(SpotlightItemIdentifier::scheme, 1);
    for (const auto direction : DictionaryDirection::allCases) {
        // The position is larger than 32 bits can hold, so both ways must keep the wider number.
        const SpotlightItemIdentifier identifier{direction, 123456789012};
        EXPECT_EQ(SpotlightItemIdentifier::decoded(identifier.encoded()), identifier);
    }
}

TEST(SpotlightItemIdentifier, DecodesOnlyATagAndAPositionThatIsNotNegative) {
    struct Case {
        const char* encoded;
        std::optional<SpotlightItemIdentifier> decoded;
    };
    // A plus sign and leading zeros are accepted, so "e:+7" and "e:007" both give position 7,
    // though encoding that gives "e:7". A second sign, a space or a further colon is refused, and
    // so is a number too large for 64 bits, like the twenty nines.
    const Case cases[] = {
        {"s:7", SpotlightItemIdentifier{DictionaryDirection::shavianToEnglish, 7}},
        {"e:+7", SpotlightItemIdentifier{DictionaryDirection::englishToShavian, 7}},
        {"e:007", SpotlightItemIdentifier{DictionaryDirection::englishToShavian, 7}},
        {"e:", std::nullopt},
        {"x:7", std::nullopt},
        {"es:7", std::nullopt},
        {":7", std::nullopt},
        {"e:-1", std::nullopt},
        {"e:+-1", std::nullopt},
        {"e:+", std::nullopt},
        {"e:7:8", std::nullopt},
        {"e7", std::nullopt},
        {"e: 7", std::nullopt},
        {"e:7 ", std::nullopt},
        {"e:99999999999999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpotlightItemIdentifier::decoded(c.encoded), c.decoded) << c.encoded;
    }
}

}  // namespace
}  // namespace velk
