// The on-disk library of custom layouts: one JSON file per layout in one folder, the layout preferences
// in the user defaults, and a notice of every change.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velk {

class Bundle;
class UserDefaults;

// A value over a folder, a user-defaults store and the bundle the templates load from; it keeps no state
// between calls. Every successful change posts didChangeNotification on the default centre.
class CustomLayoutLibrary {
public:
    class LibraryError : public Error {
    public:
        enum class Kind { notFound, nameTooLong, nameTaken, unreadableFileName, blankName };

        // The file for a name that must exist is missing.
        [[nodiscard]] static LibraryError notFound(std::string name);
        // The layout's file name would take 256 UTF-8 bytes or more.
        [[nodiscard]] static LibraryError nameTooLong(std::string name);
        // Another layout has the name, ignoring case.
        [[nodiscard]] static LibraryError nameTaken(std::string name);
        // The file's name stands for no layout name; only ever kept in an unreadable entry.
        [[nodiscard]] static LibraryError unreadableFileName(std::string fileName);
        // The name is empty or only white space.
        [[nodiscard]] static LibraryError blankName();

        [[nodiscard]] Kind kind() const { return kind_; }
        // The layout name, or the file name of unreadableFileName; empty for blankName.
        [[nodiscard]] const std::string& value() const { return value_; }

        friend bool operator==(const LibraryError& a, const LibraryError& b) {
            return a.kind_ == b.kind_ && a.value_ == b.value_;
        }

    private:
        LibraryError(Kind kind, std::string value);

        Kind kind_;
        std::string value_;
    };

    // The user info of a change notice that renamed a layout, under the key "rename".
    struct Rename {
        std::string from;
        std::string to;

        // The payload of the notice; none when it carries no rename.
        [[nodiscard]] static std::optional<Rename> in(const Notification& notification);
        bool operator==(const Rename&) const = default;
    };

    // The user info of a change notice that deleted a layout, under the key "deletion".
    struct Deletion {
        std::string name;

        // The payload of the notice; none when it carries no deletion.
        [[nodiscard]] static std::optional<Deletion> in(const Notification& notification);
        bool operator==(const Deletion&) const = default;
    };

    // A readable layout with the keyboard it resolves to over its template.
    struct Loaded {
        CustomLayout layout;
        KeyboardLayout keyboardLayout;
    };

    // What can still be read of a layout file that does not load.
    struct Identity {
        std::string displayName;
        std::string baseName;
        std::optional<std::string> description;
        std::optional<std::string> shavianDisplayName;
        std::optional<std::string> shavianDescription;
        std::optional<std::string> author;

        // Needs "displayName" and "base" as strings; the other texts are kept only when they are strings.
        // Throws the JSON reader's errors.
        [[nodiscard]] static Identity decode(std::string_view bytes);
        // The built-in template that baseName names.
        [[nodiscard]] std::optional<UserSettings::KeyboardLayout> base() const;
        bool operator==(const Identity&) const = default;
    };

    // One file of the folder as listed.
    struct Entry {
        struct Unreadable {
            std::optional<Identity> identity;
            // What stopped the file from loading.
            std::exception_ptr error;
        };
        using Content = std::variant<Loaded, Unreadable>;

        // The name on disk, with its extension.
        std::string fileName;
        // The layout name the file name stands for; absent when it stands for none.
        std::optional<std::string> name;
        Content content;
        // The file's bytes as read; absent when it could not be read.
        std::optional<std::string> record;

        [[nodiscard]] const std::string& id() const { return fileName; }
        [[nodiscard]] const CustomLayout* layout() const;
        [[nodiscard]] bool isUnreadable() const { return layout() == nullptr; }
        // The identity of an unreadable file whose base is a built-in template.
        [[nodiscard]] std::optional<Identity> resettable() const;
    };

    static constexpr std::string_view didChangeNotification = "CustomLayoutLibraryDidChange";
    static constexpr std::string_view renameKey = "rename";
    static constexpr std::string_view deletionKey = "deletion";

