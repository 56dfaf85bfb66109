// The editing state of one custom layout: the template it is laid out on, the layout being edited and
// the keyboard it resolves to, the version last saved and the name it is stored under.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Definitions/CustomizableMapping.hpp"
#include "Core/Definitions/KeyboardSize.hpp"
#include "Core/Definitions/LayoutGeometry.hpp"
#include "Core/Definitions/LigatureRule.hpp"
#include "Core/Definitions/MobileGeometry.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velk {

// A value: every edit builds a new mapping, brings it to canonical form and validates it over the
// template before any field changes, so an editor never holds a layout that does not resolve. A refused
// edit throws LayoutMappingError and leaves the editor as it was.
class CustomLayoutEditor {
public:
    // The variants an edit reaches: the one variant of exactly these sizes (compared in order), or all.
    struct EditScope {
        std::optional<std::vector<KeyboardSize>> sizes;  // none: every variant of the geometry

        [[nodiscard]] static EditScope only(std::vector<KeyboardSize> sizes) { return {std::move(sizes)}; }
        [[nodiscard]] static EditScope allSizes() { return {std::nullopt}; }
        bool operator==(const EditScope&) const = default;
    };

    struct EditedFace {
        std::optional<std::string> face;  // none when the key shows no face
        bool isSizeSpecific = false;      // the face differs between the variants that place the key
        bool isAutomatic = false;
        bool operator==(const EditedFace&) const = default;
    };

    // The glyphs offered for tap and shift faces.
    struct Palette {
        std::vector<std::string> letters;           // the 48 Shavian letters
        std::vector<std::string> variantsAndMarks;  // six letter variants, the full stop and the namer dot
        std::vector<std::string> templateFaces;     // the template's other tap and shift faces

        // The palette for ligature slots: only the template faces of one character.
        [[nodiscard]] Palette ligatureGlyphs() const;
        bool operator==(const Palette&) const = default;
    };

    // Opens a stored layout over the template of its base. Throws LayoutMappingError.
    [[nodiscard]] static CustomLayoutEditor editing(const CustomLayout& layout, const LayoutTemplate& over);
    // A new, unsaved copy of the template; its first save replaces the layout stored under `replacing`.
    [[nodiscard]] static CustomLayoutEditor copying(const LayoutTemplate& layoutTemplate,
                                                    std::optional<std::string> replacing);

    [[nodiscard]] const LayoutTemplate& layoutTemplate() const { return template_; }
    [[nodiscard]] const CustomLayout& layout() const { return layout_; }
    [[nodiscard]] const KeyboardLayout& keyboardLayout() const { return keyboardLayout_; }
    [[nodiscard]] const std::optional<CustomLayout>& saved() const { return saved_; }
    [[nodiscard]] const std::optional<std::string>& storedName() const { return storedName_; }

    [[nodiscard]] bool hasUnsavedChanges() const;
    // The layouts have the same content; their dates may differ.
    [[nodiscard]] bool hasSameContent(const CustomLayoutEditor& other) const;
    // Takes the other state's template, layout and keyboard, for undo and redo; keeps what was saved and
    // the stored name.
    void restore(const CustomLayoutEditor& other);
    // Saves the layout under its display name, replacing the stored one. Throws what the library throws
    // and then changes nothing.
    void save(const CustomLayoutLibrary& library);
    // Takes on a rename of the stored layout made elsewhere.
    void follow(const CustomLayoutLibrary::Rename& rename);

    // The layout's texts, written straight through: no validation and no commit.
    [[nodiscard]] const std::string& displayName() const { return layout_.displayName; }
    [[nodiscard]] const std::string& description() const { return layout_.description; }
    [[nodiscard]] const std::string& shavianDisplayName() const { return layout_.shavianDisplayName; }
    [[nodiscard]] const std::string& shavianDescription() const { return layout_.shavianDescription; }
    [[nodiscard]] const std::string& author() const { return layout_.author; }
    void setDisplayName(std::string text) { layout_.displayName = std::move(text); }
    void setDescription(std::string text) { layout_.description = std::move(text); }
    void setShavianDisplayName(std::string text) { layout_.shavianDisplayName = std::move(text); }
    void setShavianDescription(std::string text) { layout_.shavianDescription = std::move(text); }
    void setAuthor(std::string text) { layout_.author = std::move(text); }

    // The touch arrangement laid out now.
    [[nodiscard]] MobileGeometry mobileGeometry() const { return template_.mobileGeometry; }
    void setMobileGeometry(MobileGeometry geometry);

    // Faces. Sizes name one variant of the geometry by its exact list of sizes.

