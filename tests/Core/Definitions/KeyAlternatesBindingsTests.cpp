/*
 * Checks the table from a key's face to its list of alternates: decoding, lookup, filtering by
 * faces and writing back. Lookups drop one leading suppressor from the face, so the table need not
 * list suppressed faces. Decoding refuses a list or an alternate that is empty.
 */
#include "Core/Definitions/KeyAlternatesBindings.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

using Kind = json::DecodingError::Kind;
using Alternates = KeyAlternatesBindings::Alternates;

const std::string peep = "\U00010450", tot = "\U00010451", bib = "\U0001045A", suppressor = "\u205E";

TEST(KeyAlternatesBindings, FindsAlternatesUnderTheFaceWithoutItsSuppressor) {
    const json::Value value = {{peep, json::Value::array({peep, bib})}, {tot, json::Value::array({tot + "\u02D0"})}};
    const KeyAlternatesBindings alternates = KeyAlternatesBindings::decode(json::Decoder(value));

    EXPECT_EQ(alternates.alternates(peep), (Alternates{peep, bib}));
    EXPECT_EQ(alternates.alternates(suppressor + peep), (Alternates{peep, bib}));
    EXPECT_EQ(alternates.alternates(suppressor + suppressor + peep), std::nullopt);  // one mark only
    EXPECT_EQ(alternates.alternates(bib), std::nullopt);
    // The result is keyed by the face as passed, suppressor included, though the table holds plain
    // peep. bib has no entry and is left out.
    EXPECT_EQ(alternates.bindings({suppressor + peep, bib, tot}),
              (std::map<std::string, Alternates>{{suppressor + peep, {peep, bib}}, {tot, {tot + "\u02D0"}}}));
    EXPECT_EQ(alternates.allKeyFaces(), (std::set<std::string>{peep, tot}));
    EXPECT_EQ(alternates.encode(), value);
}

TEST(KeyAlternatesBindings, RefusesEmptyListsAndAlternates) {
    struct Case {
        std::string name;
        json::Value value;
        Kind kind;
        std::string description;  // empty for the decoder's own faults
    };
    // The first two values have the right JSON types and are refused for their content, with a
    // message naming the key. The last two have a wrong type and fail as typeMismatch.
    const std::vector<Case> cases = {
        {"an empty list",
         {{"a", json::Value::array()}},
         Kind::dataCorrupted,
         "Key a binds an empty alternates list; omit the entry instead"},
        {"an empty alternate",
         {{"a", json::Value::array({"b", ""})}},
         Kind::dataCorrupted,
         "Key a binds an empty alternate"},
        {"not a list", {{"a", "b"}}, Kind::typeMismatch, ""},
        {"not a text", {{"a", json::Value::array({1})}}, Kind::typeMismatch, ""},
    };
    for (const auto& [name, value, kind, description] : cases) {
        try {
            (void)KeyAlternatesBindings::decode(json::Decoder(value));
            // Decoding must throw, so getting here is a failure.
            ADD_FAILURE() << name << ": decoded";
        } catch (const json::DecodingError& error) {
            EXPECT_EQ(error.kind, kind) << name;
            // For the decoder's own faults only the kind is compared, not the wording.
            if (!description.empty()) {
                EXPECT_EQ(error.debugDescription, description) << name;
            }
        }
    }
}

}  // namespace
}  // namespace velk
