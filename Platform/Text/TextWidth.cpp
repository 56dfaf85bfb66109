/*
 * Measures a line in three steps: fontconfig picks a file and face index for the family, the cache
 * loads that face once, and HarfBuzz shapes the text so that the glyph advances can be summed. One
 * mutex, held by measure from the match to the end, covers all three steps, so the cached fonts
 * are never used by two threads at once.
 */
#include "Platform/Text/TextWidth.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace velk {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Gives an empty string when the property is missing; match treats that as a failure for the file
// but accepts it for the names.
std::string stringProperty(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || value == nullptr) return {};
    return reinterpret_cast<const char*>(value);
}

struct MatchedFont {
    std::string file;
    int index = 0;
    std::string family;
    std::string postScriptName;
};

std::optional<MatchedFont> match(std::string_view family) {
    const Pattern pattern(FcPatternCreate());
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // Both substitutions have to run before FcFontMatch: the first applies the configuration's
    // rules, such as family aliases, and the second fills in properties left unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, pattern.get(), &result));
    if (found == nullptr || result != FcResultMatch) return std::nullopt;
    MatchedFont font{stringProperty(found.get(), FC_FILE), 0, stringProperty(found.get(), FC_FAMILY),
                     stringProperty(found.get(), FC_POSTSCRIPT_NAME)};
    // Picks the face within a collection file; the index stays 0 when the property is absent.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &font.index);
    if (font.file.empty()) return std::nullopt;
    return font;
}

// A face loaded once and kept for the process, as fonts stay loaded once used.
struct LoadedFace {
    hb_font_t* font = nullptr;
    unsigned unitsPerEm = 0;
};

// Owns the FreeType library and every font loaded from it. Entries are never evicted, and a
// std::map does not move its elements, so a pointer returned by face() stays valid as later faces
// are added.
class FaceCache {
public:
    FaceCache() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;
    ~FaceCache() {
        // Fonts go before the library, because FT_Done_FreeType frees the faces that they still
        // refer to.
        for (auto& [key, loaded] : faces_) {
            hb_font_destroy(loaded.font);
        }
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }

    // Called with the mutex held.
    const LoadedFace* face(const std::string& file, int index) {
        const auto key = std::pair{file, index};
        if (const auto found = faces_.find(key); found != faces_.end()) return &found->second;
        if (library_ == nullptr) return nullptr;
        FT_Face face = nullptr;
        // A failed load is not cached, so the next request for the same face tries the file again.
        if (FT_New_Face(library_, file.c_str(), index, &face) != 0 || face == nullptr) return nullptr;
        // HarfBuzz takes the FreeType face over and releases it with the font.
        hb_face_t* hbFace = hb_ft_face_create_referenced(face);
        hb_font_t* font = hb_font_create(hbFace);
        // The font holds its own reference to the HarfBuzz face, which in turn holds one to the
        // FreeType face, so these two calls give up only the local references.
        hb_face_destroy(hbFace);
        FT_Done_Face(face);
        const unsigned unitsPerEm = hb_face_get_upem(hb_font_get_face(font));
        // Design units throughout: widths are then exact, unhinted, at any point size.
        hb_font_set_scale(font, static_cast<int>(unitsPerEm), static_cast<int>(unitsPerEm));
        return &faces_.emplace(key, LoadedFace{font, unitsPerEm}).first->second;
    }

    std::mutex mutex;

private:
    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, int>, LoadedFace> faces_;
};

FaceCache& cache() {
    static FaceCache faces;
    return faces;
}

}  // namespace

std::optional<TextWidth::Measurement> TextWidth::measure(std::string_view text, std::string_view family,
                                                         double pointSize) {
    FaceCache& faces = cache();
    const std::lock_guard lock(faces.mutex);
    const std::optional<MatchedFont> matched = match(family);
    if (!matched) return std::nullopt;
    const LoadedFace* loaded = faces.face(matched->file, matched->index);
    if (loaded == nullptr || loaded->unitsPerEm == 0) return std::nullopt;

    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Sets direction, script and language from the text; shaping needs them, and the caller
    // supplies none.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(loaded->font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    double advance = 0;
    // Empty text gives no glyphs, so the sum and the width are 0.
    for (unsigned glyph = 0; glyph < count; ++glyph) {
        advance += positions[glyph].x_advance;
    }
    hb_buffer_destroy(buffer);
    // Advances are in design units: 1024 units in a face of 2048 per em at 12 points give 1024 /
    // 2048 * 12 = 6 points.
    return Measurement{advance / loaded->unitsPerEm * pointSize, matched->family, matched->postScriptName};
}

}  // namespace velk
