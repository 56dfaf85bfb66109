#include "Core/CustomLayouts/CustomLayoutEditor.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/USKeyToken.hpp"
#include "Core/Layouts/LayoutResolver.hpp"
#include "Core/Swipe/SwipeKeyMap.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

// A face of one blank is how a key shows that it has no face.
[[nodiscard]] std::optional<std::string> shownFace(std::optional<std::string> face) {
    if (face == " ") {
        return std::nullopt;
    }
    return face;
}

[[nodiscard]] std::optional<std::string> faceOn(const CustomizableMapping& mapping, const std::string& token,
                                                const LayoutGeometry::Variant& variant) {
    return mapping.face(token, variant.sizes.front());
}

[[nodiscard]] bool places(const LayoutGeometry::Variant& variant, const std::string& token) {
    const auto placed = variant.placedTokens();
    return std::find(placed.begin(), placed.end(), token) != placed.end();
}

// None stands for the template's own arrangement.
[[nodiscard]] std::optional<MobileGeometry> ownOrOther(const LayoutTemplate& laidOut) {
    return laidOut.mobileGeometry == laidOut.ownMobileGeometry ? std::nullopt : std::optional(laidOut.mobileGeometry);
}

}  // namespace

CustomLayoutEditor::CustomLayoutEditor(LayoutTemplate layoutTemplate, CustomLayout layout,
                                       KeyboardLayout keyboardLayout)
    : template_(std::move(layoutTemplate)), layout_(std::move(layout)), keyboardLayout_(std::move(keyboardLayout)) {}

CustomLayoutEditor CustomLayoutEditor::editing(const CustomLayout& layout, const LayoutTemplate& over) {
    if (layout.base() != over.layout) {
        fatal("A custom layout was opened over the template of another base");
    }
    const auto laidOut = over.laidOut(layout.mobileGeometry);
    static_cast<void>(laidOut.validatedLayout(layout.customizable));
    auto canonical = layout;
    canonical.customizable = laidOut.canonical(layout.customizable);
    canonical.mobileGeometry = ownOrOther(laidOut);
    auto keyboard = laidOut.validatedLayout(canonical.customizable);

    CustomLayoutEditor editor(laidOut, canonical, std::move(keyboard));
    editor.saved_ = std::move(canonical);
    editor.storedName_ = layout.displayName;
    return editor;
}

CustomLayoutEditor CustomLayoutEditor::copying(const LayoutTemplate& layoutTemplate,
                                               std::optional<std::string> replacing) {
    auto editor = editing(CustomLayout(layoutTemplate), layoutTemplate);
    editor.saved_ = std::nullopt;
    editor.storedName_ = std::move(replacing);
    return editor;
}

void CustomLayoutEditor::commit(const CustomizableMapping& mapping, const LayoutTemplate& over) {
    auto canonical = over.canonical(mapping);
    auto keyboard = over.validatedLayout(canonical);
    keyboardLayout_ = std::move(keyboard);
    layout_.customizable = std::move(canonical);
    layout_.mobileGeometry = ownOrOther(over);
    if (&over != &template_) {
        template_ = over;
    }
}

bool CustomLayoutEditor::hasUnsavedChanges() const { return !saved_ || !layout_.hasSameContent(*saved_); }

bool CustomLayoutEditor::hasSameContent(const CustomLayoutEditor& other) const {
    return layout_.hasSameContent(other.layout_);
}

void CustomLayoutEditor::restore(const CustomLayoutEditor& other) {
    template_ = other.template_;
    layout_ = other.layout_;
    keyboardLayout_ = other.keyboardLayout_;
    if (!saved_) {
        saved_ = other.saved_;
    }
}

void CustomLayoutEditor::save(const CustomLayoutLibrary& library) {
    auto written = library.save(layout_, storedName_, CustomLayout::now());
    storedName_ = written.displayName;
    saved_ = written;
    layout_ = std::move(written);
}

void CustomLayoutEditor::follow(const CustomLayoutLibrary::Rename& rename) {
    if (storedName_ != rename.from) {
        return;
    }
    storedName_ = rename.to;
    if (saved_) {
        saved_->displayName = rename.to;
    }
    if (layout_.displayName == rename.from) {
        layout_.displayName = rename.to;
    }
}

void CustomLayoutEditor::setMobileGeometry(MobileGeometry geometry) {
    commit(layout_.customizable, template_.laidOut(geometry));
}

const std::string& CustomLayoutEditor::shiftedOf(const std::string& token) {
    const auto found = USKeyToken::shiftedOfBase().find(token);
    if (found == USKeyToken::shiftedOfBase().end()) {
        fatal("The layout editor was asked for the shifted key of a token that has none");
    }
    return found->second;
}

const LayoutGeometry::Variant& CustomLayoutEditor::variant(const std::vector<KeyboardSize>& sizes) const {
    for (const auto& candidate : template_.geometry.variants) {
        if (candidate.sizes == sizes) {
            return candidate;
        }
    }
    fatal("The layout editor was asked for sizes that name no variant of its geometry");
}

std::vector<std::string> CustomLayoutEditor::placedTokens(const std::vector<KeyboardSize>& on) const {
    return variant(on).placedTokens();
}

