// The default of every setting, declared in the settings declaration and registered with the user
// defaults at start-up.
#pragma once

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/PropertyList.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velk {

class PreferenceDefaults {
public:
    PreferenceDefaults() = delete;

    class DeclarationError : public Error {
    public:
        enum class Kind {
            noDefaultValue,       // a specifier has a string "Key" but no "DefaultValue"
            conflictingDefaults,  // a key is declared again with a default unequal to the first
        };

        DeclarationError(Kind kind, std::string key);
        [[nodiscard]] Kind kind() const { return kind_; }
        [[nodiscard]] const std::string& key() const { return key_; }
        friend bool operator==(const DeclarationError& left, const DeclarationError& right) {
            return left.kind_ == right.kind_ && left.key_ == right.key_;
        }

    private:
        Kind kind_;
        std::string key_;
    };

    // The resource folder holds no settings declaration: the installation is broken.
    class MissingDeclaration : public Error {
    public:
        using Error::Error;
    };

    // Registers the declared defaults with the standard user defaults' registration domain.
    // Registering again registers the same values. Throws MissingDeclaration, which start-up reports as it
    // ends; a declaration that is there but broken stops the program.
    static void registerDefaults();

    // The declared defaults, read, checked and kept on first use. A missing or broken declaration
    // stops the program with a message naming the fault.
    [[nodiscard]] static const std::map<std::string, PropertyListValue>& declaredDefaults();

    // The declaration's specifiers, read on first use.
    [[nodiscard]] static const std::vector<PropertyListValue>& specifiers();

    // The defaults a list of specifiers declares; a specifier without a string "Key" declares nothing.
    // Throws DeclarationError.
    [[nodiscard]] static std::map<std::string, PropertyListValue> defaults(
        const std::vector<PropertyListValue>& specifiers);

    // The specifiers of the declaration file; a file that is not a declaration stops the program.
    [[nodiscard]] static std::vector<PropertyListValue> readSpecifiers(const std::filesystem::path& declaration);
};

[[nodiscard]] std::string_view caseName(PreferenceDefaults::DeclarationError::Kind kind);

}  // namespace velk
