/*
 * Stores each custom layout as a JSON record in one folder, under a file name from which the
 * layout name can be recovered. Listing turns every layout file into an entry, and one that cannot
 * be loaded is kept with its error and whatever identity can still be read. Saving picks between a
 * new file, an overwrite and a rename. Changes to files come first, then the preferences that
 * refer to layouts by name, then the change notification, so observers find both up to date. The
 * object caches no layouts: each call reads the folder again.
 */
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"

#include "Core/CustomLayouts/CustomLayoutPreferences.hpp"
#include "Core/CustomLayouts/LayoutNames.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <any>
#include <cerrno>
#include <exception>
#include <map>
#include <memory>
#include <utility>

namespace velk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileExtension = ".json";
// A name's file name must fit one path component.
constexpr std::size_t maximumFileNameBytes = 255;
// Layout files are small; anything far larger is refused before it is parsed.
constexpr std::size_t maximumRecordBytes = 1 << 20;

// The percent sign has to be escaped for the encoding to be reversible, and the slash because it
// would split the path. Control and format characters are invisible in a listing, so they are
// spelled out too.
[[nodiscard]] bool isEscaped(char32_t scalar) {
    if (scalar == U'%' || scalar == U'/' || scalar == U':') {
        return true;
    }
    const auto category = text::generalCategory(scalar);
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
}

// Each byte of an escaped character becomes a percent sign and two upper-case digits: "a/b" gives
// "a%2Fb.json" and "50%" gives "50%25.json". layoutName compares against this exact spelling, so a
// change here would leave files already stored without a name.
[[nodiscard]] std::string fileName(std::string_view name) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char32_t scalar : text::scalars(name)) {
        const auto bytes = text::utf8(scalar);
        if (!isEscaped(scalar)) {
            escaped += bytes;
            continue;
        }
        for (const unsigned char byte : bytes) {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0xF];
        }
    }
    // Only a leading dot is escaped, as it would hide the file: ".x" becomes "%2Ex.json", while
    // "v1.2" keeps its dot.
    if (escaped.starts_with('.')) {
        escaped.replace(0, 1, "%2E");
    }
    return escaped + std::string(fileExtension);
}

// Lower-case digits are decoded as well, but layoutName then turns such a file name down, since
// escaping writes upper case.
[[nodiscard]] std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

[[nodiscard]] std::optional<std::string> percentDecoded(std::string_view escaped) {
    std::string decoded;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            decoded += escaped[i];
            continue;
        }
        // Both digits must be there: "%2F" passes with its last digit at i + 2, while a name
        // ending in "%2" is refused.
        if (i + 2 >= escaped.size()) {
            return std::nullopt;
        }
        const auto high = hexDigit(escaped[i + 1]);
        const auto low = hexDigit(escaped[i + 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        decoded += static_cast<char>(*high << 4 | *low);
        i += 2;
    }
    // Escapes can spell any bytes, such as a lone "%FF", so the result is checked as a whole once
    // all of them are decoded.
    if (!text::isValidUTF8(decoded)) {
        return std::nullopt;
    }
    return decoded;
}

// The layout name a listed file stands for. A file name that decodes but does not escape back to itself
// (a lower-case or needless escape) stands for none: the name's own file is another path, and only the
// unnamed-file operations still reach this one.
[[nodiscard]] std::optional<std::string> layoutName(std::string_view listedFileName) {
    if (!listedFileName.ends_with(fileExtension)) {
        return std::nullopt;
    }
    auto name = percentDecoded(listedFileName.substr(0, listedFileName.size() - fileExtension.size()));
    // For example "a%2fb.json" decodes to "a/b", whose own file is "a%2Fb.json", so the listed
    // file gets no name.
    if (!name || fileName(*name) != listedFileName) {
        return std::nullopt;
    }
    return name;
}

// What stands before a trailing blank and decimal digits (" \d+$"), if the name ends so.
[[nodiscard]] std::optional<std::string> numberedStem(std::string_view name) {
    // For "Layout 12" the scan stops at 7, just after the blank, and the stem is "Layout".
    // "Layout12" has no blank and "12" has nothing before its digits, so both give none.
    const auto scalars = text::scalars(name);
    auto end = scalars.size();
    while (end > 0 && text::isDecimalDigit(scalars[end - 1])) {
        --end;
    }
    if (end == scalars.size() || end == 0 || scalars[end - 1] != U' ') {
        return std::nullopt;
    }
    return text::utf8(std::u32string_view(scalars).substr(0, end - 1));
}

