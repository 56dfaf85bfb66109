// The one model of the user's custom-layout library that every layout screen shares: the sorted entries,
// the layouts chosen and selected for typing, the last import and its failure, and the operations that
// change the library, with where their names come from and how their failures reach the user.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Editor/LayoutSaving.hpp"
#include "Editor/ShownLayout.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Main thread only. The library's change notes refresh the model within the post, so an operation that
// changes the library has refreshed the model before it returns.
class LayoutLibraryModel : public ObservableObject {
public:
    // Why the last import stored nothing: a whole sentence.
    struct ImportFailure {
        std::string message;

        // What the import alert says: the sentence and what did not happen.
        [[nodiscard]] std::string alertMessage() const { return message + " Nothing was imported."; }
        bool operator==(const ImportFailure&) const = default;
    };

    // A change of the library that did not happen, with the whole sentence the user reads. Nothing was
    // stored and the published state is as it was, so a caller that catches it shows the sentence and
    // opens nothing.
    class ChangeError : public Error {
    public:
        explicit ChangeError(const std::string& message) : Error(message) {}
        [[nodiscard]] std::string message() const { return what(); }
    };

    LayoutLibraryModel(CustomLayoutLibrary library, LayoutSaving saving);

    [[nodiscard]] const CustomLayoutLibrary& library() const { return library_; }
    [[nodiscard]] LayoutSaving saving() const { return saving_; }

    // Published state

    // Sorted by name (the file name for an entry without one) in name order (LayoutNames::sortsBefore).
    [[nodiscard]] const std::vector<CustomLayoutLibrary::Entry>& entries() const { return entries_.get(); }
    // The custom layout last chosen for typing, whether or not it is selected now; an unreadable entry
    // when its file has gone.
    [[nodiscard]] const std::optional<CustomLayoutLibrary::Entry>& chosen() const { return chosen_.get(); }
    [[nodiscard]] const LayoutChoice& selection() const { return selection_.get(); }
    [[nodiscard]] const std::optional<ImportFailure>& importFailure() const { return importFailure_.get(); }
    // The custom layout the last import stored, until the chooser has opened it.
    [[nodiscard]] const std::optional<LayoutChoice>& imported() const { return imported_.get(); }
    void clearImported() { imported_.set(std::nullopt); }

    // Re-reads the library. A folder that cannot be listed leaves everything as it was.
    void refresh();

    // Reading

    [[nodiscard]] std::optional<ShownLayout> shown(const ShownLayout::ID& id) const;
    // The layout selected for typing.
    [[nodiscard]] ShownLayout inUse() const;
    [[nodiscard]] bool contains(std::string_view name) const { return library_.contains(name); }
    [[nodiscard]] bool isShownInMenu(const LayoutChoice& choice) const { return library_.isShownInMenu(choice); }
    void showInMenu(const LayoutChoice& choice, bool shown) const { library_.showInMenu(choice, shown); }

    // Editors. Each throws ChangeError when the layout cannot be opened or stored.

    // The editor of a readable entry, starting as saved.
    [[nodiscard]] CustomLayoutEditor editor(const CustomLayoutLibrary::Entry& entry) const;
    // A new layout copied from the template under the free name for "<template> (custom)", taking the
    // place of the replaced entry when it is still stored. Stored at once under eachChange.
    [[nodiscard]] CustomLayoutEditor create(UserSettings::KeyboardLayout from,
                                            const CustomLayoutLibrary::Entry* replacing) const;

    // Changes stored at once under either policy. Each throws ChangeError and then changed nothing.

    // Stores "<name> copy" under its free name.
    CustomLayout duplicate(const CustomLayoutLibrary::Entry& entry) const;
    // Stores a new copy of the template under its free name.
    CustomLayout duplicate(UserSettings::KeyboardLayout layoutTemplate) const;
    // Stores the layout under exactly the given name. A layout gone from the library refreshes the model
    // before the error is thrown.
    void rename(const CustomLayoutLibrary::Entry& entry, const std::string& name);
    // Rewrites an unreadable entry that kept a built-in base as a fresh copy of that template.
    void reset(const CustomLayoutLibrary::Entry& entry) const;
    void remove(const CustomLayoutLibrary::Entry& entry) const;

    // Typing. A custom layout whose file has gone is not selected; the model re-reads the library.

    void use(const ShownLayout& shown);
    void select(const LayoutChoice& choice);

    // Import. Every failure is published as importFailure and nothing is stored.

    // Reads a regular file only: a pipe or a device is refused without being waited on.
    void importFile(const std::filesystem::path& at);
    // The bytes of a layout file, already read.
    void importData(std::string_view data);
    // The file picker itself failed.
    void importFailed(const std::exception& error);
    void dismissImportFailure() { importFailure_.set(std::nullopt); }

private:
    void adopt(const std::function<CustomLayout()>& read);

    CustomLayoutLibrary library_;
    LayoutSaving saving_;
    Published<std::vector<CustomLayoutLibrary::Entry>> entries_{*this};
    Published<std::optional<CustomLayoutLibrary::Entry>> chosen_{*this};
    Published<LayoutChoice> selection_;
    Published<std::optional<ImportFailure>> importFailure_{*this};
    Published<std::optional<LayoutChoice>> imported_{*this};
    ObserverToken changes_;
};

}  // namespace velk
