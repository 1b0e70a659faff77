// FreeType rasterisation with a glyph cache; fontconfig locates the face.
#include "platform/freetype/freetype_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "app/game.h"

namespace mirandel {

namespace {

// Families tried in order. Fontconfig answers any request with some font, so the family of the match is
// checked: a Latin fallback would draw every Japanese text as boxes.
constexpr const char* kFamilies[] = {"IPAPGothic", "IPAexGothic", "IPAGothic"};

// Tries each family in turn: the request gets fontconfig's configured and default substitutions,
// then the best match is accepted only if one of its family names equals the request exactly.
// Returns the first accepted file, or an empty string when FcInit fails or no family is found.
std::string findFontFile() {
    if (!FcInit()) return {};
    std::string found;
    for (const char* family : kFamilies) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcPatternDestroy(pat);
        if (!match) continue;
        FcChar8* gotFamily = nullptr;
        FcChar8* file = nullptr;
        // A match may carry several family names, read from index 0 until the lookup stops
        // returning FcResultMatch; any of them may equal the request.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &gotFamily) == FcResultMatch; ++i) {
            if (std::string(reinterpret_cast<char*>(gotFamily)) == family &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                // The file string lives inside match, so it is copied here, before match is
                // destroyed below.
                found = reinterpret_cast<char*>(file);
                break;
            }
        }
        FcPatternDestroy(match);
        if (!found.empty()) break;
    }
    return found;
}

// Owns both handles. The face is freed before its library, and copying is deleted so that neither
// handle is freed twice.
class FreeTypeFont : public Font {
  public:
    FreeTypeFont(FT_Library lib, FT_Face face) : lib_(lib), face_(face) {}
    ~FreeTypeFont() override {
        FT_Done_Face(face_);
        FT_Done_FreeType(lib_);
    }
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    // Returns a reference into a std::map, whose entries never move, so it stays valid across
    // later calls. Each character, size and mono combination is cached on its own.
    const Glyph& glyph(char32_t c, int pixelSize, bool mono) override {
        auto key = std::make_tuple(c, pixelSize, mono);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        // The entry is inserted before loading, so a character that fails to load stays cached as
        // an empty glyph and is not tried again.
        Glyph& g = cache_[key];
        setSize(pixelSize);
        FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
        if (FT_Load_Char(face_, c, flags) != 0) return g;
        FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // The advance is in 26.6 fixed point, and adding 32 rounds to the nearest pixel: 608 (9.5
        // px) gives 640 >> 6 = 10.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.w = static_cast<int>(bm.width);
        g.h = static_cast<int>(bm.rows);
        g.coverage.resize(std::size_t(g.w) * g.h);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                // Rows are pitch bytes apart. Mono bitmaps pack 8 pixels per byte with the highest
                // bit first: x = 10 reads byte 1, bit 7 - 2 = 5, and is widened to 0 or 255.
                const unsigned char* row = bm.buffer + y * bm.pitch;
                std::uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                     ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                     : row[x];
                g.coverage[std::size_t(y) * g.w + x] = v;
            }
        return g;
    }

    int ascent(int pixelSize) override {
        // The text cell's top is the print position; the baseline sits at the face's ascender share.
        double asc = face_->ascender, desc = -face_->descender;
        // Ascender 880, descender -120 and 16 px give 16 × 880 / 1000 = 14.08, rounded to 14.
        return static_cast<int>(std::lround(pixelSize * asc / (asc + desc)));
    }

    int lineHeight(int pixelSize) override { return pixelSize; }

  private:
    // currentSize_ starts at 0, so the first glyph always sets a size; later calls at the same
    // size skip FT_Set_Pixel_Sizes.
    void setSize(int px) {
        if (px == currentSize_) return;
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px));
        currentSize_ = px;
    }

    FT_Library lib_;
    FT_Face face_;
    int currentSize_ = 0;
    std::map<std::tuple<char32_t, int, bool>, Glyph> cache_;
};

}  // namespace

std::unique_ptr<Font> openJapaneseFont() {
    std::string file = findFontFile();
    if (file.empty())
        throw FatalError(
            "no Japanese font found: install the IPA P-Gothic font (Debian package fonts-ipafont-gothic)");
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) throw FatalError("the font library could not be started");
    FT_Face face;
    // No object owns the library yet, so it is freed here before the throw.
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(lib);
        throw FatalError("the Japanese font " + file + " could not be read");
    }
    return std::make_unique<FreeTypeFont>(lib, face);
}

}  // namespace mirandel