[[nodiscard]] std::optional<std::string> readRecord(const fs::path& path) {
    return files::readFile(path, maximumRecordBytes);
}

// The parser gets the same byte limit as the file read, so a record that could be read is not
// refused for its size here.
[[nodiscard]] json::Value parseRecord(std::string_view bytes) {
    json::ParseOptions options;
    options.maxBytes = maximumRecordBytes;
    return json::parse(bytes, options);
}

[[nodiscard]] std::string encodeRecord(const CustomLayout& layout) {
    return json::encode(layout.encode(/*customLayoutFile=*/false));
}

// Removes a file; one that is already gone counts as removed.
void removeFile(const fs::path& path) {
    // With an error code the call reports failure without throwing, so a file already gone can be
    // told apart from one that could not be removed.
    std::error_code error;
    fs::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw files::FileError("remove", path, error.value());
    }
}

void post(UserInfo userInfo = {}) {
    NotificationCenter::defaultCenter().post(std::string(CustomLayoutLibrary::didChangeNotification),
                                             std::move(userInfo));
}

template <class Payload>
[[nodiscard]] std::optional<Payload> payload(const Notification& notification, std::string_view key) {
    const auto found = notification.userInfo.find(std::string(key));
    if (found == notification.userInfo.end()) {
        return std::nullopt;
    }
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // a foreign payload reads as none, like a missing key.
    if (const auto* value = std::any_cast<Payload>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

// The member when it is a string, else none: a field of another kind does not keep an identity from being read.
[[nodiscard]] std::optional<std::string> lenientOptionalString(const json::Decoder& decoder, std::string_view key) {
    const auto member = decoder.ifPresent(key);
    if (!member || !member->value().is_string()) {
        return std::nullopt;
    }
    return member->string();
}

[[nodiscard]] std::string_view caseName(CustomLayoutLibrary::LibraryError::Kind kind) {
    using Kind = CustomLayoutLibrary::LibraryError::Kind;
    switch (kind) {
        case Kind::notFound:
            return "notFound";
        case Kind::nameTooLong:
            return "nameTooLong";
        case Kind::nameTaken:
            return "nameTaken";
        case Kind::unreadableFileName:
            return "unreadableFileName";
        case Kind::blankName:
            return "blankName";
    }
    fatal("A library error of no known kind");
}

}  // namespace

// Errors and notice payloads

CustomLayoutLibrary::LibraryError::LibraryError(Kind kind, std::string value)
    : Error(kind == Kind::blankName ? std::string(caseName(kind)) : std::string(caseName(kind)) + "(" + value + ")"),
      kind_(kind),
      value_(std::move(value)) {}

CustomLayoutLibrary::LibraryError CustomLayoutLibrary::LibraryError::notFound(std::string name) {
    return {Kind::notFound, std::move(name)};
}
CustomLayoutLibrary::LibraryError CustomLayoutLibrary::LibraryError::nameTooLong(std::string name) {
    return {Kind::nameTooLong, std::move(name)};
}
CustomLayoutLibrary::LibraryError CustomLayoutLibrary::LibraryError::nameTaken(std::string name) {
    return {Kind::nameTaken, std::move(name)};
}
CustomLayoutLibrary::LibraryError CustomLayoutLibrary::LibraryError::unreadableFileName(std::string fileName) {
    return {Kind::unreadableFileName, std::move(fileName)};
}
CustomLayoutLibrary::LibraryError CustomLayoutLibrary::LibraryError::blankName() { return {Kind::blankName, {}}; }

std::optional<CustomLayoutLibrary::Rename> CustomLayoutLibrary::Rename::in(const Notification& notification) {
    return payload<Rename>(notification, renameKey);
}

std::optional<CustomLayoutLibrary::Deletion> CustomLayoutLibrary::Deletion::in(const Notification& notification) {
    return payload<Deletion>(notification, deletionKey);
}

// Needs only the display name and the base, and does not look at the mapping. A record whose faces
// or ligatures are refused can therefore still say which layout it was.
CustomLayoutLibrary::Identity CustomLayoutLibrary::Identity::decode(std::string_view bytes) {
    const auto value = parseRecord(bytes);
    const json::Decoder decoder(value);
    return {
        .displayName = decoder.at("displayName").string(),
        .baseName = decoder.at("base").string(),
        .description = lenientOptionalString(decoder, "description"),
        .shavianDisplayName = lenientOptionalString(decoder, "shavianDisplayName"),
        .shavianDescription = lenientOptionalString(decoder, "shavianDescription"),
        .author = lenientOptionalString(decoder, "author"),
    };
}

std::optional<UserSettings::KeyboardLayout> CustomLayoutLibrary::Identity::base() const {
    return UserSettings::keyboardLayout(baseName);
}

// The pointer leads into the entry itself and is good only while the entry lives and keeps its
// content.
const CustomLayout* CustomLayoutLibrary::Entry::layout() const {
    if (const auto* loaded = std::get_if<Loaded>(&content)) {
        return &loaded->layout;
    }
    return nullptr;
}

// A reset rebuilds the layout from its base template, so an unreadable entry qualifies only if its
// identity was read and names a known template.
std::optional<CustomLayoutLibrary::Identity> CustomLayoutLibrary::Entry::resettable() const {
    const auto* unreadable = std::get_if<Unreadable>(&content);
    if (!unreadable || !unreadable->identity || !unreadable->identity->base()) {
        return std::nullopt;
    }
    return unreadable->identity;
}

// Location

CustomLayoutLibrary::CustomLayoutLibrary(fs::path directory, UserDefaults& defaults, const Bundle* bundle)
    : directory_(std::move(directory)), defaults_(&defaults), bundle_(bundle) {}

fs::path CustomLayoutLibrary::sharedDirectory() { return files::dataHome() / "Velk Keys" / "Layouts"; }

// Escaping leaves no slash and no leading dot, so the path is a direct child of the folder: "../x"
// gives "%2E.%2Fx.json".
fs::path CustomLayoutLibrary::url(std::string_view name) const { return directory_ / fileName(name); }

// Reading

std::vector<std::string> CustomLayoutLibrary::layoutFiles() const {
    std::error_code error;
    fs::directory_iterator listing(directory_, error);
    // A folder that does not exist yet is an empty library, not an error.
    if (error == std::errc::no_such_file_or_directory) {
        return {};
    }
    std::vector<std::string> found;
    for (; !error && listing != fs::directory_iterator(); listing.increment(error)) {
        const auto& path = listing->path();
        // Kept apart from the listing's error so that one odd file does not end the loop. When its
        // kind cannot be told, the file counts as no directory and is still listed.
        std::error_code kindError;
        // Case-sensitive, as the names this library writes.
        if (path.extension().string() == fileExtension && !listing->is_directory(kindError)) {
            found.push_back(path.filename().string());
        }
    }
    // A failed increment also ends the loop, so the error is looked at afterwards; a partial list
    // is not returned as if it were whole.
    if (error) {
        throw files::FileError("list", directory_, error.value());
    }
    return found;
}

// Files that stand for no name are left out here, while entries lists them as unreadable.
std::vector<std::string> CustomLayoutLibrary::names() const {
    std::vector<std::string> found;
    for (const auto& file : layoutFiles()) {
        if (auto name = layoutName(file)) {
            found.push_back(std::move(*name));
        }
    }
    return found;
}

bool CustomLayoutLibrary::contains(std::string_view name) const {
    std::error_code error;
    // The error is dropped: a path that cannot be examined counts as not there.
    return fs::exists(url(name), error);
}

std::vector<CustomLayoutLibrary::Entry> CustomLayoutLibrary::entries(const std::vector<Entry>& reusing) const {
    // Points into the caller's list, which outlives this call. Should two old entries share a file
    // name, the first is kept.
    std::map<std::string, const Entry*, std::less<>> previous;
    for (const auto& entry : reusing) {
        previous.emplace(entry.fileName, &entry);
    }
    std::vector<Entry> listed;
    for (auto& file : layoutFiles()) {
        auto name = layoutName(file);
        if (!name) {
            // The error takes its copy of the file name before the next line moves the name away.
            auto error = std::make_exception_ptr(LibraryError::unreadableFileName(file));
            listed.push_back({std::move(file), std::nullopt, Entry::Unreadable{std::nullopt, error}, std::nullopt});
            continue;
        }
        // Looked up before the call below, which moves the file name out.
        const auto earlier = previous.find(file);
        listed.push_back(
            buildEntry(std::move(*name), std::move(file), earlier == previous.end() ? nullptr : earlier->second));
    }
    return listed;
}

CustomLayoutLibrary::Entry CustomLayoutLibrary::entry(std::string_view name) const {
    return buildEntry(std::string(name), url(name).filename().string(), nullptr);
}

// Works in stages: read the bytes, load the layout, and if that fails read at least the identity.
// Failures of these stages end up in the entry instead of being thrown, so one bad file does not
// spoil a listing.
CustomLayoutLibrary::Entry CustomLayoutLibrary::buildEntry(std::string name, std::string file,
                                                           const Entry* previous) const {
    std::optional<std::string> bytes;
    std::exception_ptr error;
    try {
        bytes = readRecord(url(name));
        // A file can vanish between the listing and this read; it then becomes an unreadable
        // entry.
        if (!bytes) {
            error = std::make_exception_ptr(LibraryError::notFound(name));
        }
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    // Equal bytes bring back the earlier entry whole, readable or not, which saves decoding, the
    // template and validation. Nothing but the bytes is compared.
    if (bytes && previous && previous->record == bytes) {
        return *previous;
    }
    if (bytes) {
        try {
            // Loaded into a local first: if this throws, the name, file and bytes have not been
            // moved yet and can still fill the unreadable entry below.
            auto loaded = load(*bytes);
            return {std::move(file), std::move(name), std::move(loaded), std::move(bytes)};
        } catch (const std::exception&) {
            error = std::current_exception();
        }
    }
    std::optional<Identity> identity;
    if (bytes) {
        try {
            identity = Identity::decode(*bytes);
        } catch (const std::exception&) {
            // Nothing of the file can be read.
        }
    }
    return {std::move(file), std::move(name), Entry::Unreadable{std::move(identity), error}, std::move(bytes)};
}

// Unlike buildEntry, this throws when the file is missing or its record is refused.
CustomLayoutLibrary::Loaded CustomLayoutLibrary::loadNamed(std::string_view name) const {
    const auto bytes = readRecord(url(name));
    if (!bytes) {
        throw LibraryError::notFound(std::string(name));
    }
    return load(*bytes);
}

CustomLayoutLibrary::Loaded CustomLayoutLibrary::load(std::string_view bytes) const {
    const auto value = parseRecord(bytes);
    const json::Decoder decoder(value);
    auto layout = CustomLayout::decode(decoder, /*customLayoutFile=*/false);
    const auto template_ = CustomLayout::loadTemplate(layout.base(), bundle_);
    if (layout.recordStoresAutomaticOptionFaces(decoder)) {
        layout.customizable.option = template_.optionFacesSet(layout.customizable);
    }
    // Validation gives the resolved keyboard, which is returned with the layout so that callers
    // need not resolve it again. The template is first laid out in the layout's touch arrangement,
    // as that is what the layout is checked over.
    auto keyboardLayout = template_.laidOut(layout.mobileGeometry).validatedLayout(layout.customizable);
    return {std::move(layout), std::move(keyboardLayout)};
}

// Names

void CustomLayoutLibrary::validate(std::string_view name) const {
    if (LayoutNames::isBlank(name)) {
        throw LibraryError::blankName();
    }
    // The limit applies to the escaped bytes with the extension, not to characters. 250 ASCII
    // letters just fit with the five bytes of ".json", but only 62 Shavian letters do: 248 + 5 =
    // 253, while 63 make 257. An escaped slash costs three.
    if (fileName(name).size() > maximumFileNameBytes) {
        throw LibraryError::nameTooLong(std::string(name));
    }
}

bool CustomLayoutLibrary::isTaken(std::string_view name) const {
    // Case is ignored on every file system, so "Work" blocks "work" even where both files could
    // exist side by side.
    const auto all = names();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& other) { return LayoutNames::sameIgnoringCase(other, name); });
}