CustomLayoutEditor::Variants CustomLayoutEditor::variantsPlacing(const std::string& token,
                                                                 const EditScope& scope) const {
    Variants candidates;
    if (scope.sizes) {
        candidates.push_back(&variant(*scope.sizes));
    } else {
        for (const auto& candidate : template_.geometry.variants) {
            candidates.push_back(&candidate);
        }
    }
    Variants placing;
    std::vector<KeyboardSize> sizes;
    for (const auto* candidate : candidates) {
        if (places(*candidate, token)) {
            placing.push_back(candidate);
        }
        sizes.insert(sizes.end(), candidate->sizes.begin(), candidate->sizes.end());
    }
    if (placing.empty()) {
        std::sort(sizes.begin(), sizes.end());
        throw LayoutMappingError::tokenNotPlaced(token, std::move(sizes));
    }
    return placing;
}

CustomLayoutEditor::Variants CustomLayoutEditor::variantsChanging(const std::string& token,
                                                                  const EditScope& scope) const {
    auto reached = variantsPlacing(token, scope);
    if (!scope.sizes) {
        // Faces kept for a touch arrangement not laid out now change with the rest.
        for (const auto& candidate : template_.geometry.variants) {
            if (!places(candidate, token) && template_.keptTokens(candidate).contains(token)) {
                reached.push_back(&candidate);
            }
        }
    }
    return reached;
}

std::optional<CustomLayoutEditor::EditedFace> CustomLayoutEditor::editedFace(
    const std::string& token, const std::string& bound, const std::vector<KeyboardSize>& on) const {
    const auto& shown = variant(on);
    if (!places(shown, token)) {
        return std::nullopt;
    }
    const auto& mapping = layout_.customizable;
    EditedFace edited{.face = shownFace(faceOn(mapping, bound, shown))};
    for (const auto& other : template_.geometry.variants) {
        if (places(other, token) && shownFace(faceOn(mapping, bound, other)) != edited.face) {
            edited.isSizeSpecific = true;
        }
    }
    return edited;
}

std::optional<CustomLayoutEditor::EditedFace> CustomLayoutEditor::tapFace(const std::string& of,
                                                                          const std::vector<KeyboardSize>& on) const {
    return editedFace(of, of, on);
}

std::optional<CustomLayoutEditor::EditedFace> CustomLayoutEditor::shiftFace(const std::string& of,
                                                                            const std::vector<KeyboardSize>& on) const {
    const auto shifted = USKeyToken::shiftedOfBase().find(of);
    if (shifted == USKeyToken::shiftedOfBase().end()) {
        return std::nullopt;
    }
    return editedFace(of, shifted->second, on);
}

void CustomLayoutEditor::setTapFace(const std::string& glyph, const std::string& of, const EditScope& scope) {
    const bool isLetterGlyph = !SwipeKeyMap::letters({glyph}).empty();
    const auto& before = layout_.customizable;
    auto working = before;
    for (const auto* reached : variantsChanging(of, scope)) {
        const auto& sizes = reached->sizes;
        std::optional<std::string> placedRival;
        std::optional<std::string> spareRival;
        // Kept tokens are ordered by their code points.
        for (const auto& token : template_.keptTokens(*reached)) {
            if (token == of || faceOn(before, token, *reached) != glyph) {
                continue;
            }
            auto& rival = places(*reached, token) ? placedRival : spareRival;
            if (!rival) {
                rival = token;
            }
        }
        const auto oldFace = faceOn(before, of, *reached);
        if (!oldFace || (!places(*reached, of) && placedRival)) {
            continue;
        }
        if (isLetterGlyph && placedRival) {
            working.setFace(*oldFace, *placedRival, sizes);
        } else if (spareRival) {
            working.setFace(*oldFace, *spareRival, sizes);
        }
        working.setFace(glyph, of, sizes);
    }
    commit(working, template_);
}

void CustomLayoutEditor::setShiftFace(const std::string& glyph, const std::string& of, const EditScope& scope) {
    auto working = layout_.customizable;
    for (const auto* reached : variantsChanging(of, scope)) {
        working.setFace(glyph, shiftedOf(of), reached->sizes);
    }
    commit(working, template_);
}

void CustomLayoutEditor::removeTapFace(const std::string& of, const EditScope& scope) {
    static_cast<void>(variantsChanging(of, scope));
    throw LayoutMappingError::doesNotLayOut(LayoutResolver::ResolutionError::unmappedToken(of));
}

void CustomLayoutEditor::removeShiftFace(const std::string& of, const EditScope& scope) {
    setShiftFace(" ", of, scope);
}

std::optional<std::string> CustomLayoutEditor::optionFace(const std::string& of, bool shifted) const {
    const auto& key = shifted ? shiftedOf(of) : of;
    const auto& option = layout_.customizable.option;
    if (const auto found = option.find(key); found != option.end()) {
        return found->second;
    }
    return layout_.customizable.automaticOptionFace(key, template_.ownOptionFaces);
}

bool CustomLayoutEditor::isOptionFaceAutomatic(const std::string& of, bool shifted) const {
    return !layout_.customizable.option.contains(shifted ? shiftedOf(of) : of);
}

void CustomLayoutEditor::setOptionFace(const std::optional<std::string>& glyph, const std::string& of, bool shifted) {
    const auto& key = shifted ? shiftedOf(of) : of;
    auto working = layout_.customizable;
    if (glyph) {
        working.option[key] = *glyph;
    } else {
        working.option.erase(key);
    }
    commit(working, template_);
}

}  // namespace velk
