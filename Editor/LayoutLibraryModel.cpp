/*
 * Keeps a sorted, published copy of the custom-layout library and passes changes on to the library
 * itself. Operations do not edit the published entries: the library posts its change notification,
 * and the observer set up in the constructor runs refresh, which republishes the entries, the
 * chosen layout and the selection. Failed changes are turned into ChangeError by changing, whose
 * wording comes from describe. Imports go through adopt instead, which publishes a failure for the
 * screens to show.
 */
#include "Editor/LayoutLibraryModel.hpp"

#include "Core/CustomLayouts/CustomLayoutFile.hpp"
#include "Core/CustomLayouts/LayoutFileError.hpp"
#include "Core/CustomLayouts/LayoutNames.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Editor/CurlyQuoted.hpp"
#include "Editor/LayoutFileErrorMessage.hpp"
#include "Editor/LayoutMappingErrorReason.hpp"
#include "Editor/LibraryErrorMessage.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Log.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

using Entry = CustomLayoutLibrary::Entry;
using LibraryError = CustomLayoutLibrary::LibraryError;

const Log& log() {
    static const Log shared(logSubsystem, "LayoutLibrary");
    return shared;
}

// An entry without a name goes by its file name, both for its place in the list and in the
// sentences about it. The result refers into the entry and must not outlive it.
[[nodiscard]] const std::string& sortKey(const Entry& entry) { return entry.name ? *entry.name : entry.fileName; }

// "<what failed>: <why>." for failures that carry no sentence of their own.
[[nodiscard]] std::string sentence(const std::string& failed, std::string_view why) {
    std::string text = failed + ": " + std::string(why);
    // A reason that brings its own end mark keeps it: "Disk full" gains a full stop, "Try again!"
    // stays as it is.
    if (!text.ends_with('.') && !text.ends_with('!') && !text.ends_with('?')) {
        text += '.';
    }
    return text;
}

// The library's own sentence where it has one, else what failed and the system's description, which
// is logged too: a refused name is the user's to fix, a failed write may be the system's.
[[nodiscard]] std::string describe(const std::exception& error, const std::string& failed) {
    // A library error for which message has no text falls through, and is logged and worded like a
    // failure of the system.
    if (const auto* refused = dynamic_cast<const LibraryError*>(&error)) {
        if (auto text = message(*refused)) {
            return *text;
        }
    }
    log().error(failed + ": " + error.what());
    if (const auto* refused = dynamic_cast<const LayoutMappingError*>(&error)) {
        return sentence(failed, reason(*refused));
    }
    return sentence(failed, error.what());
}

// Runs a change of the library, turning any failure into the sentence the user reads.
template <class Change>
decltype(auto) changing(const std::string& failed, Change&& change) {
    // The result is passed through unchanged, so one wrapper serves changes that return an editor,
    // a layout or nothing. The failure text is built by the caller before the change runs, so
    // wording an error does not need the entry any more.
    try {
        return std::forward<Change>(change)();
    } catch (const std::exception& error) {
        throw LayoutLibraryModel::ChangeError(describe(error, failed));
    }
}

// Callers must know that the entry loads. They call this outside changing, and an unreadable entry
// stops the program here instead of becoming a ChangeError.
[[nodiscard]] const CustomLayout& readableLayout(const Entry& entry) {
    const auto* layout = entry.layout();
    if (layout == nullptr) {
        fatal("An unreadable custom layout was taken for a readable one");
    }
    return *layout;
}

[[nodiscard]] std::string quotedName(const Entry& entry) { return curlyQuoted(sortKey(entry)); }

}  // namespace

// The selection is read from library_, not from the parameter, which has been moved from by then.
// This relies on library_ being declared before selection_.
LayoutLibraryModel::LayoutLibraryModel(CustomLayoutLibrary library, LayoutSaving saving)
    : library_(std::move(library)), saving_(saving), selection_(*this, library_.selection()) {
    refresh();
    // The callback holds a bare pointer to this model, so the model must stay where it is while
    // the registration stands. The token is the last member and so the first destroyed, ahead of
    // the library and the values that refresh writes.
    changes_ = NotificationCenter::defaultCenter().addObserver(std::string(CustomLayoutLibrary::didChangeNotification),
                                                               [this](const Notification&) { refresh(); });
}

