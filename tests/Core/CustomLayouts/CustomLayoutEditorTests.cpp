/*
 * Drives CustomLayoutEditor through single edits, whole editing sessions and queries, and checks
 * the state it is left in. Most tests start from an editor copied from a small fixture template,
 * apply edits by key token and set of sizes, then read the faces back or compare whole editors. An
 * edit either takes effect or throws LayoutMappingError and leaves the editor as it was, so a copy
 * taken beforehand serves as the yardstick. The session tests follow three things that move
 * separately: the layout being edited, the state last saved and the name it is stored under. They
 * need a library folder, and a save has to come before a saved state can be expected.
 */
#include "Core/CustomLayouts/CustomLayoutEditor.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutResolver.hpp"
#include "Core/Layouts/LayoutTemplateFixture.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

// The small family of tests/fixtures/custom/templates, on its own arrangement: the touch variant places
// q w e / a s and keeps d and z for the other arrangements; the full-size variant places q w e r / a s d
// / z x. Its tap faces are 𐑐 𐑑 𐑒 𐑓 / 𐑕 𐑖 𐑗 / 𐑘 𐑙.
const std::vector<KeyboardSize> touch{KeyboardSize::compact, KeyboardSize::midSize};
// These constants are initialised from top to bottom, so the size lists must stay above the scopes
// built from them. A list stands for one variant: compact and midSize are edited, read and
// reported in errors together.
const std::vector<KeyboardSize> fullSize{KeyboardSize::fullSize};
const auto onTouch = CustomLayoutEditor::EditScope::only(touch);
const auto onFullSize = CustomLayoutEditor::EditScope::only(fullSize);
const auto everywhere = CustomLayoutEditor::EditScope::allSizes();

using EditedFace = CustomLayoutEditor::EditedFace;

// The nullopt says that the copy replaces no stored layout. The fixture is built anew for a call
// without an argument, so edits in one test cannot reach another.
CustomLayoutEditor freshEditor(const LayoutTemplate& layoutTemplate = testing::fixtureTemplate()) {
    return CustomLayoutEditor::copying(layoutTemplate, std::nullopt);
}

// Gives the mapping error that the edit threw, or nullopt when it threw none, so a test can check
// the refusal and its details in one value.
std::optional<LayoutMappingError> refusal(const std::function<void()>& edit) {
    return testing::thrown<LayoutMappingError>(edit);
}

// Flattens two levels of optional: a key the variant does not place and a placed key without a
// face both come back as nullopt. Tests that must tell these apart call the editor directly.
std::optional<std::string> tap(const CustomLayoutEditor& editor, const std::string& token,
                               const std::vector<KeyboardSize>& on) {
    const auto face = editor.tapFace(token, on);
    return face ? face->face : std::nullopt;
}

