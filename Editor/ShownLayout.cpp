/*
 * Answers what the list and detail pane ask of a layout by first looking for a library entry: with
 * one, the answer comes from the entry, otherwise from the template's fixed texts and the shared
 * table of template keyboards. The value holds exactly one of the two, so a null entry means the
 * template can be dereferenced. ID follows the same split with a file name in place of the entry,
 * and its hash agrees with its equality.
 */
#include "Editor/ShownLayout.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Platform/Foundation/Error.hpp"

#include <exception>
#include <map>
#include <memory>
#include <string_view>

namespace velk {

namespace {

using Layout = UserSettings::KeyboardLayout;

// Every built-in template's keyboard, loaded once for the process so that lists and detail panes that
// redraw often never parse a definition file again.
const std::map<Layout, KeyboardLayout>& templateKeyboards() {
    // The language runs this initialiser once, on the first call, and makes other threads that
    // arrive meanwhile wait for it. That first call bears the cost of loading all the templates.
    static const auto table = [] {
        std::map<Layout, KeyboardLayout> loaded;
        const auto logger = std::make_shared<DefaultLogger>("LayoutLoader");
        for (const Layout layout : UserSettings::allKeyboardLayouts) {
            try {
                // Covers just what allKeyboardLayouts lists; keyboardLayout looks templates up
                // with at, which throws for one left out of that list.
                loaded.emplace(layout, KeyboardDefinitionLoader::loadLayout(layout, nullptr, logger));
            } catch (const std::exception& error) {
                // The templates ship with the program: one that does not load is a broken installation.
                fatal("The " + std::string(rawValue(layout)) + " keyboard layout does not load: " + error.what());
            }
        }
        return loaded;
    }();
    return table;
}

std::string templateDescription(Layout layout) {
    switch (layout) {
        case Layout::igc:
            return "Based on the Imperial Good Companion typewriter, with the compound letters typed as ligatures, "
                   "so you rarely need shift.";
        case Layout::imperial:
            return "Based on the original Shavian Imperial Good Companion typewriter, with the compound letters on "
                   "the shift layer.";
        case Layout::velkQWERTY:
            return "Based on the familiar QWERTY layout, so existing muscle memory still applies.";
        case Layout::velkDUVO:
            return "Optimized for typing efficiency.";
        case Layout::velk2Layer:
            return "Compact layout that reaches the full character set with shift, keeping related characters on "
                   "the same key.";
    }
    fatal("a built-in layout outside its five cases");
}

// Null when the entry's content is something other than a loaded layout.
const CustomLayoutLibrary::Loaded* loaded(const CustomLayoutLibrary::Entry& entry) {
    return std::get_if<CustomLayoutLibrary::Loaded>(&entry.content);
}

}  // namespace

std::optional<Layout> ShownLayout::ID::templateLayout() const {
    if (const auto* layout = std::get_if<Layout>(&value_)) {
        return *layout;
    }
    return std::nullopt;
}

std::optional<Layout> ShownLayout::templateLayout() const {
    if (const auto* layout = std::get_if<Layout>(&value_)) {
        return *layout;
    }
    return std::nullopt;
}

// Uses the file name rather than name(), so a changed display name leaves the ID as it was.
ShownLayout::ID ShownLayout::id() const {
    if (const auto* shown = entry()) {
        return ID::custom(shown->fileName);
    }
    return ID::ofTemplate(*templateLayout());
}

std::string ShownLayout::name() const {
    const auto* shown = entry();
    return shown ? name(*shown) : std::string(displayName(*templateLayout()));
}

std::string ShownLayout::name(const CustomLayoutLibrary::Entry& entry) {
    // An unreadable entry may still carry an identity, whose display name wins. Without one the
    // entry's own name is used, and the file name if that is missing too.
    if (const auto* unreadable = std::get_if<CustomLayoutLibrary::Entry::Unreadable>(&entry.content);
        unreadable && unreadable->identity) {
        return unreadable->identity->displayName;
    }
    return entry.name.value_or(entry.fileName);
}

std::string ShownLayout::description() const {
    const auto* shown = entry();
    if (!shown) {
        return templateDescription(*templateLayout());
    }
    const auto* layout = shown->layout();
    return layout ? layout->description : std::string();
}

std::optional<std::string> ShownLayout::author() const {
    const auto* shown = entry();
    // Templates and unreadable entries both end up as a null layout here, so one test covers them
    // along with an empty author.
    const auto* layout = shown ? shown->layout() : nullptr;
    if (!layout || layout->author.empty()) {
        return std::nullopt;
    }
    return "by " + layout->author;
}

const KeyboardLayout* ShownLayout::keyboardLayout() const {
    const auto* shown = entry();
    if (!shown) {
        return &templateKeyboards().at(*templateLayout());
    }
    // The pointer refers into the entry held by this value, so calling this on a temporary custom
    // layout, or assigning over the value, leaves it dangling. A template's pointer refers to the
    // shared table and has no such limit.
    const auto* readable = loaded(*shown);
    return readable ? &readable->keyboardLayout : nullptr;
}

}  // namespace velk

std::size_t std::hash<velk::ShownLayout::ID>::operator()(const velk::ShownLayout::ID& id) const noexcept {
    // The case first, then its text, so that a template and a file of the same text never meet.
    const std::string* fileName = id.fileName();
    // No file name means the ID holds a template, which makes the dereference in the next line
    // valid.
    const std::size_t kind = fileName ? 1 : 0;
    const std::string_view text = fileName ? std::string_view(*fileName) : velk::rawValue(*id.templateLayout());
    // For a template kind is 0, leaving the text's hash plus the constant. For a file kind is 1,
    // which adds 64 more and then flips the lowest bit; the right shift gives 0 in both cases.
    return kind ^ (std::hash<std::string_view>{}(text) + 0x9e3779b97f4a7c15ULL + (kind << 6) + (kind >> 2));
}
