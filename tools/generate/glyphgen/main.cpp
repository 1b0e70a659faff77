// Writes the glyph table of the browser page: every character the game can draw, at every pixel size and
// weight it asks for, rendered by the same font code the window uses, so that the page draws text without a
// font library and its pictures equal the window's pixel for pixel.
//
// Usage: glyphgen OUTPUT SIZES SCALES SOURCE...
//   SIZES   the pixel sizes of the game's text, comma-separated (e.g. 12,16,27,45,80,107)
//   SCALES  the window scales whose sizes are added (N x every size), comma-separated (1 for none)
//   SOURCE  files whose characters the game can draw: C++ sources (their string literals; those printed at
//           a size that only short titles use count only for that size), message catalogs (.po), and CP932
//           data files (.DAT, the sample parks' names)
// The output format is read by src/frontends/web/table_font.cpp (see there); it is version 2.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/common/freetype_font.h"
#include "state/text.h"
#include "ui/draw.h"

namespace {

using namespace mirandel;

// Sizes above this carry only the characters printed at them: the title's and the endings' few words.
constexpr int kAllCharactersUpTo = 27;

std::vector<int> numberList(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoi(item));
    return out;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void addChars(std::set<char32_t>& to, const std::string& utf8) {
    try {
        for (char32_t c : decodeUtf8(utf8))
            if (c >= 0x20) to.insert(c);
    } catch (const EncodingError&) {
    }
}

// The characters of each size: "all" (every size up to kAllCharactersUpTo) and those printed at larger ones.
struct CharacterSets {
    std::set<char32_t> all;
    std::map<int, std::set<char32_t>> bySize;
};

// A C++ source: every string literal counts for all sizes; those printed while a larger size is set
// (setFontSize(surface, points) ... until the next setFontSize) also for that size.
void scanSource(const std::string& text, CharacterSets& sets) {
    static const std::regex setSize(R"(setFontSize\([^,()]+,\s*(\d+)\))");
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    int px = Font::kSmallPixels;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, setSize)) px = pointsToPixels(std::stoi(m[1].str()));
        for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator();
             ++it) {
            const std::string s = (*it)[1].str();
            addChars(sets.all, s);
            if (px > kAllCharactersUpTo) addChars(sets.bySize[px], s);
        }
    }
}

void put16(std::string& out, int v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, int(v & 0xFFFF));
    put16(out, int(v >> 16));
}

// One glyph: code point, size, weight, flags (1 mono, 2 borrowed), left, top, advance, w, h, then the
// coverage: one bit a pixel for mono glyphs, one byte otherwise.
void putGlyph(std::string& out, char32_t c, int px, FontWeight weight, const Glyph& g) {
    bool mono = true;
    for (std::uint8_t v : g.coverage) mono = mono && (v == 0 || v == 255);
    put32(out, c);
    put16(out, px);
    out += char(weight == FontWeight::Bold ? 1 : 0);
    out += char((mono ? 1 : 0) | (g.borrowed ? 2 : 0));
    put16(out, g.left);
    put16(out, g.top);
    put16(out, g.advance);
    put16(out, g.w);
    put16(out, g.h);
    if (mono) {
        std::string bits((g.coverage.size() + 7) / 8, '\0');
        for (std::size_t i = 0; i < g.coverage.size(); ++i)
            if (g.coverage[i]) bits[i / 8] = char(bits[i / 8] | (1 << (i % 8)));
        out += bits;
    } else {
        out.append(reinterpret_cast<const char*>(g.coverage.data()), g.coverage.size());
    }
}

std::uint64_t glyphKey(char32_t c, int px, bool bold) {
    return std::uint64_t(c) | std::uint64_t(px) << 32 | std::uint64_t(bold) << 48;
}

bool sameGlyph(const Glyph& a, const Glyph& b) {
    return a.left == b.left && a.top == b.top && a.advance == b.advance && a.w == b.w && a.h == b.h &&
           a.coverage == b.coverage && a.borrowed == b.borrowed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: glyphgen OUTPUT SIZES SCALES SOURCE...\n");
        return 2;
    }
    try {
        const std::vector<int> baseSizes = numberList(argv[2]), scales = numberList(argv[3]);
        CharacterSets sets;
        for (char32_t c = 0x20; c < 0x7F; ++c) sets.all.insert(c);
        for (int k = 4; k < argc; ++k) {
            const std::filesystem::path p = argv[k];
            const std::string text = readFile(p);
            const std::string ext = p.extension().string();
            if (ext == ".DAT" || ext == ".dat") {
                try {
                    addChars(sets.all, fromCp932(text));
                } catch (const EncodingError&) {
                }
            } else if (ext == ".po") {
                addChars(sets.all, text);
            } else {
                scanSource(text, sets);
            }
        }
        std::unique_ptr<Font> font = openJapaneseFont();
        // Sizes in order, each once: N x a base size carries the base size's characters.
        std::map<int, int> baseOf;
        for (int scale : scales)
            for (int px : baseSizes) baseOf.try_emplace(px * scale, px);
        std::string body;
        std::vector<std::pair<std::uint64_t, std::size_t>> index;
        std::uint32_t glyphs = 0;
        std::string header = "MGLY";
        put32(header, 2);
        put32(header, std::uint32_t(baseOf.size()));
        for (const auto& [px, base] : baseOf) {
            put16(header, px);
            put16(header, font->ascent(px));
            put16(header, font->lineHeight(px));
            std::set<char32_t> chars = base > kAllCharactersUpTo ? sets.bySize[base] : sets.all;
            if (base > kAllCharactersUpTo)
                for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
            for (char32_t c : chars) {
                // Copies: the font's cache may move on.
                const Glyph regular = font->glyph(c, px, FontWeight::Regular);
                const Glyph bold = font->glyph(c, px, FontWeight::Bold);
                index.emplace_back(glyphKey(c, px, false), body.size());
                putGlyph(body, c, px, FontWeight::Regular, regular);
                ++glyphs;
                // A bold that is the regular glyph is not stored: the reader falls back to the regular.
                if (!sameGlyph(regular, bold)) {
                    index.emplace_back(glyphKey(c, px, true), body.size());
                    putGlyph(body, c, px, FontWeight::Bold, bold);
                    ++glyphs;
                }
            }
        }
        put32(header, glyphs);
        // The index, sorted by key (code point | size << 32 | bold << 48): the page finds a glyph by a
        // binary search of it, without reading the table through at its start.
        std::sort(index.begin(), index.end());
        std::string indexText;
        const std::size_t bodyStart = header.size() + 16 * index.size();
        for (const auto& [key, offset] : index) {
            put32(indexText, std::uint32_t(key));
            put32(indexText, std::uint32_t(key >> 32));
            put32(indexText, std::uint32_t(bodyStart + offset));
            put32(indexText, 0);
        }
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << header << indexText << body;
        out.close();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
        std::printf("glyphgen: %u glyphs at %zu sizes, %zu bytes\n", glyphs, baseOf.size(),
                    header.size() + body.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glyphgen: %s\n", e.what());
        return 1;
    }
}