// Compares whole errors, including the token, text or sizes they carry, not just their kind. A
// refusal for the wrong variant therefore fails too.
TEST(CustomLayoutEditor, EachRefusedEditThrowsItsError) {
    const struct {
        const char* name;
        std::function<void(CustomLayoutEditor&)> edit;
        LayoutMappingError error;
    } cases[] = {
        {"a tap face on a variant that does not place the key",
         [](auto& editor) { editor.setTapFace("𐑐", "r", onTouch); }, LayoutMappingError::tokenNotPlaced("r", touch)},
        {"a tap face on a key no variant places", [](auto& editor) { editor.setTapFace("𐑐", "p", everywhere); },
         LayoutMappingError::tokenNotPlaced("p",
                                            {KeyboardSize::compact, KeyboardSize::midSize, KeyboardSize::fullSize})},
        {"a shift face on a variant that does not place the key",
         [](auto& editor) { editor.setShiftFace("!", "x", onTouch); }, LayoutMappingError::tokenNotPlaced("x", touch)},
        {"removing a placed key's tap face", [](auto& editor) { editor.removeTapFace("q", everywhere); },
         LayoutMappingError::doesNotLayOut(LayoutResolver::ResolutionError::unmappedToken("q"))},
        {"removing the tap face of a key the variant does not place",
         [](auto& editor) { editor.removeTapFace("r", onTouch); }, LayoutMappingError::tokenNotPlaced("r", touch)},
        {"a face of two letters", [](auto& editor) { editor.setTapFace("𐑐𐑑", "q", everywhere); },
         LayoutMappingError::notOneKeyBinding("𐑐𐑑")},
        {"an empty option face", [](auto& editor) { editor.setOptionFace("", "q", false); },
         LayoutMappingError::emptyOptionFace("q")},
        {"an option face with the ligature suppressor",
         [](auto& editor) { editor.setOptionFace("\u205Ep", "q", true); },
         LayoutMappingError::ligatureSuppressorInOptionFace("\u205Ep")},
        {"a punctuation tap face on two keys that type letters",
         [](auto& editor) {
             // The first comma is accepted, as no other key shows one yet. The second would put it
             // on both q and w, which still type letters when shifted. The edit covers all sizes,
             // but the error names the touch sizes.
             editor.setTapFace(",", "q", everywhere);
             editor.setTapFace(",", "w", everywhere);
         },
         LayoutMappingError::tapFaceOnTwoKeys(",", touch)},
        {"a ligature rule whose pair forms two ligatures",
         [](auto& editor) {
             // The pair decides, not the result: once 𐑕 𐑖 forms a ligature, a second rule for the
             // same pair in the same order is refused.
             editor.addLigatureRule({"𐑕", "𐑖", "𐑮"});
             editor.addLigatureRule({"𐑕", "𐑖", "𐑮"});
         },
         LayoutMappingError::pairFormsTwice({"𐑕", "𐑖"})},
        {"a ligature rule of two-letter texts",
         [](auto& editor) {
             // Both parts of a pair must be one character. Here the first part is two, and the
             // error quotes that part alone.
             editor.addLigatureRule({"𐑕𐑖", "𐑗", "𐑮"});
         },
         LayoutMappingError::notOneCharacter("𐑕𐑖")},
        {"removing a rule the layout does not hold",
         [](auto& editor) {
             editor.removeLigatureRule({"𐑕", "𐑖", "𐑮"});
         },
         LayoutMappingError::noLigatureRule({"𐑕", "𐑖", "𐑮"})},
        {"removing a rule stored the other way round",
         [](auto& editor) {
             // Pairs are ordered. The rule stored as 𐑕 then 𐑖 is not found when asked for as 𐑖
             // then 𐑕, although the ligature is the same.
             editor.addLigatureRule({"𐑕", "𐑖", "𐑮"});
             editor.removeLigatureRule({"𐑖", "𐑕", "𐑮"});
         },
         LayoutMappingError::noLigatureRule({"𐑖", "𐑕", "𐑮"})},
    };
    // The lambda below captures edit by an explicit reference, since some compilers do not let a
    // plain [&] capture a structured binding.
    for (const auto& [name, edit, error] : cases) {
        SCOPED_TRACE(name);
        // A new editor for each case keeps the faces and rules of one case from causing or hiding
        // a refusal in the next.
        auto editor = freshEditor();
        // Where a case takes two steps, the second is the one refused.
        const auto found = refusal([&, &edit = edit] { edit(editor); });
        // Must be an ASSERT, because the next line dereferences the optional. A failure here ends
        // the test, so later cases do not run.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, error) << found->what();
    }
}

// The two edits before the snapshot set up the later refusals: the comma on q makes the one on w
// fail, and the stored pair makes its repetition fail. A half-applied edit, such as a swap begun
// before the check, would show up as a difference from the copy.
TEST(CustomLayoutEditor, ARefusedEditLeavesEveryFieldAsItWas) {
    auto editor = freshEditor();
    editor.addLigatureRule({"𐑕", "𐑖", "𐑮"});
    editor.setTapFace(",", "q", everywhere);
    const auto before = editor;
    EXPECT_TRUE(refusal([&] { editor.setTapFace(",", "w", everywhere); }).has_value());
    EXPECT_TRUE(refusal([&] { editor.addLigatureRule({"𐑕", "𐑖", "𐑮"}); }).has_value());
    EXPECT_TRUE(refusal([&] { editor.removeTapFace("q", everywhere); }).has_value());
    EXPECT_EQ(editor, before);
    EXPECT_EQ(editor.layout().customizable.ligatures, before.layout().customizable.ligatures);
}

