/*
 * Checks a key mapping from JSON to lookup: reading and writing, finding the face for a token at a
 * keyboard size, deriving option faces, editing and validation. The overrides are searched in
 * order before the base maps, which serve the sizes and tokens no override names. Tokens are
 * case-sensitive: "q" is the plain key and "Q" its shifted form. The flag on decode() and encode()
 * picks the custom-layout spelling, in which a space face is an empty string.
 */
#include "Core/Definitions/CustomizableMapping.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Platform/Foundation/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using E = LayoutMappingError;
using FaceMap = CustomizableMapping::FaceMap;
using enum KeyboardSize;

// In the cases below, ado and roar are the pair whose ligature is are, and the suppressor is a
// mark placed in front of a letter in a tap face.
const std::string peep = "\U00010450", tot = "\U00010451", kick = "\U00010452", bib = "\U0001045A", so = "\U00010455",
                  ado = "\U00010469", roar = "\U0001046E", are = "\U0001047C", suppressor = "\u205E";

CustomizableMapping decode(const json::Value& object, bool customLayoutFile = false) {
    return CustomizableMapping::decode(json::Decoder(object), customLayoutFile);
}

// One pair, as JSON spells it: an initializer list of two texts would read as an object member.
const json::Value pairs = json::Value::array({json::Value::array({ado, roar})});

// encode() adds members to an object it is given, so an object has to exist before the call.
json::Value encode(const CustomizableMapping& mapping, bool customLayoutFile = false) {
    json::Value object = json::Value::object();
    mapping.encode(object, customLayoutFile);
    return object;
}

// Returns a value, so it cannot use a fatal assertion; a missing fixture is recorded as a failure
// and an empty geometry lets the caller run on.
LayoutGeometry sampleGeometry() {
    const auto text =
        files::readFile(std::filesystem::path(VELK_TEST_FIXTURES) / "formats/sample-geometry.json", 1 << 20);
    if (!text) {
        ADD_FAILURE() << "the sample geometry is missing";
        return {};
    }
    const json::Value value = json::parse(*text, {.allowComments = true});
    return LayoutGeometry::decode(json::Decoder(value));
}

TEST(CustomizableMapping, CustomLayoutFilesHoldSpaceKeysAsEmptyFaces) {
    const json::Value file = {
        {"keys", {{"q", ""}, {"w", tot}}},
        {"slide", {{"w", kick}}},
        {"overrides", {{{"sizes", {"compact"}}, {"keys", {{"q", ""}}}}}},
    };
    // A built-in file may not bind a key to nothing.
    EXPECT_THROW((void)decode(file), LayoutMappingError);

    // With the flag, the empty face of "q" becomes " " in the base map and in the override alike,
    // so lookups see the same value for both file forms.
    const CustomizableMapping mapping = decode(file, true);
    EXPECT_EQ(mapping.keys, (FaceMap{{"q", " "}, {"w", tot}}));
    EXPECT_EQ(mapping.overrides.at(0).keys, (FaceMap{{"q", " "}}));
    EXPECT_EQ(mapping.face("q", compact), " ");

    EXPECT_EQ(encode(mapping, true), file);
    // Without the flag the space is written as it is, and the built-in form reads it back to an
    // equal mapping.
    const json::Value spaces = encode(mapping);
    EXPECT_EQ(spaces["keys"]["q"], " ");
    EXPECT_EQ(spaces["overrides"][0]["keys"]["q"], " ");
    EXPECT_EQ(decode(spaces), mapping);
}

// Empty slide, option and override collections are left out, but "keys" is written even when
// empty. Ligatures are optional instead, so an empty set differs from none and must survive the
// round trip.
TEST(CustomizableMapping, EncodesOnlyWhatItHolds) {
    struct Case {
        std::string name;
        CustomizableMapping mapping;
        json::Value expected;
    };
    const std::vector<Case> cases = {
        {"keys only, even when empty", {}, {{"keys", json::Value::object()}}},
        {"an override without faces writes its sizes",
         {.keys = {{"q", peep}}, .overrides = {{.sizes = {midSize, compact}}}},
         {{"keys", {{"q", peep}}}, {"overrides", {{{"sizes", {"mid-size", "compact"}}}}}}},
        {"every key",
         {.keys = {{"q", suppressor + peep}},
          .slide = {{"q", bib}},
          .option = {{"Q", "pp"}},
          .overrides = {{.sizes = {fullSize}, .keys = {{"Q", bib}}, .slide = {{"q", kick}}}},
          .ligatures = CustomizableMapping::Ligatures{{are, {{ado, roar}}}}},
         {{"keys", {{"q", suppressor + peep}}},
          {"slide", {{"q", bib}}},
          {"option", {{"Q", "pp"}}},
          {"overrides", {{{"sizes", {"full-size"}}, {"keys", {{"Q", bib}}}, {"slide", {{"q", kick}}}}}},
          {"ligatures", {{are, pairs}}}}},
        {"empty ligatures are still ligatures",
         {.ligatures = CustomizableMapping::Ligatures{}},
         {{"keys", json::Value::object()}, {"ligatures", json::Value::object()}}},
    };
    for (const auto& [name, mapping, expected] : cases) {
        const json::Value encoded = encode(mapping);
        EXPECT_EQ(encoded, expected) << name << ": " << json::encode(encoded);
        EXPECT_EQ(decode(encoded), mapping) << name;
    }
}

