// Writes one glyph table of the browser page: every character the game can draw, at every pixel size and
// weight it asks for at one window scale, rendered by the same font code the window uses, so that the page
// draws text without a font library and its pictures equal the window's pixel for pixel.
//
// Usage: glyphgen OUTPUT SIZES SCALE SOURCE...
//   SIZES   the pixel sizes of the game's text at 1x, comma-separated (e.g. 12,16,27,45,80,107)
//   SCALE   the window scale whose sizes the table holds (SCALE x every size)
//   SOURCE  files whose characters the game can draw: C++ sources, message catalogs (.po) and CP932 data
//           files (.DAT); see glyphCharactersOf
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/common/freetype_font.h"
#include "frontends/common/glyph_table.h"

int main(int argc, char** argv) {
    using namespace mirandel;
    if (argc < 5) {
        std::fprintf(stderr, "usage: glyphgen OUTPUT SIZES SCALE SOURCE...\n");
        return 2;
    }
    try {
        std::vector<int> sizes;
        std::stringstream list(argv[2]);
        for (std::string item; std::getline(list, item, ',');) sizes.push_back(std::stoi(item));
        const int scale = std::stoi(argv[3]);
        if (scale < 1) throw std::runtime_error("the scale must be 1 or more");
        const GlyphCharacters chars = glyphCharactersOf({argv + 4, argv + argc});
        std::unique_ptr<Font> font = openJapaneseFont();
        const std::string table = writeGlyphTable(*font, sizes, scale, chars);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << table;
        out.close();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
        std::printf("glyphgen: %zu glyphs at scale %d, %zu bytes\n", TableFont(table, scale).glyphCount(),
                    scale, table.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glyphgen: %s\n", e.what());
        return 1;
    }
}