// Letters are swapped rather than duplicated, so no letter is lost when a key takes one that
// another key shows.
TEST(CustomLayoutEditor, ALetterAnotherKeyShowsSwapsFacesWithItVariantByVariant) {
    auto editor = freshEditor();
    // On full size q goes from 𐑐 to 𐑑 and w, which showed 𐑑, gets 𐑐. The touch sizes keep the
    // template's faces, which now differ from full size, so q is reported as size-specific there
    // too.
    editor.setTapFace("𐑑", "q", onFullSize);
    EXPECT_EQ(tap(editor, "q", fullSize), "𐑑");
    EXPECT_EQ(tap(editor, "w", fullSize), "𐑐");
    EXPECT_EQ(tap(editor, "q", touch), "𐑐");
    EXPECT_EQ(tap(editor, "w", touch), "𐑑");
    EXPECT_EQ(editor.tapFace("q", touch), (EditedFace{.face = "𐑐", .isSizeSpecific = true}));

    // One edit, two different swaps. e gives up 𐑒 in both variants but receives what q showed in
    // that variant: 𐑑 on full size, after the edit above, and 𐑐 on touch.
    editor.setTapFace("𐑒", "q", everywhere);
    EXPECT_EQ(tap(editor, "q", fullSize), "𐑒");
    EXPECT_EQ(tap(editor, "e", fullSize), "𐑑");
    EXPECT_EQ(tap(editor, "q", touch), "𐑒");
    EXPECT_EQ(tap(editor, "e", touch), "𐑐");
}

// A variant can hold a face for a key that its current arrangement does not place. Such a face
// cannot be read through tapFace, so the test switches the arrangement to bring d into view.
TEST(CustomLayoutEditor, AnAllSizesEditReachesTheFacesKeptForOtherArrangements) {
    auto editor = freshEditor();
    // d is kept on the touch rows but not placed there; q is, so the touch faces stay as they are.
    editor.setTapFace("𐑐", "d", everywhere);
    // On full size both keys are placed, so this is an ordinary swap: d takes 𐑐 and q takes d's
    // old 𐑗.
    EXPECT_EQ(tap(editor, "d", fullSize), "𐑐");
    EXPECT_EQ(tap(editor, "q", fullSize), "𐑗");
    // x is kept nowhere on the touch rows, so d takes its letter there too.
    editor.setTapFace("𐑙", "d", everywhere);

    // This arrangement adds d to the touch keys, which makes its kept face readable. It shows 𐑙
    // from the second edit, while q still has 𐑐 because the first edit left the touch faces alone.
    editor.setMobileGeometry(MobileGeometry::velkQWERTY);
    EXPECT_EQ(editor.mobileGeometry(), MobileGeometry::velkQWERTY);
    EXPECT_EQ(editor.layout().mobileGeometry, MobileGeometry::velkQWERTY);
    EXPECT_EQ(editor.placedTokens(touch), (std::vector<std::string>{"q", "w", "e", "a", "s", "d"}));
    EXPECT_EQ(tap(editor, "d", touch), "𐑙");
    EXPECT_EQ(tap(editor, "q", touch), "𐑐");

    // Going back to the template's own arrangement stores nullopt, not the value itself, so there
    // is one form for "as the template has it".
    editor.setMobileGeometry(MobileGeometry::imperial);
    EXPECT_EQ(editor.layout().mobileGeometry, std::nullopt);
}

// The swap also reaches a kept face when the letter wanted is found there. Otherwise q and d would
// both show 𐑗 on touch as soon as an arrangement placed d.
TEST(CustomLayoutEditor, AKeyKeptButNotPlacedTakesTheOldFaceOfTheLetterItGivesUp) {
    auto editor = freshEditor();
    // d shows 𐑗 only on the other arrangements' touch rows.
    editor.setTapFace("𐑗", "q", onTouch);
    EXPECT_EQ(tap(editor, "q", touch), "𐑗");
    EXPECT_EQ(tap(editor, "d", fullSize), "𐑗");

    // With d now placed, the other half of the swap can be seen: it holds 𐑐, the face q had
    // before.
    editor.setMobileGeometry(MobileGeometry::velkQWERTY);
    EXPECT_EQ(tap(editor, "q", touch), "𐑗");
    EXPECT_EQ(tap(editor, "d", touch), "𐑐");
}

