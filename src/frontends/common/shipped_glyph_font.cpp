// See shipped_glyph_font.h.
#include "frontends/common/shipped_glyph_font.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "save/file_io.h"
#include "state/shipped_data.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

// A table is a few megabytes at 3x, past the bound of the game's data files.
constexpr std::size_t kMaxTableBytes = std::size_t(32) << 20;

// Any read error throws, including a file over kMaxTableBytes. This makes the constructor throw
// when glyphs.bin is missing.
std::string tableBytes(const fs::path& file) {
    FileBytes read = readSmallFile(file, kMaxTableBytes);
    if (read.error != ReadError::kNone)
        throw std::runtime_error("cannot read the glyph table " + file.string());
    return std::move(read.bytes);
}

// Scale 1 is glyphs.bin; scale 2 is glyphs-2.bin.
fs::path tableFile(const fs::path& dir, int scale) {
    return dir / (scale == 1 ? std::string("glyphs.bin") : "glyphs-" + std::to_string(scale) + ".bin");
}

}  // namespace

ShippedGlyphFont::ShippedGlyphFont(const fs::path& dir)
    : dir_(dir), tables_(std::make_unique<TableFont>(tableBytes(tableFile(dir, 1)), 1)) {
    read_[1] = true;
    // Characters the tables lack are reported on stderr.
    tables_->missing = [](const std::string& what) { std::fprintf(stderr, "mirandel: %s\n", what.c_str()); };
}

// Tries scales from 2 up. For pixelSize 24 and a 12-pixel size already held, scale 2 matches, so
// glyphs-2.bin is read. read_ is set before the read, so a failing table is tried only once.
void ShippedGlyphFont::cover(int pixelSize) {
    if (tables_->hasSize(pixelSize)) return;
    for (int n = 2; n <= kMaxScale; ++n) {
        if (read_[n] || pixelSize % n != 0 || !tables_->hasSize(pixelSize / n)) continue;
        read_[n] = true;
        try {
            tables_->addTable(tableBytes(tableFile(dir_, n)), n);
        } catch (const std::exception& e) {
            // The text of that scale is then drawn as nothing, and the font says so once per character.
            std::fprintf(stderr, "mirandel: the glyph table of scale %d: %s\n", n, e.what());
        }
        // At most one table is read per call, even when that read failed.
        return;
    }
}

// Each accessor calls cover first, so the needed table is loaded before the lookup.
const Glyph& ShippedGlyphFont::glyph(char32_t c, int pixelSize, FontWeight weight) {
    cover(pixelSize);
    return tables_->glyph(c, pixelSize, weight);
}

int ShippedGlyphFont::ascent(int pixelSize) {
    cover(pixelSize);
    return tables_->ascent(pixelSize);
}

int ShippedGlyphFont::lineHeight(int pixelSize) {
    cover(pixelSize);
    return tables_->lineHeight(pixelSize);
}

std::unique_ptr<Font> openShippedGlyphFont() {
    const fs::path dir = shippedDataDir();
    // An empty path from shippedDataDir means no data folder was found.
    if (dir.empty()) throw std::runtime_error("the game's data folder (share/mirandel beside it) is missing");
    return std::make_unique<ShippedGlyphFont>(dir);
}

}  // namespace mirandel
