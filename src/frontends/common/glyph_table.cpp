// Writes and reads the browser page's glyph tables (see glyph_table.h for the format).
#include "frontends/common/glyph_table.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "frontends/common/glyph_runs.h"
#include "state/text.h"
#include "ui/draw.h"

namespace mirandel {

namespace {

// ---- The characters ----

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

// A C or catalog string literal's text: the escapes the game's texts use, others kept as written.
std::string unescape(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            out += literal[i];
            continue;
        }
        const char c = literal[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

// Each message id of a catalog with its translation (entries of one line or of continued lines).
void readCatalog(const std::string& text, std::multimap<std::string, std::string>& translations) {
    // \x22 is the quotation mark, written so that the patterns hold no string of their own.
    static const std::regex piece(R"(^\s*\x22((?:[^\x22\\]|\\.)*)\x22\s*$)");
    static const std::regex start(R"(^(msgid|msgstr)\s+\x22((?:[^\x22\\]|\\.)*)\x22\s*$)");
    std::string id, str, *current = nullptr;
    auto finish = [&] {
        if (!id.empty() && !str.empty()) translations.emplace(id, str);
        id.clear();
        str.clear();
    };
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, start)) {
            if (m[1] == "msgid") {
                finish();
                current = &id;
            } else {
                current = &str;
            }
            *current = unescape(m[2].str());
        } else if (current && std::regex_match(line, m, piece)) {
            *current += unescape(m[1].str());
        } else {
            current = nullptr;
        }
    }
    finish();
}

// A source: every string literal counts for the small sizes; one printed while a larger size is set
// (setFontSize(surface, points) until the next setFontSize) also for that size, with its translations.
void scanSource(const std::string& text, const std::multimap<std::string, std::string>& translations,
                GlyphCharacters& chars) {
    static const std::regex setSize(R"(setFontSize\([^,()]+,\s*(\d+)\))");
    static const std::regex literal(R"(\x22((?:[^\x22\\]|\\.)*)\x22)");
    int px = Font::kSmallPixels;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, setSize)) px = pointsToPixels(std::stoi(m[1].str()));
        for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator();
             ++it) {
            const std::string s = unescape((*it)[1].str());
            addChars(chars.all, s);
            if (px <= GlyphCharacters::kAllCharactersUpTo) continue;
            addChars(chars.bySize[px], s);
            const auto [from, to] = translations.equal_range(s);
            for (auto t = from; t != to; ++t) addChars(chars.bySize[px], t->second);
        }
    }
}

// ---- Writing ----

void put16(std::string& out, int v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, int(v & 0xFFFF));
    put16(out, int(v >> 16));
}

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

// ---- Reading ----

class Reader {
  public:
    explicit Reader(std::string_view data) : data_(data) {}
    int u8() {
        need(1);
        return static_cast<unsigned char>(data_[pos_++]);
    }
    int u16() {
        const int lo = u8();
        return lo | u8() << 8;
    }
    int s16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(u16())); }
    std::uint32_t u32() {
        const std::uint32_t lo = std::uint32_t(u16());
        return lo | std::uint32_t(u16()) << 16;
    }
    std::size_t position() const { return pos_; }
    std::string_view bytes(std::size_t n) {
        need(n);
        const std::string_view out = data_.substr(pos_, n);
        pos_ += n;
        return out;
    }

  private:
    void need(std::size_t n) const {
        if (data_.size() - pos_ < n) throw std::runtime_error("the glyph table is cut short");
    }
    std::string_view data_;
    std::size_t pos_ = 0;
};

std::size_t coverageBytes(int flags, int w, int h) {
    const std::size_t n = std::size_t(w) * std::size_t(h);
    return flags & 1 ? (n + 7) / 8 : n;
}