// The counterpart of the refused comma on q and w. z and x have no shifted letter, so once their
// tap face is a comma they type no letter, and the repetition is allowed.
TEST(CustomLayoutEditor, APunctuationGlyphMayStandOnTwoKeysThatTypeNoLetter) {
    auto editor = freshEditor();
    editor.setTapFace(",", "z", onFullSize);
    editor.setTapFace(",", "x", onFullSize);
    EXPECT_EQ(tap(editor, "z", fullSize), ",");
    EXPECT_EQ(tap(editor, "x", fullSize), ",");
}

// Unlike a tap face, the shift face of a placed key may be removed, and for one variant alone.
TEST(CustomLayoutEditor, ShiftFacesAreSetAndRemovedPerScope) {
    auto editor = freshEditor();
    editor.setShiftFace("!", "q", everywhere);
    EXPECT_EQ(editor.shiftFace("q", touch), (EditedFace{.face = "!"}));
    editor.removeShiftFace("q", onFullSize);
    // An EditedFace holding nullopt means that the key is placed but has no shift face here. A
    // plain nullopt, as for r and x on touch below, means that the variant does not place the key.
    EXPECT_EQ(editor.shiftFace("q", fullSize), (EditedFace{.face = std::nullopt, .isSizeSpecific = true}));
    EXPECT_EQ(editor.shiftFace("q", touch), (EditedFace{.face = "!", .isSizeSpecific = true}));
    EXPECT_EQ(editor.shiftFace("r", touch), std::nullopt);
    EXPECT_EQ(editor.tapFace("x", touch), std::nullopt);
}

// The flag chooses between the plain and the shifted option face, and the two are set
// independently: setting the plain one leaves the shifted one automatic.
TEST(CustomLayoutEditor, AnOptionFaceSetByHandAndTakenBack) {
    auto editor = freshEditor();
    // Kept as the value to return to, so the test does not depend on which face the template works
    // out for x.
    const auto automatic = editor.optionFace("x", false);
    ASSERT_TRUE(automatic.has_value());
    EXPECT_TRUE(editor.isOptionFaceAutomatic("x", false));

    editor.setOptionFace("¤", "x", false);
    EXPECT_EQ(editor.optionFace("x", false), "¤");
    EXPECT_FALSE(editor.isOptionFaceAutomatic("x", false));
    EXPECT_TRUE(editor.isOptionFaceAutomatic("x", true));

    // nullopt takes the handmade face back and the automatic one returns. An empty string is no
    // substitute, as it is refused with emptyOptionFace.
    editor.setOptionFace(std::nullopt, "x", false);
    EXPECT_EQ(editor.optionFace("x", false), automatic);
    EXPECT_TRUE(editor.isOptionFaceAutomatic("x", false));
}

// Opening normalises the layout and takes the normalised form as the saved state too. Were the raw
// layout kept as saved, an editor just opened would already report unsaved changes.
TEST(CustomLayoutEditor, OpeningKeepsTheCanonicalFormAndDropsTheOwnArrangement) {
    const auto layoutTemplate = testing::fixtureTemplate();
    CustomLayout layout(layoutTemplate);
    layout.displayName = "Mine";
    layout.mobileGeometry = layoutTemplate.ownMobileGeometry;
    // The same face stated again for the full-size variant folds back into the keys.
    layout.customizable.setFace("𐑐", "q", fullSize);

    const auto editor = CustomLayoutEditor::editing(layout, layoutTemplate);
    EXPECT_EQ(editor.layout().mobileGeometry, std::nullopt);
    EXPECT_TRUE(editor.layout().customizable.overrides.empty());
    EXPECT_EQ(editor.saved(), editor.layout());
    EXPECT_EQ(editor.storedName(), "Mine");
    EXPECT_FALSE(editor.hasUnsavedChanges());
}

