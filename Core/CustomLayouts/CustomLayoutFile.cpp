/*
 * Turns a custom layout into the text of an exchange file, and bytes or a file back into a
 * validated layout. Reading by path ends in the same function as reading from memory, which checks
 * size and nesting before parsing. A first probe of the fields then picks the format, and the
 * decoded layout is resolved over its template before it is returned. Decoding and mapping errors
 * raised on the way are turned into LayoutFileError in one place.
 */
#include "Core/CustomLayouts/CustomLayoutFile.hpp"

#include "Core/CustomLayouts/LayoutFileError.hpp"
#include "Core/CustomLayouts/LayoutNames.hpp"
#include "Core/CustomLayouts/WebLibraryLayout.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>

namespace velk {

namespace {

namespace fs = std::filesystem;

// Counted over the raw text so that a deeply nested file is refused before the parser recurses into it.
[[nodiscard]] bool nestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : text) {
        // Brackets inside strings do not count, and an escaped quote does not end a string.
        // Looking at single bytes is enough, since no byte of a multi-byte UTF-8 character equals
        // a quote, backslash or bracket.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (byte == '\\') {
                escaped = true;
            } else if (byte == '"') {
                inString = false;
            }
            continue;
        }
        if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if ((byte == ']' || byte == '}') && depth > 0) {
            // A stray closing bracket at depth zero is passed over, as the unsigned count would
            // otherwise wrap round. Judging the syntax is left to the parser.
            --depth;
        }
    }
    return false;
}

// What the first look at a file finds, before a format is chosen.
struct FormatProbe {
    std::optional<std::int64_t> formatVersion;
    bool hasLayoutFileFields = false;

    [[nodiscard]] static FormatProbe decode(const json::Decoder& decoder) {
        FormatProbe probe;
        if (const auto version = decoder.ifPresent("formatVersion")) {
            probe.formatVersion = version->integer();
        }
        // Only exchange files have these keys; the web library's format has none of them.
        probe.hasLayoutFileFields = std::ranges::any_of(std::array{"overrides", "slide", "option", "mobileGeometry"},
                                                        [&](const char* key) { return decoder.contains(key); });
        return probe;
    }
};

[[nodiscard]] CustomLayout read(std::string_view bytes, const Bundle* bundle) {
    const json::Value root = json::parse(bytes);
    const json::Decoder decoder(root);
    const auto probe = FormatProbe::decode(decoder);
    // Without this check, an exchange file that lost its version would be read as a web-library
    // file and fail with a misleading error.
    if (!probe.formatVersion && probe.hasLayoutFileFields) {
        throw LayoutFileError::missingField("formatVersion");
    }

    const bool isExchangeFile = probe.formatVersion.has_value();
    auto layout =
        isExchangeFile ? CustomLayout::decode(decoder, true) : WebLibraryLayout::decode(decoder).customLayout(bundle);
    // Must come before the filling and validation below, which work on the option faces left here.
    // The library's load treats its stored records the same way, so the two need to stay in step.
    if (isExchangeFile && layout.recordStoresAutomaticOptionFaces(decoder)) {
        layout.customizable.option =
            CustomLayout::loadTemplate(layout.base(), bundle).optionFacesSet(layout.customizable);
    }
    if (LayoutNames::isBlank(layout.displayName)) {
        throw LayoutFileError::blankDisplayName();
    }

    // The layout is checked over the template in the touch arrangement the file asks for, not the
    // template's default one.
    const auto laidOut = CustomLayout::loadTemplate(layout.base(), bundle).laidOut(layout.mobileGeometry);
    if (isExchangeFile) {
        layout.customizable = laidOut.filled(layout.customizable);
    }
    // Called only for the errors it throws; the keyboard it resolves is dropped.
    static_cast<void>(laidOut.validatedLayout(layout.customizable));
    // An arrangement equal to the template's own is stored as none, so a file that spells out the
    // default and one that leaves it out give the same layout.
    layout.mobileGeometry =
        laidOut.mobileGeometry == laidOut.ownMobileGeometry ? std::nullopt : std::optional(laidOut.mobileGeometry);
    return layout;
}

[[nodiscard]] LayoutFileError translated(const json::DecodingError& error) {
    using Kind = json::DecodingError::Kind;
    switch (error.kind) {
        case Kind::keyNotFound:
            return LayoutFileError::missingField(json::describe(error.fullPath()));
        case Kind::typeMismatch:
        case Kind::valueNotFound:
            // An empty path means the root value itself is wrong, so there is no field to name in
            // the error.
            return error.codingPath.empty() ? LayoutFileError::notALayout()
                                            : LayoutFileError::unreadableValue(json::describe(error.codingPath));
        case Kind::dataCorrupted:
            return error.codingPath.empty() ? LayoutFileError::notJSON()
                                            : LayoutFileError::unreadableValue(json::describe(error.codingPath));
    }
    fatal("a decoding error outside its kinds");
}

}  // namespace

std::string CustomLayoutFile::data(const CustomLayout& of) {
    return json::encode(of.encode(true), {.prettyPrinted = true, .sortedKeys = true, .withoutEscapingSlashes = true});
}

CustomLayout CustomLayoutFile::layout(std::string_view in, const Bundle* bundle) {
    // The limit itself is allowed: 262144 bytes pass and 262145 are refused.
    if (in.size() > maximumBytes) {
        throw LayoutFileError::tooLarge();
    }
    if (nestsDeeperThan(in, maximumNesting)) {
        throw LayoutFileError::nestedTooDeep();
    }
    try {
        return read(in, bundle);
    } catch (const json::DecodingError& error) {
        throw translated(error);
    } catch (const LayoutMappingError& error) {
        throw LayoutFileError::unreadableLayout(error);
    }
}

CustomLayout CustomLayoutFile::layoutInFile(const fs::path& at, const Bundle* bundle) {
    std::optional<std::string> bytes;
    try {
        bytes = files::readFile(at, maximumBytes);
    } catch (const files::FileError& error) {
        // The file reader's codes for a directory, another special file and an oversized file get
        // the errors a user can act on; other failures pass through as they are.
        if (error.code == EISDIR || error.code == files::notARegularFile) {
            throw LayoutFileError::notARegularFile();
        }
        if (error.code == EFBIG) {
            throw LayoutFileError::tooLarge();
        }
        throw;
    }
    // The reader gives none for a missing file, which is turned into an error here because the
    // caller named this very path.
    if (!bytes) {
        throw files::FileError("read", at, ENOENT);
    }
    return layout(*bytes, bundle);
}

}  // namespace velk
