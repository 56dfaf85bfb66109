// The editor's ligature rules, palettes and untypable letters.
#include "Core/CustomLayouts/CustomLayoutEditor.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplateFixture.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

// The small family of tests/fixtures/custom/templates: its full-size keys type 𐑐 𐑑 𐑒 𐑓 𐑕 𐑖 𐑗 𐑘 𐑙
// tapped and 𐑚 𐑛 𐑜 𐑝 𐑟 𐑠 𐑡 shifted.
const std::vector<KeyboardSize> fullSize{KeyboardSize::fullSize};
const std::vector<KeyboardSize> touch{KeyboardSize::compact, KeyboardSize::midSize};
const auto everywhere = CustomLayoutEditor::EditScope::allSizes();

// Starts from a copy of the template with nothing saved, so the edits of one test do not reach the
// next.
CustomLayoutEditor freshEditor(const LayoutTemplate& layoutTemplate = testing::fixtureTemplate()) {
    return CustomLayoutEditor::copying(layoutTemplate, std::nullopt);
}

std::set<std::string> typedOnFullSize() {
    return {"𐑐", "𐑑", "𐑒", "𐑓", "𐑕", "𐑖", "𐑗", "𐑘", "𐑙", "𐑚", "𐑛", "𐑜", "𐑝", "𐑟", "𐑠", "𐑡"};
}

// Gives the expected untypable set as the rest of the alphabet, so a test has to name just the
// letters that can be typed.
std::set<std::string> lettersBut(const std::set<std::string>& typed) {
    std::set<std::string> rest;
    for (const auto& letter : CustomLayoutEditor::lettersToType()) {
        if (!typed.contains(letter)) {
            rest.insert(letter);
        }
    }
    return rest;
}

TEST(CustomLayoutEditor, ALigatureRuleAddedAndRemoved) {
    auto editor = freshEditor();
    const auto original = editor.layout().customizable;
    editor.addLigatureRule({"𐑕", "𐑖", "𐑮"});
    editor.addLigatureRule({"𐑐", "𐑑", "𐑮"});
    // The third entry of a rule is the ligature it forms. Both rules name the same one, so they
    // become two pairs under one key, in the order they were added.
    const CustomizableMapping::Ligatures both{{"𐑮", {{"𐑕", "𐑖"}, {"𐑐", "𐑑"}}}};
    EXPECT_EQ(editor.layout().customizable.ligatures, both);
    // The keyboard layout made from the editor must carry the rules as well, not just the editable
    // mapping.
    EXPECT_EQ(editor.keyboardLayout().ligatures(), both);

    editor.removeLigatureRule({"𐑕", "𐑖", "𐑮"});
    const CustomizableMapping::Ligatures one{{"𐑮", {{"𐑐", "𐑑"}}}};
    EXPECT_EQ(editor.layout().customizable.ligatures, one);

    // Removing the last pair of a ligature removes the ligature.
    editor.removeLigatureRule({"𐑐", "𐑑", "𐑮"});
    // The whole mapping is compared, so a ligature left behind with an empty list of pairs would
    // fail.
    EXPECT_EQ(editor.layout().customizable, original);
}

TEST(CustomLayoutEditor, UntypableLettersFollowTheFacesAndTheLigatures) {
    auto editor = freshEditor();
    EXPECT_EQ(editor.untypableLetters(fullSize), lettersBut(typedOnFullSize()));
    EXPECT_EQ(editor.untypableLetters(touch), lettersBut({"𐑐", "𐑑", "𐑒", "𐑕", "𐑖", "𐑚", "𐑛", "𐑜", "𐑟", "𐑠"}));

    // z's letter goes: no other key types it.
    editor.setTapFace(",", "z", CustomLayoutEditor::EditScope::only(fullSize));
    EXPECT_TRUE(editor.untypableLetters(fullSize).contains("𐑘"));

    // A ligature of typed letters is typed; one of a ligature and a letter is typed once that is, in
    // whatever order the rules come.
    editor.addLigatureRule({"𐑐", "𐑑", "𐑮"});
    editor.addLigatureRule({"𐑮", "𐑒", "𐑤"});
    // The sixteen letters, less the one taken from z, plus both ligatures: 𐑐 and 𐑑 form 𐑮, and 𐑮
    // with 𐑒 then forms 𐑤. Neither ligature has a key of its own here.
    auto typed = typedOnFullSize();
    typed.erase("𐑘");
    typed.insert({"𐑮", "𐑤"});
    EXPECT_EQ(editor.untypableLetters(fullSize), lettersBut(typed));
}