// Follows one editor from copy to save, undo and rename. The steps build on each other, so their
// order matters.
TEST(CustomLayoutEditor, SavingRestoringAndFollowingRenames) {
    testing::CustomLayoutLibraryFolder folder;
    auto editor = CustomLayoutEditor::copying(testing::fixtureTemplate(), std::nullopt);
    // A copy has no saved state yet, so it counts as unsaved before anything is edited.
    EXPECT_TRUE(editor.hasUnsavedChanges());
    EXPECT_EQ(editor.saved(), std::nullopt);

    editor.setDisplayName("Mine");
    editor.save(folder.library);
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(editor.storedName(), "Mine");
    EXPECT_EQ(editor.saved(), editor.layout());
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Mine.json"});
    const auto atSave = editor;

    editor.setDescription("Mine, all mine");
    EXPECT_TRUE(editor.hasUnsavedChanges());
    EXPECT_FALSE(editor.hasSameContent(atSave));

    // Undo: the saved state comes back; only its date may differ from what was saved.
    auto redated = atSave.layout();
    // Five seconds are enough to make the dates differ. hasUnsavedChanges ignores the date, while
    // == on editors does not, hence the inequality with atSave below.
    redated.updatedAt = redated.updatedAt + std::chrono::seconds(5);
    editor.restore(CustomLayoutEditor::editing(redated, testing::fixtureTemplate()));
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_NE(editor, atSave);

    // A rename of another layout is ignored: "Other" is not the stored name "Mine".
    editor.follow({.from = "Other", .to = "Theirs"});
    EXPECT_EQ(editor.storedName(), "Mine");
    // The display name still equals the stored name, so the rename moves it along with the stored
    // name and the saved state.
    editor.follow({.from = "Mine", .to = "Ours"});
    EXPECT_EQ(editor.storedName(), "Ours");
    EXPECT_EQ(editor.saved()->displayName, "Ours");
    EXPECT_EQ(editor.displayName(), "Ours");

    // A name being edited is not taken over by a rename made elsewhere.
    editor.setDisplayName("Mine again");
    editor.follow({.from = "Ours", .to = "Yours"});
    EXPECT_EQ(editor.storedName(), "Yours");
    EXPECT_EQ(editor.displayName(), "Mine again");
}

// The second argument of copying names the stored layout that the copy stands in for. It is the
// stored name from the start, but the copy has no saved state until it is saved. That save leaves
// New.json and no Old.json.
TEST(CustomLayoutEditor, ACopyReplacesTheLayoutItWasMadeFor) {
    testing::CustomLayoutLibraryFolder folder;
    auto old = freshEditor();
    old.setDisplayName("Old");
    old.save(folder.library);

    auto fresh = CustomLayoutEditor::copying(testing::fixtureTemplate(), "Old");
    EXPECT_EQ(fresh.storedName(), "Old");
    EXPECT_TRUE(fresh.hasUnsavedChanges());
    fresh.setDisplayName("New");
    fresh.save(folder.library);
    EXPECT_EQ(fresh.storedName(), "New");
    EXPECT_EQ(folder.files(), std::vector<std::string>{"New.json"});
}

// Names that differ only in case clash in the library: "MINE" is refused while "Mine" is stored.
// The failed save must not set a stored name or saved state, which the comparison with the copy
// would reveal.
TEST(CustomLayoutEditor, AFailedSaveChangesNothing) {
    testing::CustomLayoutLibraryFolder folder;
    auto first = freshEditor();
    first.setDisplayName("Mine");
    first.save(folder.library);

    auto second = freshEditor();
    second.setDisplayName("MINE");
    const auto before = second;
    EXPECT_THROW(second.save(folder.library), CustomLayoutLibrary::LibraryError);
    EXPECT_EQ(second, before);
}

