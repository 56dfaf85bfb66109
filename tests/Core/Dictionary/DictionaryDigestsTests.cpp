/*
 * Checks that a dialect's digest is read from a JSON resource in the bundle, and that failures
 * keep their kind: an absent file or dialect gives a DictionaryError, unusable content a
 * json::DecodingError.
 */
#include "Core/Dictionary/DictionaryDigests.hpp"

#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/DictionaryError.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

using testing::thrown;

TEST(DictionaryDigests, ReadsTheDigestOfADialect) {
    const testing::TemporaryDirectory folder;
    const BundleResourceLoader resources({Bundle(folder.path())});
    auto digest = [&](std::string_view dialect) { return DictionaryDigests::digest(dialect, resources); };

    // This must run before the file is written below. The same loader then has to find it, so the
    // earlier miss must not stick.
    EXPECT_EQ(thrown<DictionaryError>([&] { (void)digest("gb"); }),
              DictionaryError::resourceNotFound("dictionary-digests.json"));

    files::writeAtomically(folder.path() / "Resources" / "dictionary-digests.json", R"({"gb": "0f1e", "us": "a2b3"})");
    EXPECT_EQ(digest("gb"), "0f1e");
    EXPECT_EQ(digest("us"), "a2b3");
    // The dialect in brackets tells a missing dialect from a missing file.
    EXPECT_EQ(thrown<DictionaryError>([&] { (void)digest("au"); }),
              DictionaryError::resourceNotFound("dictionary-digests.json[au]"));

    // In turn: a digest that is not text, a list where an object belongs, and JSON cut short.
    for (const char* broken : {R"({"gb": 1})", R"(["gb"])", "{"}) {
        files::writeAtomically(folder.path() / "Resources" / "dictionary-digests.json", broken);
        EXPECT_TRUE(thrown<json::DecodingError>([&] { (void)digest("gb"); })) << broken;
    }
}

}  // namespace
}  // namespace velk