// Gives the name itself when it is free, else the name with the lowest free number from 2 up. With
// "Layout" and "Layout 2" stored, "Layout 2" becomes "Layout 3": its stem is taken too, so
// counting goes on from the stem.
std::string CustomLayoutLibrary::freeName(std::string_view name, const std::optional<std::string>& replacing) const {
    validate(name);
    auto others = names();
    if (replacing) {
        // The layout being replaced does not stand in its own way and may keep its name.
        std::erase(others, *replacing);
    }
    const auto isFree = [&](std::string_view candidate) {
        return std::none_of(others.begin(), others.end(),
                            [&](const std::string& other) { return LayoutNames::sameIgnoringCase(other, candidate); });
    };
    if (isFree(name)) {
        return std::string(name);
    }
    std::string base(name);
    // The number is cut off only when the stem is itself a stored name. If "Layout" is free, the 2
    // is taken as part of the name and the copy becomes "Layout 2 2".
    if (auto stem = numberedStem(name); stem && !isFree(*stem)) {
        base = std::move(*stem);
    }
    for (std::size_t n = 2;; ++n) {
        auto candidate = base + " " + std::to_string(n);
        if (isFree(candidate)) {
            // The added number can push a name over the length limit that passed without it, so
            // the result is checked again.
            validate(candidate);
            return candidate;
        }
    }
}

