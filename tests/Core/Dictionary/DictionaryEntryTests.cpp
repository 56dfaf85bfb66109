/*
 * Checks the JSON form of a dictionary entry in both directions. Decoding reads a headword with
 * its forms and senses, tolerates absent optional fields and refuses an entry that lacks a
 * required one, with an error kind that tells the cause. Encoding writes only the fields that are
 * present, so its output decodes back to the same content.
 */
#include "Core/Dictionary/DictionaryEntry.hpp"

#include "Platform/Foundation/Json.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Kind = json::DecodingError::Kind;

// Gives the kind of the decoding error, or nullopt when the text decodes, so one comparison covers
// both outcomes.
std::optional<Kind> failure(const std::string& text) {
    const auto error = testing::thrown<json::DecodingError>([&] { (void)DictionaryEntry::decode(text); });
    if (!error) return std::nullopt;
    return error->kind;
}

TEST(DictionaryEntry, DecodesFormsAndSensesWithTheirOptionalFields) {
    // The keys stand in no fixed order, and the unknown ones ("source", "extra", "rank") must be
    // ignored.
    const DictionaryEntry entry = DictionaryEntry::decode(R"({
        "senses": [{"pos": "verb", "definitions": ["look at and understand written words"], "source": "wn"},
                   {"pos": "noun", "definitions": []}],
        "forms": [
            {"kind": "lemma", "shavian": "𐑮𐑰𐑛", "ipa": "ɹiːd", "variants": ["·𐑮𐑰𐑛"], "extra": 1},
            {"kind": "derived", "shavian": "𐑮𐑧𐑛", "label": "past", "ipa": null},
            {"kind": "derived", "shavian": "𐑮𐑰𐑛𐑟", "variants": []}
        ],
        "headword": "read",
        "rank": 3
    })");
    EXPECT_EQ(entry.headword, "read");
    // The size is asserted before the elements are indexed, so a short list ends the test instead
    // of being read out of range.
    ASSERT_EQ(entry.forms.size(), 3U);
    EXPECT_EQ(entry.forms[0].kind, Form::Kind::lemma);
    EXPECT_EQ(entry.forms[0].shavian, "𐑮𐑰𐑛");
    EXPECT_EQ(entry.forms[0].ipa, "ɹiːd");
    EXPECT_EQ(entry.forms[0].label, std::nullopt);
    EXPECT_EQ(entry.forms[0].variants, std::vector<std::string>{"·𐑮𐑰𐑛"});
    EXPECT_EQ(entry.forms[1].kind, Form::Kind::derived);
    EXPECT_EQ(entry.forms[1].ipa, std::nullopt);  // null reads as absent
    EXPECT_EQ(entry.forms[1].label, "past");
    EXPECT_EQ(entry.forms[1].variants, std::nullopt);
    EXPECT_EQ(entry.forms[2].variants, std::vector<std::string>{});  // empty, not absent
    ASSERT_EQ(entry.senses.size(), 2U);
    EXPECT_EQ(entry.senses[0].pos, "verb");
    EXPECT_EQ(entry.senses[0].definitions, std::vector<std::string>{"look at and understand written words"});
    EXPECT_EQ(entry.senses[1].definitions, std::vector<std::string>{});

    const DictionaryEntry bare = DictionaryEntry::decode(R"({"headword": "the", "forms": [], "senses": []})");
    EXPECT_EQ(bare.headword, "the");
    EXPECT_TRUE(bare.forms.empty());
    EXPECT_TRUE(bare.senses.empty());
}