TEST(CustomizableMapping, TheFirstOverrideNamingSizeAndTokenSuppliesTheFace) {
    // Tap and slide faces are searched separately. "q" at compact takes kick from the first
    // override but roar from the second; "q" at mid-size matches only the second and gives so; at
    // full size no override applies, leaving peep and bib. A token that no map holds, such as "e",
    // gives no face.
    const CustomizableMapping mapping = {
        .keys = {{"q", peep}, {"w", tot}},
        .slide = {{"q", bib}},
        .overrides = {{.sizes = {compact}, .keys = {{"q", kick}}},
                      {.sizes = {compact, midSize}, .keys = {{"q", so}, {"w", ado}}, .slide = {{"q", roar}}}},
    };
    struct Case {
        std::string token;
        KeyboardSize size;
        std::optional<std::string> face;
        std::optional<std::string> slide;
    };
    const std::vector<Case> cases = {
        {"q", compact, kick, roar},  // the first override has no slide for "q": the second's applies
        {"w", compact, ado, std::nullopt},  {"q", midSize, so, roar},
        {"w", midSize, ado, std::nullopt},  {"q", fullSize, peep, bib},
        {"w", fullSize, tot, std::nullopt}, {"e", compact, std::nullopt, std::nullopt},
    };
    for (const auto& [token, size, face, slide] : cases) {
        EXPECT_EQ(mapping.face(token, size), face) << token << " at " << rawValue(size);
        EXPECT_EQ(mapping.slideFace(token, size), slide) << token << " at " << rawValue(size);
    }
}

TEST(CustomizableMapping, DerivesOptionFacesFromTheSoundsOfTheFullSizeLetters) {
    // The sample geometry places ` 1 2 q w e a s z x / at full size, and only q w e a s z x below it.
    const CustomizableMapping mapping = {
        .keys = {{"q", peep}, {"Q", bib}, {"w", suppressor + tot}, {"e", "x"}, {"s", "s"}, {"z", kick}},
        .overrides = {{.sizes = {fullSize}, .keys = {{"s", so}}}, {.sizes = {compact}, .keys = {{"z", "z"}}}},
    };
    const FaceMap explicitFaces = {
        {"q", "explicit"},              // a letter's sound wins over an explicit face
        {"e", "€"},                     // no sound: the explicit face stays
        {"E", "£"},                     // no tap face: the explicit face stays
        {"1", "¡"},        {"p", "π"},  // not placed at full size
    };
    const FaceMap expected = {
        {"q", "p"},      {"Q", "b"}, {"w", "t"},  // the suppressor is not part of the letter
        {"W", "\u0288"},                          // no shift face: the neighbouring sound of the base key's letter
        {"e", "€"},      {"E", "£"}, {"s", "s"},  // the full-size override's letter
        {"S", "\u0282"}, {"z", "k"}, {"Z", "x"}, {"1", "¡"}, {"p", "π"},
    };
    // Traced: "Q" has its own shift face and gives "b"; "W" has none and goes by tot under "w",
    // giving the neighbour of "t". For "s" the full-size override puts so in place of the plain
    // "s", while the compact override of "z" is ignored, so kick gives "k" and "x". Tokens without
    // a sound keep what explicitFaces holds.
    EXPECT_EQ(mapping.automaticOptionFaces(sampleGeometry(), explicitFaces), expected);

    struct Case {
        std::string token;
        std::optional<std::string> face;
    };
    // Asking for one token takes no geometry. "a" has neither a tap face nor an explicit face and
    // yields nothing, and "P" does not borrow the explicit face of "p".
    const std::vector<Case> single = {
        {"q", "p"}, {"W", "\u0288"}, {"e", "€"}, {"a", std::nullopt}, {"A", std::nullopt}, {"P", std::nullopt},
    };
    for (const auto& [token, face] : single) {
        EXPECT_EQ(mapping.automaticOptionFace(token, explicitFaces), face) << token;
    }
}