    // Touches nothing on disk. An absent bundle means the core library's own.
    CustomLayoutLibrary(std::filesystem::path directory, UserDefaults& defaults, const Bundle* bundle = nullptr);

    // "Velk Keys"/"Layouts" in the user's data folder. Throws files::FileError when the user has none.
    [[nodiscard]] static std::filesystem::path sharedDirectory();

    [[nodiscard]] const std::filesystem::path& directory() const { return directory_; }
    [[nodiscard]] UserDefaults& defaults() const { return *defaults_; }
    [[nodiscard]] const Bundle* bundle() const { return bundle_; }

    // The file of a layout name: "%", "/", ":" and control and format characters percent-escaped, a
    // leading "." written "%2E", then ".json". Never looks at the disk.
    [[nodiscard]] std::filesystem::path url(std::string_view name) const;

    // Reading

    // One entry per layout file, in listing order; an earlier entry whose file is unchanged is reused.
    // Throws only when the folder cannot be listed.
    [[nodiscard]] std::vector<Entry> entries(const std::vector<Entry>& reusing = {}) const;
    // The entry for one name; problems are kept in the entry.
    [[nodiscard]] Entry entry(std::string_view name) const;
    // Throws notFound for a missing file, else as load.
    [[nodiscard]] Loaded loadNamed(std::string_view name) const;
    // Decodes and validates one layout file's bytes.
    [[nodiscard]] Loaded load(std::string_view bytes) const;
    // The layout names of the folder's files, in listing order; files that stand for no name are left out.
    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] bool contains(std::string_view name) const;

    // Writing

    // Stores the layout under its display name, dated `at`; `replacing` is the name it is stored under
    // now, none for a new layout. Returns the layout as written.
    CustomLayout save(const CustomLayout& layout, const std::optional<std::string>& replacing,
                      CustomLayout::Date at) const;
    // Saves the layout as new under the free name for its display name.
    CustomLayout add(const CustomLayout& layout, CustomLayout::Date at) const;
    // A name no other layout has, ignoring case: the name itself, else it numbered " 2", " 3", ….
    [[nodiscard]] std::string freeName(std::string_view name, const std::optional<std::string>& replacing) const;
    // Removes a layout; a file already gone counts as removed. Deleting the selected layout selects the
    // template its file names.
    void deleteNamed(std::string_view name) const;
    // Removes a listed file of this folder whose name stands for no layout name.
    void deleteUnnamedFile(std::string_view fileName) const;
    // Replaces an unreadable layout by a fresh copy of its template that keeps the identity's texts.
    CustomLayout reset(std::string_view name, const Identity& identity) const;

    // Preferences

    [[nodiscard]] LayoutChoice selection() const;
    [[nodiscard]] std::optional<std::string> chosenName() const;
    void select(const LayoutChoice& choice) const;
    // The choice, unless it is a custom layout without a file.
    [[nodiscard]] std::optional<LayoutChoice> offered(const LayoutChoice& choice) const;
    // A custom layout's file bytes; none for a template or an unreadable file.
    [[nodiscard]] std::optional<std::string> record(const LayoutChoice& choice) const;
    [[nodiscard]] std::vector<LayoutChoice> menuChoices() const;
    [[nodiscard]] bool isShownInMenu(const LayoutChoice& choice) const;
    void showInMenu(const LayoutChoice& choice, bool shown) const;

private:
    void validate(std::string_view name) const;
    [[nodiscard]] bool isTaken(std::string_view name) const;
    CustomLayout insert(const CustomLayout& layout, CustomLayout::Date at) const;
    CustomLayout write(const CustomLayout& layout, CustomLayout::Date at) const;
    CustomLayout rename(const std::string& from, const CustomLayout& layout, CustomLayout::Date at) const;
    [[nodiscard]] std::vector<std::string> layoutFiles() const;
    [[nodiscard]] Entry buildEntry(std::string name, std::string fileName, const Entry* previous) const;

    std::filesystem::path directory_;
    UserDefaults* defaults_;
    const Bundle* bundle_;
};

}  // namespace velk