void LayoutLibraryModel::refresh() {
    // Listing goes into a local first, so that a throw returns before a published value has been
    // touched.
    std::vector<Entry> listed;
    try {
        listed = library_.entries(entries_.get());
    } catch (const std::exception& error) {
        log().error(std::string("The custom layouts could not be listed: ") + error.what());
        return;
    }
    // Entries whose names compare equal keep the order in which the library listed them.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Entry& a, const Entry& b) { return LayoutNames::sortsBefore(sortKey(a), sortKey(b)); });
    entries_.set(std::move(listed));

    std::optional<Entry> chosen;
    if (const auto name = library_.chosenName()) {
        const auto& all = entries_.get();
        // The name holds a value here, so an entry without one cannot match. A chosen layout
        // missing from the new list is asked of the library by name, which keeps chosen filled
        // after its file has gone.
        const auto found = std::find_if(all.begin(), all.end(), [&](const Entry& entry) { return entry.name == name; });
        chosen = found != all.end() ? *found : library_.entry(*name);
    }
    chosen_.set(std::move(chosen));
    selection_.set(library_.selection());
}

// A template needs no lookup. A custom layout is matched by file name and not by display name, so
// entries without a name are found too; one no longer listed gives nothing.
std::optional<ShownLayout> LayoutLibraryModel::shown(const ShownLayout::ID& id) const {
    if (const auto layout = id.templateLayout()) {
        return ShownLayout::ofTemplate(*layout);
    }
    const auto& all = entries_.get();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Entry& entry) { return entry.fileName == *id.fileName(); });
    if (found == all.end()) {
        return std::nullopt;
    }
    return ShownLayout::custom(*found);
}

ShownLayout LayoutLibraryModel::inUse() const {
    const auto& selected = selection_.get();
    // For a custom selection the chosen entry is returned without comparing names, which relies on
    // the library keeping the selected custom layout as the last chosen one.
    if (!selected.isCustom()) {
        return ShownLayout::ofTemplate(selected.layout());
    }
    // Chosen is only missing when the folder could not be listed since the model was made.
    return ShownLayout::custom(chosen_.get() ? *chosen_.get() : library_.entry(selected.customName()));
}

CustomLayoutEditor LayoutLibraryModel::editor(const Entry& entry) const {
    const auto& layout = readableLayout(entry);
    // The editor takes the base template along with the layout, so a template that fails to load
    // is also reported as a layout that could not be opened.
    return changing(quotedName(entry) + " could not be opened", [&] {
        return CustomLayoutEditor::editing(layout, CustomLayout::loadTemplate(layout.base(), library_.bundle()));
    });
}

CustomLayoutEditor LayoutLibraryModel::create(UserSettings::KeyboardLayout from, const Entry* replacing) const {
    return changing("The new layout could not be stored", [&] {
        std::optional<std::string> replaced;
        // The entry may have been deleted since it was shown, or have no name. Then replaced stays
        // empty and the new layout is added without taking another's place.
        if (replacing != nullptr && replacing->name && library_.contains(*replacing->name)) {
            replaced = replacing->name;
        }
        auto editor = CustomLayoutEditor::copying(CustomLayout::loadTemplate(from, library_.bundle()), replaced);
        editor.setDisplayName(library_.freeName(editor.displayName(), replaced));
        // Under onSave the editor is returned with nothing stored, and the library first hears of
        // the layout when the user saves.
        if (saving_ == LayoutSaving::eachChange) {
            editor.save(library_);
        }
        return editor;
    });
}

CustomLayout LayoutLibraryModel::duplicate(const Entry& entry) const {
    auto copy = readableLayout(entry);
    return changing(quotedName(entry) + " could not be copied", [&] {
        // "Work" becomes "Work copy", or what freeName makes of that when it is taken. The empty
        // second argument to save means that no stored layout is replaced.
        copy.displayName = library_.freeName(copy.displayName + " copy", std::nullopt);
        return library_.save(copy, std::nullopt, CustomLayout::now());
    });
}

CustomLayout LayoutLibraryModel::duplicate(UserSettings::KeyboardLayout layoutTemplate) const {
    return changing("The new layout could not be stored", [&] {
        CustomLayout copy(CustomLayout::loadTemplate(layoutTemplate, library_.bundle()));
        copy.displayName = library_.freeName(copy.displayName, std::nullopt);
        return library_.save(copy, std::nullopt, CustomLayout::now());
    });
}