TEST(CustomLayoutEditor, ALetterTypedOnlyBehindTheSuppressorJoinsNoLigatureAsItsSecond) {
    auto editor = freshEditor();
    editor.setTapFace("\u205E𐑙", "x", everywhere);
    editor.addLigatureRule({"𐑐", "𐑙", "𐑮"});
    editor.addLigatureRule({"𐑙", "𐑐", "𐑯"});
    // 𐑙 itself still counts as typed. The suppressor in front of it keeps it from joining the
    // letter before, so 𐑐 𐑙 cannot form 𐑮, but a letter typed after it can still join, so 𐑙 𐑐
    // forms 𐑯.
    const auto untypable = editor.untypableLetters(fullSize);
    EXPECT_FALSE(untypable.contains("𐑙"));
    EXPECT_TRUE(untypable.contains("𐑮"));
    EXPECT_FALSE(untypable.contains("𐑯"));
}

TEST(CustomLayoutEditor, AShippedLayoutTypesEveryLetter) {
    const auto layoutTemplate = KeyboardDefinitionLoader::loadTemplate(UserSettings::KeyboardLayout::velkQWERTY,
                                                                       nullptr, std::make_shared<SilentLogger>());
    // The size is pinned because an empty alphabet would also leave nothing untypable, and the
    // next line would then prove nothing.
    EXPECT_EQ(CustomLayoutEditor::lettersToType().size(), 48U);
    EXPECT_TRUE(freshEditor(layoutTemplate).untypableLetters(fullSize).empty());
}

TEST(CustomLayoutEditor, ThePaletteOffersTheTemplatesOtherFacesOnce) {
    auto layoutTemplate = testing::fixtureTemplate();
    // A reference into the template, so the four faces below are in place before the editor copies
    // it. They cover the cases: a letter behind the suppressor, a comma on two keys, and a mark
    // that the palette already offers.
    auto& keys = layoutTemplate.mapping.customizable.keys;
    keys["z"] = "\u205E𐑘";
    keys["Z"] = ",";
    keys["x"] = ",";
    keys["X"] = "\u00B7";
    const auto palette = freshEditor(layoutTemplate).palette();

    // The 48 letters run from U+10450 to U+1047F, which the first and last entry confirm.
    EXPECT_EQ(palette.letters.size(), 48U);
    EXPECT_EQ(palette.letters.front(), "𐑐");
    EXPECT_EQ(palette.letters.back(), "\U0001047F");
    // Six letters, each followed by the variation selector U+FE00, and then the two marks.
    EXPECT_EQ(palette.variantsAndMarks,
              (std::vector<std::string>{"\U0001047A\uFE00", "\U0001047B\uFE00", "\U00010452\uFE00", "\U0001045C\uFE00",
                                        "\U00010462\uFE00", "\U00010464\uFE00", ".", "\u00B7"}));
    // The letters and the namer dot are in the lists above; "," shows on two faces.
    EXPECT_EQ(palette.templateFaces, (std::vector<std::string>{"\u205E𐑘", ","}));
    // The glyphs offered for ligature rules leave out the face with the suppressor and keep the
    // comma and the full list of letters.
    EXPECT_EQ(palette.ligatureGlyphs().templateFaces, std::vector<std::string>{","});
    EXPECT_EQ(palette.ligatureGlyphs().letters, palette.letters);
}

TEST(CustomLayoutEditor, TheOptionPaletteListsTheTemplatesFullSizeOptionFacesOnce) {
    auto layoutTemplate = testing::fixtureTemplate();
    // p is on both q and e, and ¤ on both Q and W, so each must come out once. The entry under the
    // key p must appear in neither list.
    layoutTemplate.mapping.customizable.option = {
        {"q", "p"}, {"w", "t"}, {"e", "p"}, {"d", "ʧ"}, {"Q", "¤"}, {"W", "¤"}, {"p", "unplaced"},
    };
    const auto editor = freshEditor(layoutTemplate);
    // The argument chooses the shift state: false lists the faces under the lower-case keys, true
    // those under the capitals.
    EXPECT_EQ(editor.optionPalette(false), (std::vector<std::string>{"p", "t", "ʧ"}));
    EXPECT_EQ(editor.optionPalette(true), std::vector<std::string>{"¤"});
}

}  // namespace
}  // namespace velk
