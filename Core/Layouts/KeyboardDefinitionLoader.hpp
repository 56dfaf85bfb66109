// Reads the built-in keyboard definition files: a key mapping per layout family, laid over the
// geometry it names. It is the only reader of these files.
#pragma once

#include "Core/Definitions/KeyMapping.hpp"
#include "Core/Definitions/LayoutGeometry.hpp"
#include "Core/Layouts/KeyboardDefinitions.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Services/LoggerProtocol.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Error.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace velk {

class Bundle;
struct LayoutTemplate;

class KeyboardDefinitionLoader {
public:
    KeyboardDefinitionLoader() = delete;

    // Why a definition file did not load. Callers that show it use its text or their own words.
    class LoaderError : public Error {
    public:
        enum class Kind {
            invalidFormat,  // text: a file unreadable or undecodable, or a mapping that does not resolve
            fileNotFound,   // no resource of the name in either bundle
        };

        [[nodiscard]] static LoaderError invalidFormat(std::string text);
        [[nodiscard]] static LoaderError fileNotFound();

        [[nodiscard]] Kind kind() const { return kind_; }
        // The payload of invalidFormat; empty for fileNotFound.
        [[nodiscard]] const std::string& text() const { return text_; }

        friend bool operator==(const LoaderError& left, const LoaderError& right) {
            return left.kind_ == right.kind_ && left.text_ == right.text_;
        }

    private:
        LoaderError(Kind kind, std::string text);

        Kind kind_;
        std::string text_;
    };

    // The family of the Latin layout that the physical keyboard types through.
    static constexpr std::string_view latinFamily = "qwerty";

    // A built-in layout: the family named by its raw value. Throws LoaderError; a mapping that does not
    // resolve over its geometry is invalidFormat with the resolver's error text.
    [[nodiscard]] static KeyboardLayout loadLayout(UserSettings::KeyboardLayout layout, const Bundle* bundle,
                                                   const std::shared_ptr<LoggerProtocol>& logger);
    // The Latin layout of the physical keyboard.
    [[nodiscard]] static KeyboardLayout loadLatinLayout(const Bundle* bundle,
                                                        const std::shared_ptr<LoggerProtocol>& logger);
    // The loaded main layout under its layer name, with the "qwerty" and "numbers" companions. The name
    // is a built-in raw value or "custom", never a companion's. Throws the first companion's LoaderError.
    [[nodiscard]] static KeyboardDefinitions loadDefinitions(const KeyboardLayout& shavianLayout,
                                                             std::string_view named, const Bundle* bundle,
                                                             const std::shared_ptr<LoggerProtocol>& logger);
    // A built-in layout's mapping with its three mobile geometries, as custom layouts build on it.
    [[nodiscard]] static LayoutTemplate loadTemplate(UserSettings::KeyboardLayout layout, const Bundle* bundle,
                                                     const std::shared_ptr<LoggerProtocol>& logger);

    // A family's layout: its sources resolved into rows. Logs the load at info level.
    [[nodiscard]] static KeyboardLayout loadFamily(std::string_view family, const Bundle* bundle,
                                                   const std::shared_ptr<LoggerProtocol>& logger);

    // The bytes with their line and block comments removed; comment marks inside JSON strings stay.
    // Throws LoaderError::invalidFormat for bytes that are not UTF-8.
    [[nodiscard]] static std::string stripJSONComments(std::string_view bytes);

    // A family's key mapping with the geometry it names.
    struct Sources {
        LayoutGeometry geometry;
        KeyMapping mapping;  // its option faces completed with the automatic ones
    };

    // The mapping file family + "-mapping.json", then the geometry it names, with the mapping's option
    // faces worked out over that geometry beside those the file declares. Throws LoaderError.
    [[nodiscard]] static Sources loadSources(std::string_view family, const Bundle* bundle,
                                             const std::shared_ptr<LoggerProtocol>& logger);

    // One definition file: family + "-mapping.json" or geometry name + "-geometry.json", found in the
    // bundle (the core library's when none is given) or else in the application's. Logs a failure at
    // error level with the file's name and throws LoaderError. The templates read their files this way.
    [[nodiscard]] static KeyMapping decodeMapping(std::string_view family, const Bundle* bundle,
                                                  const std::shared_ptr<LoggerProtocol>& logger);
    [[nodiscard]] static LayoutGeometry decodeGeometry(std::string_view name, const Bundle* bundle,
                                                       const std::shared_ptr<LoggerProtocol>& logger);
};

// The case's name as the code spells it ("invalidFormat").
[[nodiscard]] std::string_view caseName(KeyboardDefinitionLoader::LoaderError::Kind kind);

}  // namespace velk
