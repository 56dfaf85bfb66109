/*
 * Turns the JSON definition files into layouts and templates. Each file goes through
 * decodeResource, which finds it, strips its comments, parses it and decodes it into a record. A
 * mapping is read before its geometry because it names the geometry, and its option faces are
 * completed once both are there. loadFamily then has the pair resolved into rows, while
 * loadTemplate stops short of that and keeps the mapping with the mobile geometries. No state is
 * held here between calls.
 */
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"

#include "Core/Layouts/LayoutResolver.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <utility>

namespace velk {

namespace {

using LoaderError = KeyboardDefinitionLoader::LoaderError;

// Far above any definition file; a file this large is not one of ours.
constexpr std::size_t maximumFileBytes = 4 << 20;

// What an error without a description of its own reads as. The stripper's errors are shown this way.
constexpr std::string_view undescribedError = "The operation couldn't be completed.";

// Gives "invalidFormat(text)" with the text filled in, but the bare "fileNotFound", which has no
// payload to show.
std::string describe(LoaderError::Kind kind, const std::string& text) {
    const std::string name(caseName(kind));
    return kind == LoaderError::Kind::fileNotFound ? name : name + "(" + text + ")";
}

// Finds, reads, strips and decodes one definition file "name.json".
template <class Record>
Record decodeResource(std::string_view name, const Bundle* bundle, LoggerProtocol& logger,
                      Record (*decode)(const json::Decoder&)) {
    const std::string fileName = std::string(name) + ".json";
    // A null bundle stands for the core library's. The main bundle is asked only when the first
    // one lacks the file, so a file in the first one wins.
    auto url = (bundle != nullptr ? *bundle : Bundle::core()).url(name, "json");
    if (!url) {
        url = Bundle::main().url(name, "json");
    }
    if (!url) {
        logger.error("Could not find " + fileName);
        throw LoaderError::fileNotFound();
    }
    // Declared outside the try so that both handlers only set the wording and share the logging
    // and the throw below.
    std::string description;
    try {
        const auto bytes = files::readFile(*url, maximumFileBytes);
        if (!bytes) {
            throw files::FileError("read", *url, ENOENT);  // removed since it was found
        }
        const json::Value value = json::parse(KeyboardDefinitionLoader::stripJSONComments(*bytes));
        return decode(json::Decoder(value));
    } catch (const LoaderError&) {
        // This handler must come before the one for Error, its base, or it would never run. It
        // replaces the stripper's own text, so a file that is not UTF-8 ends as invalidFormat with
        // the general wording.
        description = undescribedError;
    } catch (const Error& error) {
        description = error.what();
    }
    logger.error("Error loading " + fileName + ": " + description);
    throw LoaderError::invalidFormat(description);
}

}  // namespace

std::string_view caseName(LoaderError::Kind kind) {
    switch (kind) {
        case LoaderError::Kind::invalidFormat:
            return "invalidFormat";
        case LoaderError::Kind::fileNotFound:
            return "fileNotFound";
    }
    fatal("a loader error outside its cases");
}

LoaderError::LoaderError(Kind kind, std::string text)
    : Error(describe(kind, text)), kind_(kind), text_(std::move(text)) {}

LoaderError LoaderError::invalidFormat(std::string text) { return {Kind::invalidFormat, std::move(text)}; }

LoaderError LoaderError::fileNotFound() { return {Kind::fileNotFound, {}}; }

KeyboardLayout KeyboardDefinitionLoader::loadLayout(UserSettings::KeyboardLayout layout, const Bundle* bundle,
                                                    const std::shared_ptr<LoggerProtocol>& logger) {
    return loadFamily(rawValue(layout), bundle, logger);
}

KeyboardLayout KeyboardDefinitionLoader::loadLatinLayout(const Bundle* bundle,
                                                         const std::shared_ptr<LoggerProtocol>& logger) {
    return loadFamily(latinFamily, bundle, logger);
}

KeyboardDefinitions KeyboardDefinitionLoader::loadDefinitions(const KeyboardLayout& shavianLayout,
                                                              std::string_view named, const Bundle* bundle,
                                                              const std::shared_ptr<LoggerProtocol>& logger) {
    // The main layout goes into the map first, and emplace does not replace an entry. A main
    // layout called "numbers" would therefore keep the name, and the companion would be lost
    // without a word; the check stops that before any file is read.
    static constexpr std::string_view companionFamilies[] = {"qwerty", "numbers"};
    if (std::ranges::find(companionFamilies, named) != std::end(companionFamilies)) {
        fatal("A main layout named " + std::string(named) + " would hide the companion layer of that name");
    }
    KeyboardDefinitions definitions;
    definitions.layouts.emplace(named, shavianLayout);
    for (const std::string_view family : companionFamilies) {
        definitions.layouts.emplace(family, loadFamily(family, bundle, logger));
    }
    return definitions;
}

KeyboardLayout KeyboardDefinitionLoader::loadFamily(std::string_view family, const Bundle* bundle,
                                                    const std::shared_ptr<LoggerProtocol>& logger) {
    // Stays outside the try: a file that fails here has been logged by decodeResource, and its
    // LoaderError passes through as it is.
    const Sources sources = loadSources(family, bundle, logger);
    const std::string name(family);
    try {
        // Building the layout is the step that can throw a ResolutionError. An unmapped token q
        // then gives a LoaderError with the text "unmappedToken(q)".
        KeyboardLayout layout(sources.geometry, sources.mapping);
        logger->info("Loaded " + name + " over the " + sources.mapping.geometry + " geometry");
        return layout;
    } catch (const LayoutResolver::ResolutionError& error) {
        logger->error(name + " does not resolve over " + sources.mapping.geometry + ": " + error.what());
        throw LoaderError::invalidFormat(error.what());
    }
}

LayoutTemplate KeyboardDefinitionLoader::loadTemplate(UserSettings::KeyboardLayout layout, const Bundle* bundle,
                                                      const std::shared_ptr<LoggerProtocol>& logger) {
    auto mapping = decodeMapping(rawValue(layout), bundle, logger);
    // Only a mapping whose geometry is one of the mobile ones can serve as a template; this is
    // checked before the geometry files are read.
    const auto own = velk::mobileGeometry(mapping.geometry);
    if (!own) {
        throw LoaderError::invalidFormat(mapping.geometry + " is no mobile geometry");
    }
    std::map<MobileGeometry, LayoutGeometry> geometries;
    for (const auto arrangement : allMobileGeometries) {
        geometries.emplace(arrangement, decodeGeometry(rawValue(arrangement), bundle, logger));
    }
    // The declared faces are copied before the completed set overwrites them. The template carries
    // them apart, since the automatic faces of a custom mapping are worked out again from the
    // declared ones.
    auto declared = mapping.customizable.option;
    const auto& geometry = geometries.at(*own);
    mapping.customizable.option = mapping.customizable.automaticOptionFaces(geometry, declared);
    return {
        .layout = layout,
        .mapping = std::move(mapping),
        .ownOptionFaces = std::move(declared),
        .ownMobileGeometry = *own,
        .mobileGeometries = geometries,
        .mobileGeometry = *own,
        .geometry = geometry,
    };
}

// The structural marks of JSON and of its comments are ASCII, and no byte of a multi-byte UTF-8
// character is ASCII, so the walk goes byte by byte. Walking whole characters instead would let a
// combining mark fuse with the quote that opens a string, and a CR LF line end with its line feed.
std::string KeyboardDefinitionLoader::stripJSONComments(std::string_view bytes) {
    if (!text::isValidUTF8(bytes)) {
        throw LoaderError::invalidFormat("Invalid UTF-8 encoding");
    }
    std::string output;
    output.reserve(bytes.size());
    bool inString = false;
    bool escaped = false;
    std::size_t index = 0;
    while (index < bytes.size()) {
        const char character = bytes[index];
        // The byte after a backslash is copied without being looked at, so an escaped quote does
        // not end the string and the slashes in "a\"//b" stay.
        if (escaped) {
            output += character;
            escaped = false;
        } else if (inString) {
            output += character;
            if (character == '\\') {
                escaped = true;
            } else if (character == '"') {
                inString = false;
            }
        } else if (character == '"') {
            output += character;
            inString = true;
        } else if (character == '/' && index + 1 < bytes.size() && bytes[index + 1] == '/') {
            // A line comment runs to the line feed, which stays so that line numbers do; a carriage
            // return before it goes with the comment.
            const std::size_t lineFeed = bytes.find('\n', index + 2);
            if (lineFeed == std::string_view::npos) {
                break;
            }
            output += '\n';
            // The line feed is already written, so the index is put on it and the common step
            // below moves past it.
            index = lineFeed;
        } else if (character == '/' && index + 1 < bytes.size() && bytes[index + 1] == '*') {
            // Nothing stands in for a block comment; one left open runs to the end.
            const std::size_t end = bytes.find("*/", index + 2);
            if (end == std::string_view::npos) {
                break;
            }
            index = end + 1;
        } else {
            output += character;
        }
        ++index;
    }
    return output;
}

KeyMapping KeyboardDefinitionLoader::decodeMapping(std::string_view family, const Bundle* bundle,
                                                   const std::shared_ptr<LoggerProtocol>& logger) {
    // The logger is dereferenced here and in decodeGeometry, so callers must pass one that is not
    // null.
    return decodeResource(std::string(family) + "-mapping", bundle, *logger, &KeyMapping::decode);
}

KeyboardDefinitionLoader::Sources KeyboardDefinitionLoader::loadSources(std::string_view family, const Bundle* bundle,
                                                                        const std::shared_ptr<LoggerProtocol>& logger) {
    KeyMapping mapping = decodeMapping(family, bundle, logger);
    LayoutGeometry geometry = decodeGeometry(mapping.geometry, bundle, logger);
    CustomizableMapping& faces = mapping.customizable;
    // The declared faces go in as an argument and the completed set takes their place, so from
    // here on the two can no longer be told apart in this mapping.
    faces.option = faces.automaticOptionFaces(geometry, faces.option);
    return {std::move(geometry), std::move(mapping)};
}

LayoutGeometry KeyboardDefinitionLoader::decodeGeometry(std::string_view name, const Bundle* bundle,
                                                        const std::shared_ptr<LoggerProtocol>& logger) {
    // For a family the name comes from the mapping file, so a misspelt geometry there shows up as
    // fileNotFound for the geometry file.
    return decodeResource(std::string(name) + "-geometry", bundle, *logger, &LayoutGeometry::decode);
}

}  // namespace velk