TEST(DictionaryEntry, RefusesAnEntryMissingWhatItNeeds) {
    // A valid form. It is decoded below in the same wrapper as the broken ones, which shows that
    // their failures come from the form and not from the entry around it.
    const std::string form = R"({"kind": "lemma", "shavian": "𐑮𐑰𐑛"})";
    auto entryWithForm = [](const std::string& form) {
        return R"({"headword": "read", "forms": [)" + form + R"(], "senses": []})";
    };
    // The kinds separate the causes: a required key that is absent gives keyNotFound, one set to
    // null valueNotFound, and a value of the wrong type typeMismatch. An unknown form kind,
    // "Lemma" with a capital included, gives dataCorrupted, as does text that is not complete
    // JSON. Optional fields may be absent, but when present they are still checked, as the number
    // given for "label" shows.
    const std::vector<std::pair<std::string, Kind>> cases = {
        {R"({"headword": "read", "forms": []})", Kind::keyNotFound},
        {R"({"headword": 3, "forms": [], "senses": []})", Kind::typeMismatch},
        {R"({"headword": null, "forms": [], "senses": []})", Kind::valueNotFound},
        {R"(["read"])", Kind::typeMismatch},
        {R"({"headword": "read", "forms": {}, "senses": []})", Kind::typeMismatch},
        {R"({"headword": "read", "forms": [], "senses": [{"pos": "verb"}]})", Kind::keyNotFound},
        {R"({"headword": "read", "forms": [], "senses": [{"definitions": []}]})", Kind::keyNotFound},
        {entryWithForm(R"({"kind": "Lemma", "shavian": "𐑮𐑰𐑛"})"), Kind::dataCorrupted},
        {entryWithForm(R"({"kind": "stem", "shavian": "𐑮𐑰𐑛"})"), Kind::dataCorrupted},
        {entryWithForm(R"({"kind": "lemma"})"), Kind::keyNotFound},
        {entryWithForm(R"({"kind": "lemma", "shavian": "𐑮𐑰𐑛", "label": 2})"), Kind::typeMismatch},
        {entryWithForm(R"({"kind": "lemma", "shavian": "𐑮𐑰𐑛", "variants": "𐑮𐑧𐑛"})"), Kind::typeMismatch},
        {"{", Kind::dataCorrupted},
    };
    EXPECT_EQ(failure(entryWithForm(form)), std::nullopt);
    for (const auto& [text, kind] : cases) {
        EXPECT_EQ(failure(text), kind) << text;
    }
}

TEST(DictionaryEntry, EncodesOnlyThePresentFieldsAndDecodesBack) {
    // The three nullopt values are ipa, label and variants. They must be left out of the JSON
    // altogether, not written as null.
    const Form plain{Form::Kind::derived, "𐑮𐑰𐑛𐑟", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(plain.encode(), json::parse(R"({"kind": "derived", "shavian": "𐑮𐑰𐑛𐑟"})"));

    // The values are positional: kind, shavian, ipa, label, variants. Here "verb" in the form is
    // its label, while "verb" in the sense is its part of speech.
    const DictionaryEntry entry{"read",
                                {{Form::Kind::lemma, "𐑮𐑰𐑛", "ɹiːd", "verb", std::vector<std::string>{"·𐑮𐑰𐑛"}}, plain},
                                {{"verb", {"interpret", "study"}}}};
    const json::Value encoded = entry.encode();
    EXPECT_EQ(encoded, json::parse(R"({"headword": "read", "forms": [
        {"kind": "lemma", "shavian": "𐑮𐑰𐑛", "ipa": "ɹiːd", "label": "verb", "variants": ["·𐑮𐑰𐑛"]},
        {"kind": "derived", "shavian": "𐑮𐑰𐑛𐑟"}], "senses": [{"pos": "verb", "definitions": ["interpret", "study"]}]})"));
    // The round trip goes through text and compares the JSON values, so a field lost in either
    // direction shows up as a difference.
    EXPECT_EQ(DictionaryEntry::decode(json::encode(encoded)).encode(), encoded);
    EXPECT_EQ(formKind("derived"), Form::Kind::derived);
    // Form kinds match by exact case; an unknown name gives nullopt here, where decoding an entry
    // throws.
    EXPECT_EQ(formKind("Derived"), std::nullopt);
}

}  // namespace
}  // namespace velk