// Writing

CustomLayout CustomLayoutLibrary::write(const CustomLayout& layout, CustomLayout::Date at) const {
    auto dated = layout;
    dated.updatedAt = at;
    // Replaces whatever is stored under the display name; save settles name conflicts before it
    // gets here. The dated copy is returned so that the caller holds what is on disk.
    files::writeAtomically(url(dated.displayName), encodeRecord(dated));
    return dated;
}

// A rename is one no-replace rename of the layout's own file, after the new content is written into it:
// it either takes effect whole or leaves the old file as it was, and it never replaces another layout's
// file, also where two file names differ only in case.
CustomLayout CustomLayoutLibrary::rename(const std::string& from, const CustomLayout& layout,
                                         CustomLayout::Date at) const {
    const auto oldPath = url(from);
    const auto newPath = url(layout.displayName);
    // Kept in memory because the old file is overwritten before the rename and has to be put back
    // if the rename fails.
    const auto oldBytes = readRecord(oldPath);
    if (!oldBytes) {
        throw LibraryError::notFound(from);
    }
    auto dated = layout;
    dated.updatedAt = at;
    files::writeAtomically(oldPath, encodeRecord(dated));
    try {
        files::renameNoReplace(oldPath, newPath);
    } catch (const files::FileError& error) {
        files::writeAtomically(oldPath, *oldBytes);
        // save has already looked for a taken name, but a file can appear in between; the rename
        // itself notices and the caller gets the usual error.
        if (error.code == EEXIST) {
            throw LibraryError::nameTaken(layout.displayName);
        }
        throw;
    }
    return dated;
}

