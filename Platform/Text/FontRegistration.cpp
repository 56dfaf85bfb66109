/*
 * Adds a font file to fontconfig's current configuration after a chain of checks, each with its
 * own error code. The path is made canonical first, then the file is read as a font, then looked
 * up by path and by PostScript name, and only then added. A refusal at any step leaves the
 * application fonts as they were.
 */
#include "Platform/Text/FontRegistration.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <system_error>
#include <utility>

namespace velk {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

const FcChar8* bytes(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// Whether any font of the configuration (system or application) has the given string property.
bool listed(FcConfig* config, const char* property, const std::string& value) {
    // The pattern holds just this one property, so every font that has the value matches, whatever
    // its family or style.
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), property, bytes(value));
    const std::unique_ptr<FcObjectSet, ObjectSetFree> objects(FcObjectSetBuild(FC_FILE, nullptr));
    const std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontList(config, pattern.get(), objects.get()));
    return fonts != nullptr && fonts->nfont > 0;
}

// The pattern owns the string it returns, so the text is copied out before the pattern can be
// destroyed.
std::optional<std::string> stringProperty(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || value == nullptr) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value));
}

FontRegistration::RegistrationError refusal(int code, const std::string& description) {
    return {std::string(FontRegistration::errorDomain), code, description};
}

}  // namespace

FontRegistration::RegistrationError::RegistrationError(std::string domain, int code, const std::string& description)
    : Error(description), domain_(std::move(domain)), code_(code) {}

std::optional<FontRegistration::RegistrationError> FontRegistration::registerForProcess(
    const std::filesystem::path& file) {
    std::error_code error;
    // fontconfig records the path as given, so the same file must always be named the same way.
    const std::filesystem::path canonical = std::filesystem::canonical(file, error);
    // A folder exists but is no regular file, so it is reported as fileNotFound too.
    if (error || !std::filesystem::is_regular_file(canonical, error)) {
        return refusal(fileNotFound, "The font file " + file.string() + " does not exist.");
    }
    const std::string path = canonical.string();

    int faces = 0;
    // Reads face 0 only, so for a collection the name compared below is that of its first face.
    const Pattern face(FcFreeTypeQuery(bytes(path), 0, nullptr, &faces));
    if (face == nullptr) {
        return refusal(unrecognizedFormat, "The file " + path + " is not a font fontconfig can read.");
    }

    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr) return refusal(registrationFailed, "fontconfig has no configuration.");
    // Must come before the name check: a file already added also matches by its own PostScript
    // name and would be reported as duplicatedName (305) instead of alreadyRegistered (105).
    if (listed(config, FC_FILE, path)) {
        return refusal(alreadyRegistered, "The font file " + path + " is already registered.");
    }
    // A font without a PostScript name skips this check and is still added.
    if (const auto name = stringProperty(face.get(), FC_POSTSCRIPT_NAME); name && listed(config, FC_POSTSCRIPT_NAME, *name)) {
        return refusal(duplicatedName, "A font named " + *name + " is already registered.");
    }
    if (FcConfigAppFontAddFile(config, bytes(path)) != FcTrue) {
        return refusal(registrationFailed, "fontconfig could not add the font file " + path + ".");
    }
    return std::nullopt;
}

}  // namespace velk