std::uint32_t word(const std::string& bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

const std::set<char32_t>& GlyphCharacters::at(int basePixels) const {
    if (basePixels <= kAllCharactersUpTo) return all;
    static const std::set<char32_t> none;
    const auto it = bySize.find(basePixels);
    return it == bySize.end() ? none : it->second;
}

GlyphCharacters glyphCharactersOf(const std::vector<std::filesystem::path>& files) {
    GlyphCharacters chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars.all.insert(c);
    std::multimap<std::string, std::string> translations;
    for (const auto& p : files)
        if (p.extension() == ".po") readCatalog(readFile(p), translations);
    for (const auto& p : files) {
        const std::string text = readFile(p);
        const std::string ext = p.extension().string();
        if (ext == ".DAT" || ext == ".dat") {
            try {
                addChars(chars.all, fromCp932(text));
            } catch (const EncodingError&) {
            }
        } else if (ext == ".po") {
            addChars(chars.all, text);
        } else {
            scanSource(text, translations, chars);
        }
    }
    return chars;
}

std::string writeGlyphTable(Font& font, const std::vector<int>& baseSizes, int scale,
                            const GlyphCharacters& chars) {
    // Sizes in order, each once.
    std::map<int, int> baseOf;
    for (int px : baseSizes) baseOf.try_emplace(px * scale, px);
    std::string body;
    std::vector<std::pair<std::uint64_t, std::size_t>> index;
    std::string header = "MGLY";
    put32(header, 2);
    put32(header, std::uint32_t(baseOf.size()));
    for (const auto& [px, base] : baseOf) {
        put16(header, px);
        put16(header, font.ascent(px));
        put16(header, font.lineHeight(px));
        for (char32_t c : chars.at(base)) {
            // Copies: the font's cache may move on.
            const Glyph regular = font.glyph(c, px, FontWeight::Regular);
            const Glyph bold = font.glyph(c, px, FontWeight::Bold);
            index.emplace_back(glyphKey(c, px, false), body.size());
            putGlyph(body, c, px, FontWeight::Regular, regular);
            if (!sameGlyph(regular, bold)) {
                index.emplace_back(glyphKey(c, px, true), body.size());
                putGlyph(body, c, px, FontWeight::Bold, bold);
            }
        }
    }
    put32(header, std::uint32_t(index.size()));
    // The page finds a glyph by a binary search of the sorted index, without reading the table through.
    std::sort(index.begin(), index.end());
    std::string out = header;
    const std::size_t bodyStart = header.size() + 16 * index.size();
    for (const auto& [k, offset] : index) {
        put32(out, std::uint32_t(k));
        put32(out, std::uint32_t(k >> 32));
        put32(out, std::uint32_t(bodyStart + offset));
        put32(out, 0);
    }
    return out + body;
}

TableFont::TableFont(std::string table) {
    addTable(std::move(table));
}

void TableFont::addTable(std::string table) {
    Table t{std::move(table)};
    Reader in(t.bytes);
    if (in.bytes(4) != "MGLY" || in.u32() != 2) throw std::runtime_error("not a glyph table");
    const std::uint32_t sizes = in.u32();
    std::unordered_map<int, Metrics> found;
    for (std::uint32_t k = 0; k < sizes; ++k) {
        const int px = in.u16();
        Metrics& m = found[px];
        m.ascent = in.u16();
        m.lineHeight = in.u16();
    }
    t.count = in.u32();
    t.indexAt = in.position();
    in.bytes(16 * t.count);
    sizes_.merge(found);
    tables_.push_back(std::move(t));
}

std::size_t TableFont::glyphCount() const {
    std::size_t n = 0;
    for (const Table& t : tables_) n += t.count;
    return n;
}

const Glyph* TableFont::find(std::uint64_t k) {
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return &it->second;
    for (const Table& t : tables_) {
        std::size_t lo = 0, hi = t.count;
        const auto keyAt = [&](std::size_t i) {
            const std::size_t at = t.indexAt + 16 * i;
            return std::uint64_t(word(t.bytes, at)) | std::uint64_t(word(t.bytes, at + 4)) << 32;
        };
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (keyAt(mid) < k) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        if (lo == t.count || keyAt(lo) != k) continue;
        const std::size_t offset = word(t.bytes, t.indexAt + 16 * lo + 8);
        if (offset >= t.bytes.size()) return nullptr;
        Reader in(std::string_view(t.bytes).substr(offset));
        in.bytes(7);
        const int flags = in.u8();
        Glyph g;
        g.left = in.s16();
        g.top = in.s16();
        g.advance = in.s16();
        g.w = in.u16();
        g.h = in.u16();
        g.borrowed = (flags & 2) != 0;
        const std::size_t n = std::size_t(g.w) * std::size_t(g.h);
        g.coverage.resize(n);
        const std::string_view bytes = in.bytes(coverageBytes(flags, g.w, g.h));
        for (std::size_t i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(bytes[flags & 1 ? i / 8 : i]);
            g.coverage[i] = flags & 1 ? ((b >> (i % 8)) & 1 ? 255 : 0) : b;
        }
        findRuns(g);
        return &glyphs_.emplace(k, std::move(g)).first->second;
    }
    return nullptr;
}

const Glyph& TableFont::glyph(char32_t c, int pixelSize, FontWeight weight) {
    if (const Glyph* g = find(key(c, pixelSize, weight))) return *g;
    if (weight == FontWeight::Bold)
        if (const Glyph* g = find(key(c, pixelSize, FontWeight::Regular))) return *g;
    auto [blank, fresh] = blanks_.try_emplace(key(c, pixelSize, weight));
    if (fresh && missing)
        missing("no glyph U+" + std::to_string(std::uint32_t(c)) + " at " + std::to_string(pixelSize) +
                " px");
    return blank->second;
}

int TableFont::ascent(int pixelSize) {
    const auto it = sizes_.find(pixelSize);
    return it == sizes_.end() ? pixelSize : it->second.ascent;
}

int TableFont::lineHeight(int pixelSize) {
    const auto it = sizes_.find(pixelSize);
    return it == sizes_.end() ? pixelSize : it->second.lineHeight;
}

}  // namespace mirandel
