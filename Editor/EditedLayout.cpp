/*
 * Keeps the edited layout as a library name, an editor held in memory, or both, together with the
 * current opening. The other constructors delegate to the default one, so a handle has an opening
 * before a layout is attached. A name is looked up in the library's entries at each call rather
 * than kept as an entry. Starting again asks the model for a copy first, silences the old opening,
 * then publishes a successor that inherits its history.
 */
#include "Editor/EditedLayout.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

[[nodiscard]] std::shared_ptr<LayoutEditorOpening> freshOpening() {
    return std::make_shared<LayoutEditorOpening>(false);
}

}  // namespace

EditedLayout::EditedLayout() : opening_(*this, freshOpening()) {}

EditedLayout::EditedLayout(const CustomLayoutLibrary::Entry& entry, const LayoutLibraryModel& layouts)
    : EditedLayout() {
    unsavedEditor_ = layouts.editor(entry);
    name_.set(entry.name);
}

EditedLayout::EditedLayout(UserSettings::KeyboardLayout copying, const LayoutLibraryModel& layouts) : EditedLayout() {
    unsavedEditor_ = layouts.create(copying, nullptr);
}

void EditedLayout::edit(const std::string& name) {
    if (name_.get() != name) {
        // The opening is replaced before the name is published, so a handler told of the name
        // already reads the new opening.
        startNewOpening();
    }
    name_.set(name);
}

void EditedLayout::startNewOpening() { opening_.set(freshOpening()); }

void EditedLayout::startAgain(UserSettings::KeyboardLayout from, const LayoutLibraryModel& layouts) {
    const auto replaced = entry(layouts);
    auto copy = layouts.create(from, replaced ? &*replaced : nullptr);
    // From here on the old opening's session stores nothing, so it cannot overwrite the fresh copy.
    opening_.get()->layoutWillBeReplaced();
    if (layouts.saving() == LayoutSaving::eachChange) {
        name_.set(copy.storedName());
    } else {
        unsavedEditor_ = std::move(copy);
    }
    // The history is read from the old opening before set() replaces it, and next is filled before
    // it is published, so subscribers find the history in place.
    auto history = opening_.get()->history();
    auto next = freshOpening();
    next->setHistory(std::move(history));
    opening_.set(std::move(next));
}

std::optional<CustomLayoutLibrary::Entry> EditedLayout::entry(const LayoutLibraryModel& layouts) const {
    if (!name_.get()) {
        return std::nullopt;
    }
    const auto& all = layouts.entries();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const CustomLayoutLibrary::Entry& entry) { return entry.name == name_.get(); });
    if (found == all.end()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<CustomLayoutEditor> EditedLayout::editor(const LayoutLibraryModel& layouts) const {
    if (unsavedEditor_) {
        return unsavedEditor_;
    }
    // A file that became unreadable is shown by a view of its own, never edited.
    if (const auto stored = entry(layouts); stored && !stored->isUnreadable()) {
        return layouts.editor(*stored);
    }
    return std::nullopt;
}

}  // namespace velk