// An undo state may come from an editor with another stored name. Only its layout is taken over:
// adopting "Elsewhere" would make the next save act on the wrong stored layout.
TEST(CustomLayoutEditor, RestoringAStateKeepsWhatWasSavedAndTheStoredName) {
    testing::CustomLayoutLibraryFolder folder;
    auto editor = freshEditor();
    editor.setDisplayName("Mine");
    editor.save(folder.library);
    const auto saved = editor.saved();

    auto other = CustomLayoutEditor::copying(testing::fixtureTemplate(), "Elsewhere");
    other.setTapFace("𐑑", "q", everywhere);
    editor.restore(other);
    EXPECT_EQ(editor.layout(), other.layout());
    EXPECT_EQ(tap(editor, "q", fullSize), "𐑑");
    EXPECT_EQ(editor.saved(), saved);
    EXPECT_EQ(editor.storedName(), "Mine");
    EXPECT_TRUE(editor.hasUnsavedChanges());
}

// Ligatures, palettes and letters. The small family's full-size keys type 𐑐 𐑑 𐑒 𐑓 𐑕 𐑖 𐑗 𐑘 𐑙 tapped and
// 𐑚 𐑛 𐑜 𐑝 𐑟 𐑠 𐑡 shifted.

std::set<std::string> typedOnFullSize() {
    return {"𐑐", "𐑑", "𐑒", "𐑓", "𐑕", "𐑖", "𐑗", "𐑘", "𐑙", "𐑚", "𐑛", "𐑜", "𐑝", "𐑟", "𐑠", "𐑡"};
}

// The complement of the given letters within those a layout is expected to type. With 48 letters
// expected, the 16 full-size ones leave 32.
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
    // Stored by ligature, with its pairs in the order they were added, whereas a rule is written
    // as first, second, ligature. Two rules with the same result thus share one entry.
    const CustomizableMapping::Ligatures both{{"𐑮", {{"𐑕", "𐑖"}, {"𐑐", "𐑑"}}}};
    EXPECT_EQ(editor.layout().customizable.ligatures, both);
    EXPECT_EQ(editor.keyboardLayout().ligatures(), both);

    editor.removeLigatureRule({"𐑕", "𐑖", "𐑮"});
    const CustomizableMapping::Ligatures one{{"𐑮", {{"𐑐", "𐑑"}}}};
    EXPECT_EQ(editor.layout().customizable.ligatures, one);

    // Removing the last pair of a ligature removes the ligature.
    editor.removeLigatureRule({"𐑐", "𐑑", "𐑮"});
    // An empty list left under 𐑮 would make this comparison with the untouched mapping fail.
    EXPECT_EQ(editor.layout().customizable, original);
}

TEST(CustomLayoutEditor, UntypableLettersFollowTheFacesAndTheLigatures) {
    auto editor = freshEditor();
    EXPECT_EQ(editor.untypableLetters(fullSize), lettersBut(typedOnFullSize()));
    // Five touch keys with a tapped and a shifted letter each give ten letters, so 38 of the 48
    // remain.
    EXPECT_EQ(editor.untypableLetters(touch), lettersBut({"𐑐", "𐑑", "𐑒", "𐑕", "𐑖", "𐑚", "𐑛", "𐑜", "𐑟", "𐑠"}));

    // z's letter goes: no other key types it.
    editor.setTapFace(",", "z", CustomLayoutEditor::EditScope::only(fullSize));
    EXPECT_TRUE(editor.untypableLetters(fullSize).contains("𐑘"));

    // A ligature of typed letters is typed; one of a ligature and a letter is typed once that is, in
    // whatever order the rules come.
    editor.addLigatureRule({"𐑐", "𐑑", "𐑮"});
    // The first rule makes 𐑮 from two typed letters, and this one builds 𐑤 on 𐑮. Sixteen letters
    // less 𐑘 plus these two makes 17 typed, so a single pass that looked at key faces alone would
    // miss 𐑤.
    editor.addLigatureRule({"𐑮", "𐑒", "𐑤"});
    auto typed = typedOnFullSize();
    typed.erase("𐑘");
    typed.insert({"𐑮", "𐑤"});
    EXPECT_EQ(editor.untypableLetters(fullSize), lettersBut(typed));
}

