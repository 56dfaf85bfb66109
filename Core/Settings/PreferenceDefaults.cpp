/*
 * Turns the settings declaration in the core bundle into a checked map from key to default, and
 * registers that map with the user defaults. The file passes through declarationFile,
 * readSpecifiers and defaults, and the results stay in two function-local statics that the
 * accessors and the registration share. A missing file travels as an exception, which
 * registerDefaults lets out and the two public accessors turn into a stop. A malformed or
 * contradictory declaration stops the program during loading.
 */
#include "Core/Settings/PreferenceDefaults.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

#include <utility>

namespace velk {

namespace {

std::filesystem::path declarationFile() {
    const auto file = Bundle::core().url("Root", "plist", "Settings.bundle");
    if (!file) {
        throw PreferenceDefaults::MissingDeclaration(
            "The settings declaration Settings.bundle/Root.plist is missing from the resources in " +
            Bundle::core().root().string());
    }
    return *file;
}

std::string message(PreferenceDefaults::DeclarationError::Kind kind, const std::string& key) {
    switch (kind) {
        case PreferenceDefaults::DeclarationError::Kind::noDefaultValue:
            return "The setting \"" + key + "\" is declared without a DefaultValue (noDefaultValue)";
        case PreferenceDefaults::DeclarationError::Kind::conflictingDefaults:
            return "The setting \"" + key + "\" is declared again with another default (conflictingDefaults)";
    }
    fatal("PreferenceDefaults::DeclarationError has a kind outside its enumeration");
}

}  // namespace

// The base class is initialised first, so message reads the key before it is moved into key_.
PreferenceDefaults::DeclarationError::DeclarationError(Kind kind, std::string key)
    : Error(message(kind, key)), kind_(kind), key_(std::move(key)) {}

std::string_view caseName(PreferenceDefaults::DeclarationError::Kind kind) {
    switch (kind) {
        case PreferenceDefaults::DeclarationError::Kind::noDefaultValue:
            return "noDefaultValue";
        case PreferenceDefaults::DeclarationError::Kind::conflictingDefaults:
            return "conflictingDefaults";
    }
    fatal("PreferenceDefaults::DeclarationError has a kind outside its enumeration");
}

// The first declaration of a key sets its default, and a repeat passes only with an equal value. A
// key declared true twice gives one entry; declared true and then false, it throws
// conflictingDefaults.
std::map<std::string, PropertyListValue> PreferenceDefaults::defaults(
    const std::vector<PropertyListValue>& specifiers) {
    std::map<std::string, PropertyListValue> result;
    for (const auto& specifier : specifiers) {
        if (!specifier.isDictionary()) continue;
        const auto& members = specifier.asDictionary();
        const auto key = members.find("Key");
        // This check comes before the search for DefaultValue, so a specifier without a string key
        // may lack a default.
        if (key == members.end() || !key->second.isString()) continue;
        const std::string& name = key->second.asString();
        const auto value = members.find("DefaultValue");
        if (value == members.end()) throw DeclarationError(DeclarationError::Kind::noDefaultValue, name);
        // try_emplace leaves an entry that is already there untouched, so existing still holds the
        // first default for the comparison.
        const auto [existing, inserted] = result.try_emplace(name, value->second);
        if (!inserted && !(existing->second == value->second)) {
            throw DeclarationError(DeclarationError::Kind::conflictingDefaults, name);
        }
    }
    return result;
}

// Checks the outer shape only and leaves keys and default values to defaults. An empty array of
// specifiers passes and declares no settings.
std::vector<PropertyListValue> PreferenceDefaults::readSpecifiers(const std::filesystem::path& declaration) {
    const std::string where = "The settings declaration " + declaration.string();
    PropertyListValue root;
    try {
        root = readPropertyList(declaration);
    } catch (const PropertyListError& error) {
        fatal(where + " cannot be read: " + error.what());
    }
    // An empty dictionary is refused with the same message as a root of another type.
    if (!root.isDictionary() || root.asDictionary().empty()) {
        fatal(where + " is not a dictionary of PreferenceSpecifiers");
    }
    const auto& top = root.asDictionary();
    const auto list = top.find("PreferenceSpecifiers");
    if (list == top.end() || !list->second.isArray()) fatal(where + " has no array of PreferenceSpecifiers");
    for (const auto& specifier : list->second.asArray()) {
        if (!specifier.isDictionary()) fatal(where + " has a specifier that is not a dictionary");
    }
    // Returned by value, because root ends with this call.
    return list->second.asArray();
}

namespace {

// The declaration's specifiers and defaults, read on first use; without a declaration they are looked for
// again at the next use. Throw MissingDeclaration.
const std::vector<PropertyListValue>& loadedSpecifiers() {
    // An initialiser that throws leaves the static unset, which is what makes the later attempt
    // possible. Once it is set, changes to the file go unseen for the rest of the process.
    static const std::vector<PropertyListValue> read = PreferenceDefaults::readSpecifiers(declarationFile());
    return read;
}

const std::map<std::string, PropertyListValue>& loadedDefaults() {
    // The handler catches DeclarationError alone, so a MissingDeclaration from loadedSpecifiers
    // passes through and leaves this static unset too.
    static const std::map<std::string, PropertyListValue> parsed = [] {
        try {
            return PreferenceDefaults::defaults(loadedSpecifiers());
        } catch (const PreferenceDefaults::DeclarationError& error) {
            fatal("The settings declaration is broken: " + std::string(caseName(error.kind())) + "(key: \"" +
                  error.key() + "\")");
        }
    }();
    return parsed;
}

}  // namespace

const std::vector<PropertyListValue>& PreferenceDefaults::specifiers() {
    try {
        return loadedSpecifiers();
    } catch (const MissingDeclaration& missing) {
        fatal(missing.what());
    }
}

const std::map<std::string, PropertyListValue>& PreferenceDefaults::declaredDefaults() {
    try {
        return loadedDefaults();
    } catch (const MissingDeclaration& missing) {
        fatal(missing.what());
    }
}

// Uses loadedDefaults because declaredDefaults would stop the program here instead of letting
// MissingDeclaration reach the caller.
void PreferenceDefaults::registerDefaults() { UserDefaults::standard().registerDefaults(loadedDefaults()); }

}  // namespace velk