CustomLayout CustomLayoutLibrary::insert(const CustomLayout& layout, CustomLayout::Date at) const {
    auto written = write(layout, at);
    // The preferences take on the name only once the file exists; a failed write leaves them alone
    // and posts nothing.
    CustomLayoutPreferences(*defaults_).adoptNewLayout(written.displayName);
    post();
    return written;
}

CustomLayout CustomLayoutLibrary::save(const CustomLayout& layout, const std::optional<std::string>& replacing,
                                       CustomLayout::Date at) const {
    const auto& name = layout.displayName;
    validate(name);
    // A change of case only, such as "Work" to "work", skips the search, which would find the
    // layout's own old name and refuse it.
    if (!replacing || !LayoutNames::sameIgnoringCase(*replacing, name)) {
        if (isTaken(name)) {
            throw LibraryError::nameTaken(name);
        }
        if (!replacing) {
            return insert(layout, at);
        }
    }
    const auto& storedName = *replacing;
    // Without this check, an overwrite would bring back a layout that was deleted in the meantime.
    if (!contains(storedName)) {
        throw LibraryError::notFound(storedName);
    }
    // An exact comparison: a name that differs only in case goes on to the rename, so that the
    // file name follows it.
    if (name == storedName) {
        auto written = write(layout, at);
        post();
        return written;
    }
    auto written = rename(storedName, layout, at);
    // Repointed before the notice goes out, so an observer that reads the preferences no longer
    // meets the old name.
    CustomLayoutPreferences(*defaults_).repointReferences(storedName, name);
    post({{std::string(renameKey), Rename{storedName, name}}});
    return written;
}

CustomLayout CustomLayoutLibrary::add(const CustomLayout& layout, CustomLayout::Date at) const {
    auto named = layout;
    // The name is made free first and then saved as new, so adding a layout twice gives two files,
    // the second one numbered.
    named.displayName = freeName(layout.displayName, std::nullopt);
    return save(named, std::nullopt, at);
}

