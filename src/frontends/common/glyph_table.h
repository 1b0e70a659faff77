// The glyph tables of the browser page: the glyphs the native font renders, written at build time for every
// character and size the game can draw (one table per window scale), and the font that draws from them, so
// that the page draws text without a font library and exactly as the window draws it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

namespace mirandel {

// The characters of each text size. Every text the game draws at the small sizes may hold any character
// (the panels' text and the park's name in the caption); the larger sizes print only the title's, the
// endings' and the bankruptcy's few words, and carry only their characters.
struct GlyphCharacters {
    static constexpr int kAllCharactersUpTo = 16;
    std::set<char32_t> all;
    std::map<int, std::set<char32_t>> bySize;  // pixel size (above kAllCharactersUpTo) -> characters

    const std::set<char32_t>& at(int basePixels) const;
};

// The characters the game can draw, from its files: C++ sources (their string literals, each also counted
// for the size set before it by setFontSize in the same file, with its translations in the catalogs),
// message catalogs (.po) and CP932 data files (.DAT: the sample parks' names). Printable ASCII is always in.
GlyphCharacters glyphCharactersOf(const std::vector<std::filesystem::path>& files);

// The table of one window scale: the glyphs of every base size times scale, regular and bold. Format
// (version 3, little-endian): "MGLY", 3, the scale, the number of sizes (32 bits each), each size's pixels,
// ascent and line height (16 bits each), the number of glyphs, their index (16 bytes each: the key's low and
// high words, the glyph's offset in the table, 0) sorted by key, then the glyphs: code point (32 bits), size
// (16), weight (8), flags (8: 1 one bit a pixel, 2 borrowed), left, top, advance, width, height (16 each),
// coverage (a bit a pixel for one-bit glyphs, else a byte). A bold glyph equal to the regular one is left
// out.
std::string writeGlyphTable(Font& font, const std::vector<int>& baseSizes, int scale,
                            const GlyphCharacters& chars);

class TableFont : public Font {
  public:
    // Reads the table of a window scale. The page fetches tables over the network, so a table cut short, a
    // stale one or another scale's is a real case: the whole table is checked here, before anything is
    // taken from it (its counts and every glyph's box and bytes inside the file, in 64-bit arithmetic on
    // every target; the keys sorted and each glyph where its key says; no box with a side of zero and ink;
    // its scale the one asked for, the game's small size among its sizes, and a later table's sizes the
    // first one's times its scale). Throws std::runtime_error, having taken nothing, when it is not sound.
    TableFont(std::string table, int scale);
    // Adds another scale's table (same checks).
    void addTable(std::string table, int scale);
    bool hasSize(int pixelSize) const { return sizes_.count(pixelSize) != 0; }

    // A character or size missing from the tables is drawn as nothing, and reported once through missing.
    const Glyph& glyph(char32_t c, int pixelSize, FontWeight weight) override;
    int ascent(int pixelSize) override;
    int lineHeight(int pixelSize) override;

    std::function<void(const std::string&)> missing;
    std::size_t glyphCount() const;
    // What each table's index holds, in its order: the character, pixel size and weight of every glyph.
    struct GlyphKey {
        char32_t c;
        int pixelSize;
        FontWeight weight;
    };
    std::vector<GlyphKey> glyphKeys() const;

  private:
    static std::uint64_t key(char32_t c, int pixelSize, FontWeight weight) {
        return std::uint64_t(c) | std::uint64_t(pixelSize) << 32 |
               std::uint64_t(weight == FontWeight::Bold) << 48;
    }
    struct Metrics {
        int ascent = 0, lineHeight = 0;
    };
    // A table stays as read; a glyph is taken out of it the first time it is asked for, which spares the
    // page's start the thousands it never draws.
    struct Table {
        std::string bytes;
        std::size_t indexAt = 0, count = 0;
    };
    const Glyph* find(std::uint64_t key);

    std::vector<Table> tables_;
    std::vector<int> baseSizes_;  // the first table's sizes divided by its scale, in order
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> sizes_;
    std::unordered_map<std::uint64_t, Glyph> blanks_;
};

}  // namespace mirandel
