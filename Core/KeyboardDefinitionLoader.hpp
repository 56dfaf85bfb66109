// Reads the built-in keyboard definition files: a key mapping per layout family, laid over the
// geometry it names. It is the only reader of these files.
#pragma once

#include "Core/LayoutGeometry.hpp"
#include "Core/LoggerProtocol.hpp"
#include "Platform/Foundation/Error.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace velk {

class Bundle;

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

    // The bytes with their line and block comments removed; comment marks inside JSON strings stay.
    // Throws LoaderError::invalidFormat for bytes that are not UTF-8.
    [[nodiscard]] static std::string stripJSONComments(std::string_view bytes);

    // The geometry file name + "-geometry.json", found in the bundle (the core library's when none is
    // given) or else in the application's. Logs a failure at error level and throws LoaderError.
    [[nodiscard]] static LayoutGeometry decodeGeometry(std::string_view name, const Bundle* bundle,
                                                       const std::shared_ptr<LoggerProtocol>& logger);
};

// The case's name as the code spells it ("invalidFormat").
[[nodiscard]] std::string_view caseName(KeyboardDefinitionLoader::LoaderError::Kind kind);

}  // namespace velk