void LayoutLibraryModel::rename(const Entry& entry, const std::string& name) {
    auto renamed = readableLayout(entry);
    // The name skips freeName on purpose of the exact-name rule: one that the library refuses
    // comes back as an error and is not altered. Passing the old name to save makes this a
    // replacement and not a second layout.
    renamed.displayName = name;
    try {
        changing(quotedName(entry) + " could not be renamed",
                 [&] { static_cast<void>(library_.save(renamed, entry.name, CustomLayout::now())); });
    } catch (const ChangeError&) {
        // The layout went from the library outside the program: the list shows it gone.
        if (entry.name && !library_.contains(*entry.name)) {
            // The entry may belong to the list that refresh replaces, so it must not be read after
            // this call.
            refresh();
        }
        throw;
    }
}

void LayoutLibraryModel::reset(const Entry& entry) const {
    const auto identity = entry.resettable();
    if (!entry.name || !identity) {
        fatal("Reset was offered for a custom layout without a name or a built-in base");
    }
    changing(quotedName(entry) + " could not be reset",
             [&] { static_cast<void>(library_.reset(*entry.name, *identity)); });
}

void LayoutLibraryModel::remove(const Entry& entry) const {
    changing(quotedName(entry) + " could not be deleted", [&] {
        // Without a name the file name is the only handle on the entry, which is how a file that
        // does not load can still be deleted.
        if (entry.name) {
            library_.deleteNamed(*entry.name);
        } else {
            library_.deleteUnnamedFile(entry.fileName);
        }
    });
}

void LayoutLibraryModel::use(const ShownLayout& shown) {
    if (const auto layout = shown.templateLayout()) {
        select(LayoutChoice::template_(*layout));
        return;
    }
    const auto* entry = shown.entry();
    // A choice identifies a custom layout by its library name, so an entry without one cannot be
    // selected and callers must not offer it.
    if (entry == nullptr || !entry->name) {
        fatal("A custom layout without a name was offered for typing");
    }
    select(LayoutChoice::custom(*entry->name));
}

void LayoutLibraryModel::select(const LayoutChoice& choice) {
    // Nothing changes in the library on this path, so no notification would come; the model has to
    // refresh itself to drop the stale entry.
    if (!library_.offered(choice)) {
        refresh();
        return;
    }
    library_.select(choice);
}

void LayoutLibraryModel::importFile(const std::filesystem::path& at) {
    // The file is read inside the callable, so that errors in reading it reach the handlers in
    // adopt.
    adopt([&] { return CustomLayoutFile::layoutInFile(at, library_.bundle()); });
}

void LayoutLibraryModel::importData(std::string_view data) {
    adopt([&] { return CustomLayoutFile::layout(data, library_.bundle()); });
}

void LayoutLibraryModel::importFailed(const std::exception& error) {
    importFailure_.set(ImportFailure{sentence("The file could not be read", error.what())});
}

// Reading and storing have separate try blocks, so the failure says which of the two went wrong.
// The specific handlers must stay ahead of the one for std::exception, which would otherwise take
// their errors, including the broken template that has to stop the program.
void LayoutLibraryModel::adopt(const std::function<CustomLayout()>& read) {
    std::optional<CustomLayout> layout;
    try {
        layout = read();
    } catch (const LayoutFileError& error) {
        importFailure_.set(ImportFailure{message(error)});
        return;
    } catch (const files::FileError& error) {
        importFailed(error);
        return;
    } catch (const KeyboardDefinitionLoader::LoaderError& error) {
        // The file's base is one of the five built-in templates by now: the program's own files are broken.
        fatal(std::string("Reading a shipped template failed: ") + error.what());
    } catch (const std::exception& error) {
        // Whatever else goes wrong with a file from outside is reported, never allowed to stop the program.
        importFailed(error);
        return;
    }
    try {
        // An import does not overwrite: it takes a free name and replaces nothing, so importing
        // the same file twice stores two layouts.
        layout->displayName = library_.freeName(layout->displayName, std::nullopt);
        const auto stored = library_.save(*layout, std::nullopt, CustomLayout::now());
        // The choice uses the name that save returned. It is published after the save has
        // refreshed the entries, so a screen that reacts to it can find the layout in the list.
        imported_.set(LayoutChoice::custom(stored.displayName));
    } catch (const std::exception& error) {
        importFailure_.set(ImportFailure{describe(error, "The layout could not be stored")});
    }
}

}  // namespace velk