    // The tokens the variant places, in row order.
    [[nodiscard]] std::vector<std::string> placedTokens(const std::vector<KeyboardSize>& on) const;
    // None when the variant does not place the token; a face of one blank reads as none.
    [[nodiscard]] std::optional<EditedFace> tapFace(const std::string& of, const std::vector<KeyboardSize>& on) const;
    [[nodiscard]] std::optional<EditedFace> shiftFace(const std::string& of, const std::vector<KeyboardSize>& on) const;
    // A letter that another placed key of a variant shows swaps faces with it there, so no variant gets a
    // letter twice.
    void setTapFace(const std::string& glyph, const std::string& of, const EditScope& scope);
    void setShiftFace(const std::string& glyph, const std::string& of, const EditScope& scope);
    // Always refused: every placed key keeps a tap face.
    void removeTapFace(const std::string& of, const EditScope& scope);
    // Writes a single blank.
    void removeShiftFace(const std::string& of, const EditScope& scope);

    // The hand-set option face of the key (the shifted token's when `shifted`), else its automatic one.
    [[nodiscard]] std::optional<std::string> optionFace(const std::string& of, bool shifted) const;
    [[nodiscard]] bool isOptionFaceAutomatic(const std::string& of, bool shifted) const;
    // No glyph brings back the automatic face.
    void setOptionFace(const std::optional<std::string>& glyph, const std::string& of, bool shifted);

    // Ligatures, palettes and letters.

    // Appends the pair under its ligature; a pair that repeats or is no pair is refused by the validation.
    void addLigatureRule(const LigatureRule& rule);
    // Removes the first equal pair; noLigatureRule when there is none.
    void removeLigatureRule(const LigatureRule& rule);
    [[nodiscard]] Palette palette() const;
    // The template's option faces (option-shift faces when `shifted`) of the keys its full-size rows place.
    [[nodiscard]] std::vector<std::string> optionPalette(bool shifted) const;
    // The Shavian letters that no key of the variant types, directly or through a ligature.
    [[nodiscard]] std::set<std::string> untypableLetters(const std::vector<KeyboardSize>& on) const;
    // The 48 Shavian letters a layout should type.
    [[nodiscard]] static const std::set<std::string>& lettersToType();

    // Equal templates, layouts (dates included), saved layouts and stored names; the keyboard follows.
    friend bool operator==(const CustomLayoutEditor& a, const CustomLayoutEditor& b) {
        return a.template_ == b.template_ && a.layout_ == b.layout_ && a.saved_ == b.saved_ &&
               a.storedName_ == b.storedName_;
    }

private:
    using Variants = std::vector<const LayoutGeometry::Variant*>;

    CustomLayoutEditor(LayoutTemplate layoutTemplate, CustomLayout layout, KeyboardLayout keyboardLayout);

    // Canonical form and validation over the template; only then are the fields replaced.
    void commit(const CustomizableMapping& mapping, const LayoutTemplate& over);
    [[nodiscard]] const LayoutGeometry::Variant& variant(const std::vector<KeyboardSize>& sizes) const;
    [[nodiscard]] Variants variantsPlacing(const std::string& token, const EditScope& scope) const;
    // The placing variants, and for all sizes also those that keep the token without placing it.
    [[nodiscard]] Variants variantsChanging(const std::string& token, const EditScope& scope) const;
    [[nodiscard]] std::optional<EditedFace> editedFace(const std::string& token, const std::string& bound,
                                                       const std::vector<KeyboardSize>& on) const;
    // The shifted partner of a base token; a token without one stops the program.
    [[nodiscard]] static const std::string& shiftedOf(const std::string& token);
    [[nodiscard]] static std::set<std::string> ligatures(const std::set<std::string>& formableFrom,
                                                         const std::set<std::string>& neverJoining,
                                                         const CustomizableMapping::Ligatures& in);

    LayoutTemplate template_;
    CustomLayout layout_;
    KeyboardLayout keyboardLayout_;
    std::optional<CustomLayout> saved_;
    std::optional<std::string> storedName_;
};

}  // namespace velk

template <>
struct std::hash<velk::CustomLayoutEditor::EditScope> {
    std::size_t operator()(const velk::CustomLayoutEditor::EditScope& scope) const noexcept {
        if (!scope.sizes) {
            return 0x9e3779b97f4a7c15ULL;
        }
        std::size_t seed = scope.sizes->size();
        for (const velk::KeyboardSize size : *scope.sizes) {
            seed = seed * 31 + static_cast<std::size_t>(size) + 1;
        }
        return seed;
    }
};