// The suppressor stands before the letter and keeps it from joining what was typed earlier. What
// follows the letter can still join it.
TEST(CustomLayoutEditor, ALetterTypedOnlyBehindTheSuppressorJoinsNoLigatureAsItsSecond) {
    auto editor = freshEditor();
    // x was the one key with 𐑙, so from here on the letter comes only with the suppressor in
    // front. 𐑐 then 𐑙 cannot form 𐑮, but 𐑙 then 𐑐 forms 𐑯.
    editor.setTapFace("\u205E𐑙", "x", everywhere);
    editor.addLigatureRule({"𐑐", "𐑙", "𐑮"});
    editor.addLigatureRule({"𐑙", "𐑐", "𐑯"});
    const auto untypable = editor.untypableLetters(fullSize);
    EXPECT_FALSE(untypable.contains("𐑙"));
    EXPECT_TRUE(untypable.contains("𐑮"));
    EXPECT_FALSE(untypable.contains("𐑯"));
}

TEST(CustomLayoutEditor, AShippedLayoutTypesEveryLetter) {
    const auto layoutTemplate = KeyboardDefinitionLoader::loadTemplate(UserSettings::KeyboardLayout::velkQWERTY,
                                                                       nullptr, std::make_shared<SilentLogger>());
    // Fixes the size of the expected set, since the next check would also pass if that set were
    // empty.
    EXPECT_EQ(CustomLayoutEditor::lettersToType().size(), 48U);
    EXPECT_TRUE(freshEditor(layoutTemplate).untypableLetters(fullSize).empty());
}

TEST(CustomLayoutEditor, ThePaletteOffersTheTemplatesOtherFacesOnce) {
    auto layoutTemplate = testing::fixtureTemplate();
    // Faces are changed in the template before the editor is made, because the palette offers the
    // template's faces. Capital tokens are the shifted keys.
    auto& keys = layoutTemplate.mapping.customizable.keys;
    keys["z"] = "\u205E𐑘";
    keys["Z"] = ",";
    keys["x"] = ",";
    keys["X"] = "\u00B7";
    const auto palette = freshEditor(layoutTemplate).palette();

    EXPECT_EQ(palette.letters.size(), 48U);
    EXPECT_EQ(palette.letters.front(), "𐑐");
    EXPECT_EQ(palette.letters.back(), "\U0001047F");
    EXPECT_EQ(palette.variantsAndMarks,
              (std::vector<std::string>{"\U0001047A\uFE00", "\U0001047B\uFE00", "\U00010452\uFE00", "\U0001045C\uFE00",
                                        "\U00010462\uFE00", "\U00010464\uFE00", ".", "\u00B7"}));
    // The letters and the namer dot are in the lists above; "," shows on two faces.
    EXPECT_EQ(palette.templateFaces, (std::vector<std::string>{"\u205E𐑘", ","}));
    // The palette for ligatures leaves out the face with the suppressor, as a rule is made of
    // single characters, and keeps the comma.
    EXPECT_EQ(palette.ligatureGlyphs().templateFaces, std::vector<std::string>{","});
    EXPECT_EQ(palette.ligatureGlyphs().letters, palette.letters);
}

// Faces come in the order of the keys on the keyboard, not of their tokens: q, w and d give p, t,
// ʧ, where sorted tokens would put ʧ first. The second p, on e, is dropped, and so is the face of
// the token p, which no key places.
TEST(CustomLayoutEditor, TheOptionPaletteListsTheTemplatesFullSizeOptionFacesOnce) {
    auto layoutTemplate = testing::fixtureTemplate();
    layoutTemplate.mapping.customizable.option = {
        {"q", "p"}, {"w", "t"}, {"e", "p"}, {"d", "ʧ"}, {"Q", "¤"}, {"W", "¤"}, {"p", "unplaced"},
    };
    const auto editor = freshEditor(layoutTemplate);
    EXPECT_EQ(editor.optionPalette(false), (std::vector<std::string>{"p", "t", "ʧ"}));
    EXPECT_EQ(editor.optionPalette(true), std::vector<std::string>{"¤"});
}

}  // namespace
}  // namespace velk