void CustomLayoutLibrary::deleteNamed(std::string_view name) const {
    const CustomLayoutPreferences preferences(*defaults_);
    std::optional<UserSettings::KeyboardLayout> fallback;
    // Only deleting the selected layout calls for a fallback. Its base has to be read now, as the
    // record is gone after the removal.
    if (preferences.selection() == LayoutChoice::custom(std::string(name))) {
        try {
            if (const auto bytes = readRecord(url(name))) {
                fallback = Identity::decode(*bytes).base();
            }
        } catch (const std::exception&) {
            // A file that cannot be read names no template to fall back to.
        }
    }
    // If the removal fails it throws here, before any preference is touched.
    removeFile(url(name));
    preferences.repointReferences(std::string(name), std::nullopt);
    // Stored after the repointing, so the template has the last word on the selection. Without a
    // readable base, the selection stays as the repointing left it.
    if (fallback) {
        preferences.store(LayoutChoice::template_(*fallback));
    }
    post({{std::string(deletionKey), Deletion{std::string(name)}}});
}

void CustomLayoutLibrary::deleteUnnamedFile(std::string_view file) const {
    // Only a file as listed: one path component in this folder, standing for no layout name.
    const fs::path path(file);
    // A path with more than one component differs from its own file name, and a zero byte would
    // cut the name short in the system call. A file that does stand for a layout belongs to
    // deleteNamed, which also updates the preferences. Passing any of these is a caller's mistake
    // and stops the program.
    if (file.empty() || path.filename() != path || file == "." || file == ".." ||
        file.find('\0') != std::string_view::npos || !file.ends_with(fileExtension) || layoutName(file)) {
        fatal("deleteUnnamedFile was given a file that is no unnamed layout file");
    }
    removeFile(directory_ / path);
    post();
}

// Rebuilds the layout from its base template and keeps only the texts of the identity; the faces,
// ligatures and other edits of the old record are lost.
CustomLayout CustomLayoutLibrary::reset(std::string_view name, const Identity& identity) const {
    const auto base = identity.base();
    if (!base) {
        throw LayoutMappingError::unknownTemplate(identity.baseName);
    }
    CustomLayout layout(CustomLayout::loadTemplate(*base, bundle_));
    layout.displayName = identity.displayName;
    layout.description = identity.description.value_or("");
    layout.shavianDisplayName = identity.shavianDisplayName.value_or("");
    layout.shavianDescription = identity.shavianDescription.value_or("");
    layout.author = identity.author.value_or("");
    const auto now = CustomLayout::now();
    // The stored name and the display name in the record may differ. Passing the stored one as
    // replaced lets save overwrite or rename that file; if it is gone, the layout is added under a
    // free name.
    if (contains(name)) {
        return save(layout, std::string(name), now);
    }
    layout.displayName = freeName(identity.displayName, std::nullopt);
    return save(layout, std::nullopt, now);
}

// Preferences

LayoutChoice CustomLayoutLibrary::selection() const { return CustomLayoutPreferences(*defaults_).selection(); }

std::optional<std::string> CustomLayoutLibrary::chosenName() const {
    return CustomLayoutPreferences(*defaults_).chosenName();
}

void CustomLayoutLibrary::select(const LayoutChoice& choice) const {
    CustomLayoutPreferences(*defaults_).store(choice);
    post();
}

// Only a custom choice can go stale, when its file is gone; a template choice passes unchecked.
std::optional<LayoutChoice> CustomLayoutLibrary::offered(const LayoutChoice& choice) const {
    if (choice.isCustom() && !contains(choice.customName())) {
        return std::nullopt;
    }
    return choice;
}

// Gives the raw bytes without parsing them, so a damaged record is returned as well. A template, a
// missing file and a failed read all give none.
std::optional<std::string> CustomLayoutLibrary::record(const LayoutChoice& choice) const {
    if (!choice.isCustom()) {
        return std::nullopt;
    }
    try {
        return readRecord(url(choice.customName()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<LayoutChoice> CustomLayoutLibrary::menuChoices() const {
    // The preferences hold names only, so they are handed a test against the folder to tell which
    // layouts still exist.
    return CustomLayoutPreferences(*defaults_).menuChoices([this](const std::string& name) { return contains(name); });
}

bool CustomLayoutLibrary::isShownInMenu(const LayoutChoice& choice) const {
    return CustomLayoutPreferences(*defaults_).isShownInMenu(choice);
}

void CustomLayoutLibrary::showInMenu(const LayoutChoice& choice, bool shown) const {
    CustomLayoutPreferences(*defaults_).showInMenu(choice, shown);
    post();
}

}  // namespace velk