TEST(CustomizableMapping, SetFaceWritesTheOverrideOfExactlyThoseSizes) {
    CustomizableMapping mapping = {
        .keys = {{"q", peep}},
        .overrides = {{.sizes = {compact, midSize}, .keys = {{"q", kick}}, .slide = {{"q", bib}}}},
    };
    // An override with exactly these sizes exists, so "w" joins it; the next call replaces kick
    // under "q" and leaves the slide face alone.
    mapping.setFace(tot, "w", {compact, midSize});
    mapping.setFace(so, "q", {compact, midSize});
    mapping.setFace(ado, "q", {midSize, compact});  // another order is another override

    const std::vector<CustomizableMapping::Override> expected = {
        {.sizes = {compact, midSize}, .keys = {{"q", so}, {"w", tot}}, .slide = {{"q", bib}}},
        {.sizes = {midSize, compact}, .keys = {{"q", ado}}},
    };
    EXPECT_EQ(mapping.overrides, expected);
    // Setting a face for given sizes leaves the base map untouched.
    EXPECT_EQ(mapping.keys, (FaceMap{{"q", peep}}));
}

TEST(CustomizableMapping, ValidateRefusesEditsAsDecodingWould) {
    // Starts from a mapping that passes, so an error below comes from the edit. It must hold
    // ligatures, as several edits reach through that optional.
    const CustomizableMapping valid = decode({
        {"keys", {{"q", peep}, {"Q", bib}}},
        {"option", {{"q", "pp"}}},
        {"ligatures", {{are, pairs}}},
    });
    EXPECT_NO_THROW(valid.validate());

    struct Case {
        std::string name;
        std::function<void(CustomizableMapping&)> edit;
        std::optional<E> expected;
    };
    // No expected error means the edit must pass. A suppressor alone is a legal tap face, but
    // after a letter it is refused. The pair case fails because ado and roar already form are. The
    // last case breaks two things, an empty face and the two-character ligature "kk", and the
    // ligature must be reported, which fixes the order of the checks.
    const std::vector<Case> cases = {
        {"a face of one letter", [](auto& m) { m.setFace(tot, "w", {compact}); }, std::nullopt},
        {"a lone suppressor", [](auto& m) { m.keys["w"] = suppressor; }, std::nullopt},
        {"a face of two letters", [](auto& m) { m.setFace(tot + kick, "w", {compact}); },
         E::notOneKeyBinding(tot + kick)},
        {"an empty tap face", [](auto& m) { m.keys["q"] = ""; }, E::notOneKeyBinding("")},
        {"a trailing suppressor", [](auto& m) { m.keys["q"] = peep + suppressor; },
         E::notOneKeyBinding(peep + suppressor)},
        {"a named key", [](auto& m) { m.keys["space"] = " "; }, E::notABindableKey("space")},
        {"a slide face on a shifted token", [](auto& m) { m.slide["Q"] = bib; }, E::notABindableKey("Q")},
        {"an empty option face", [](auto& m) { m.option["w"] = ""; }, E::emptyOptionFace("w")},
        {"a suppressor in an option face", [](auto& m) { m.option["q"] = "p" + suppressor; },
         E::ligatureSuppressorInOptionFace("p" + suppressor)},
        {"an override without sizes", [](auto& m) { m.overrides.push_back({}); }, E::overrideNamesNoSizes()},
        {"an override's slide face on a shifted token",
         [](auto& m) {
             m.overrides.push_back({.sizes = {compact}, .slide = {{"Q", bib}}});
         },
         E::notABindableKey("Q")},
        {"a ligature entry of one letter", [](auto& m) { m.ligatures->at(are).push_back({ado}); }, E::notAPair({ado})},
        {"a pair forming two ligatures",
         [](auto& m) {
             m.ligatures->emplace(kick, std::vector<std::vector<std::string>>{{ado, roar}});
         },
         E::pairFormsTwice({ado, roar})},
        {"ligatures before faces",
         [](auto& m) {
             m.keys["q"] = "";
             m.ligatures->emplace("kk", std::vector<std::vector<std::string>>{});
         },
         E::notOneCharacter("kk")},
    };
    for (const auto& [name, edit, expected] : cases) {
        CustomizableMapping edited = valid;
        edit(edited);
        try {
            edited.validate();
            // Reached only when validate() did not throw, so it fails for a case that expected an
            // error.
            EXPECT_EQ(expected, std::nullopt) << name << ": passed";
        } catch (const LayoutMappingError& error) {
            EXPECT_EQ(std::optional(error), expected) << name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace velk
