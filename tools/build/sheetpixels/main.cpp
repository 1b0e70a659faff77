// Turns the sprite sheet's PNG into a C++ source holding its pixels, for the build: the program then starts
// with the sheet ready instead of decoding it, which was the largest piece of drawing the title.
//
// Usage: sheetpixels <picture.png> <symbol> <output.cpp>; writes <symbol> (0x00RRGGBB pixels, row by row),
// <symbol>Width and <symbol>Height.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "ui/png.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <picture.png> <symbol> <output.cpp>\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
        if (!in.eof() && in.fail()) throw std::runtime_error("cannot read the picture");
        const mirandel::Image img = mirandel::decodePng(png.data(), png.size());
        std::FILE* out = std::fopen(argv[3], "w");
        if (!out) throw std::runtime_error("cannot write the source");
        const char* symbol = argv[2];
        std::fprintf(out, "// Generated from %s by sheetpixels; do not edit.\n#include <cstdint>\n", argv[1]);
        std::fprintf(out, "extern const int %sWidth = %d;\nextern const int %sHeight = %d;\n", symbol, img.w,
                     symbol, img.h);
        std::fprintf(out, "extern const std::uint32_t %s[] = {\n", symbol);
        for (std::size_t i = 0; i < img.px.size(); ++i)
            std::fprintf(out, "0x%06X,%s", static_cast<unsigned>(img.px[i]), i % 12 == 11 ? "\n" : "");
        std::fprintf(out, "};\n");
        if (std::fclose(out) != 0) throw std::runtime_error("cannot write the source");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheetpixels: %s: %s\n", argv[1], e.what());
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
