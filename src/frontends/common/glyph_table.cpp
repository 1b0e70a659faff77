// Writes and reads the browser page's glyph tables (see glyph_table.h for the format). Which characters go
// into them is glyph_characters.cpp's business, kept apart so that the reader stands alone.
#include "frontends/common/glyph_table.h"

#include <algorithm>
#include <stdexcept>

#include "frontends/common/glyph_runs.h"

namespace mirandel {

namespace {

// The only version addTable accepts; a table written with any other number here is refused as not
// a glyph table of this game.
constexpr std::uint32_t kTableVersion = 3;
// Bounds no table of ours comes near: a few dozen sizes, glyphs a few times their size across.
constexpr std::uint32_t kMaxSizes = 64;
// A glyph's fixed head: code point 4, size 2, weight 1, flags 1, then left, top, advance, width
// and height at 2 each, so 18 bytes before its coverage.
constexpr std::uint64_t kGlyphHeaderBytes = 18;
constexpr int kMaxGlyphSpan = 4;  // a glyph's box is at most this many times its pixel size on a side

// ---- Writing ----

void put16(std::string& out, int v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, int(v & 0xFFFF));
    put16(out, int(v >> 16));
}

// A glyph whose every coverage byte is 0 or 255 is stored one bit a pixel, lowest bit first, so 10
// pixels take (10 + 7) / 8 = 2 bytes. An empty box also counts as one-bit and writes no coverage.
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

// Must match TableFont::key: the code point in bits 0 to 31, the pixel size in bits 32 to 47 and
// bold in bit 48. For example, 'A' (0x41) at 32 px in bold is 0x41 | 32 << 32 | 1 << 48.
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
    // Reinterprets the 16 bits as signed, so 0xFFFE reads as -2; left, top and advance may be
    // negative.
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
        // pos_ never passes data_.size(), because every advance is checked first. The subtraction
        // therefore cannot wrap, and a short table throws instead of being read past its end.
        if (data_.size() - pos_ < n) throw std::runtime_error("the glyph table is cut short");
    }
    std::string_view data_;
    std::size_t pos_ = 0;
};

std::size_t coverageBytes(int flags, int w, int h) {
    const std::size_t n = std::size_t(w) * std::size_t(h);
    return flags & 1 ? (n + 7) / 8 : n;
}

// Reads a little-endian 32-bit word with no bounds check. The caller must keep at + 4 within
// bytes, and addTable's check that the index fits the table ensures this for index rows.
std::uint32_t word(const std::string& bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

// Sizes up to kAllCharactersUpTo get every character. A larger size gets its own set, or the
// function-local empty set, so the returned reference stays valid.
const std::set<char32_t>& GlyphCharacters::at(int basePixels) const {
    if (basePixels <= kAllCharactersUpTo) return all;
    static const std::set<char32_t> none;
    const auto it = bySize.find(basePixels);
    return it == bySize.end() ? none : it->second;
}

std::string writeGlyphTable(Font& font, const std::vector<int>& baseSizes, int scale,
                            const GlyphCharacters& chars) {
    // Sizes in order, each once.
    std::map<int, int> baseOf;
    // Keyed by the scaled size, so the sizes come out in ascending order and a base listed twice
    // is written once.
    for (int px : baseSizes) baseOf.try_emplace(px * scale, px);
    std::string body;
    std::vector<std::pair<std::uint64_t, std::size_t>> index;
    std::string header = "MGLY";
    put32(header, kTableVersion);
    put32(header, std::uint32_t(scale));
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
            // A bold glyph equal to the regular one is left out. TableFont::glyph falls back to
            // the regular glyph for it.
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
    // The header already holds the glyph count. For one size, it is 4 + 4 + 4 + 4 + 6 + 4 = 26
    // bytes, so with 3 glyphs the body starts at 26 + 16 * 3 = 74.
    const std::size_t bodyStart = header.size() + 16 * index.size();
    for (const auto& [k, offset] : index) {
        put32(out, std::uint32_t(k));
        put32(out, std::uint32_t(k >> 32));
        put32(out, std::uint32_t(bodyStart + offset));
        // The fourth word of each row must be zero; addTable refuses a row where it is not.
        put32(out, 0);
    }
    return out + body;
}

TableFont::TableFont(std::string table, int scale) {
    addTable(std::move(table), scale);
}

void TableFont::addTable(std::string table, int scale) {
    const std::string_view b = table;
    const std::uint64_t fileSize = b.size();
    const auto refuse = [](const char* why) { throw std::runtime_error(std::string("glyph table: ") + why); };
    Reader in(b);
    // A table too short even for this header makes the Reader throw its own std::runtime_error.
    if (in.bytes(4) != "MGLY" || in.u32() != kTableVersion) refuse("not a glyph table of this game");
    if (scale < 1 || in.u32() != std::uint32_t(scale)) refuse("a table of another scale");
    const std::uint32_t sizes = in.u32();
    if (sizes == 0 || sizes > kMaxSizes) refuse("a count of sizes out of bounds");
    std::unordered_map<int, Metrics> found;
    std::vector<int> bases;
    for (std::uint32_t k = 0; k < sizes; ++k) {
        const int px = in.u16();
        Metrics m;
        m.ascent = in.u16();
        m.lineHeight = in.u16();
        // Each size must be nonzero, a multiple of the scale and listed once. Its base, px /
        // scale, is what later tables are compared by.
        if (px == 0 || px % scale != 0 || !found.emplace(px, m).second)
            refuse("a size twice, or not of its scale");
        bases.push_back(px / scale);
    }
    if (found.count(Font::kSmallPixels * scale) == 0) refuse("no glyphs for the game's small text");
    std::sort(bases.begin(), bases.end());
    // A later table must carry the same bases. For example, a scale-1 table of 12 and 16 px gives
    // bases {12, 16}, and a scale-2 table of 24 and 32 px matches it.
    if (!tables_.empty() && bases != baseSizes_) refuse("sizes other than the first table's");

    const std::uint64_t count = in.u32();
    const std::uint64_t indexAt = in.position();
    // 64-bit arithmetic, so 16 * count cannot wrap even for a count near 2^32 where size_t has 32
    // bits.
    const std::uint64_t bodyAt = indexAt + 16 * count;
    if (bodyAt > fileSize) refuse("an index longer than the table");

    // Every glyph, where its index row says and as its key says, with its box's bytes inside the table.
    std::uint64_t previous = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t row = static_cast<std::size_t>(indexAt + 16 * i);
        const std::uint64_t k = std::uint64_t(word(table, row)) | std::uint64_t(word(table, row + 4)) << 32;
        const std::uint64_t offset = word(table, row + 8);
        if (word(table, row + 12) != 0) refuse("an index row not as written");
        // Strictly ascending order also refuses a key listed twice.
        if (i > 0 && k <= previous) refuse("an index out of order");
        previous = k;
        const std::uint64_t c = k & 0xFFFFFFFFu, px = (k >> 32) & 0xFFFF, bold = k >> 48;
        // k >> 48 holds every bit above the size, so any value other than 0 or 1 there is refused.
        if (c > 0x10FFFF || bold > 1 || found.count(int(px)) == 0) refuse("a key of no character or size");
        // A glyph may not start inside the header or the index, and its 18-byte head must fit in
        // the table.
        if (offset < bodyAt || offset + kGlyphHeaderBytes > fileSize) refuse("a glyph outside the table");
        Reader g(b.substr(static_cast<std::size_t>(offset)));
        if (g.u32() != c || std::uint64_t(g.u16()) != px || std::uint64_t(g.u8()) != bold)
            refuse("a glyph other than its key");
        const int flags = g.u8();
        g.bytes(6);  // left, top, advance: any value draws within the surface's own clipping
        const std::uint64_t w = g.u16(), h = g.u16();
        if (flags > 3) refuse("a glyph of unknown flags");
        if ((w == 0) != (h == 0)) refuse("a glyph with a side of zero");
        // A 12 px glyph may be at most 48 pixels on a side. Width and height are 16-bit values, so
        // w * h cannot overflow 64 bits.
        if (w > kMaxGlyphSpan * px || h > kMaxGlyphSpan * px) refuse("a glyph far larger than its size");
        const std::uint64_t pixels = w * h, coverage = flags & 1 ? (pixels + 7) / 8 : pixels;
        // For a one-bit glyph of 10 by 12 pixels, the 120 bits need 15 bytes after the head.
        if (offset + kGlyphHeaderBytes + coverage > fileSize) refuse("a glyph cut short");
    }

    // State changes only after every check has passed, so a refused table leaves the font as it
    // was. merge keeps existing entries, so a pixel size already known keeps the earlier table's
    // metrics.
    if (tables_.empty()) baseSizes_ = std::move(bases);
    sizes_.merge(found);
    tables_.push_back({std::move(table), static_cast<std::size_t>(indexAt), static_cast<std::size_t>(count)});
}

std::size_t TableFont::glyphCount() const {
    std::size_t n = 0;
    for (const Table& t : tables_) n += t.count;
    return n;
}

std::vector<TableFont::GlyphKey> TableFont::glyphKeys() const {
    std::vector<GlyphKey> keys;
    for (const Table& t : tables_)
        for (std::size_t i = 0; i < t.count; ++i) {
            const std::size_t row = t.indexAt + 16 * i;
            const std::uint32_t hi = word(t.bytes, row + 4);
            // Bit 16 of the high word is the bold bit; addTable has already limited it to 0 or 1.
            keys.push_back({char32_t(word(t.bytes, row)), int(hi & 0xFFFF),
                            hi >> 16 ? FontWeight::Bold : FontWeight::Regular});
        }
    return keys;
}

// Glyphs already decoded come from glyphs_. Otherwise the tables are searched in the order they
// were added, and the first one holding the key wins. Pointers into the unordered_map stay valid
// as it grows, so returned glyphs remain usable.
const Glyph* TableFont::find(std::uint64_t k) {
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return &it->second;
    for (const Table& t : tables_) {
        std::size_t lo = 0, hi = t.count;
        const auto keyAt = [&](std::size_t i) {
            const std::size_t at = t.indexAt + 16 * i;
            return std::uint64_t(word(t.bytes, at)) | std::uint64_t(word(t.bytes, at + 4)) << 32;
        };
        // A lower-bound search: lo ends at the first row whose key is not less than k.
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
        // An offset at or past the table's end yields no glyph, and the later tables are not
        // searched.
        if (offset >= t.bytes.size()) return nullptr;
        Reader in(std::string_view(t.bytes).substr(offset));
        // Skips the code point, size and weight, which addTable already matched against the key.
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
            // Bit i sits in byte i / 8 at bit i % 8, as putGlyph packs it, and is widened back to
            // 0 or 255.
            const auto b = static_cast<unsigned char>(bytes[flags & 1 ? i / 8 : i]);
            g.coverage[i] = flags & 1 ? ((b >> (i % 8)) & 1 ? 255 : 0) : b;
        }
        // findRuns is called on the finished coverage before the glyph is stored, so the cached
        // copy is complete.
        findRuns(g);
        return &glyphs_.emplace(k, std::move(g)).first->second;
    }
    return nullptr;
}

const Glyph& TableFont::glyph(char32_t c, int pixelSize, FontWeight weight) {
    if (const Glyph* g = find(key(c, pixelSize, weight))) return *g;
    if (weight == FontWeight::Bold)
        if (const Glyph* g = find(key(c, pixelSize, FontWeight::Regular))) return *g;
    // Each missing key gets one blank, kept in blanks_. It is reported only when first inserted,
    // and only if missing is set.
    auto [blank, fresh] = blanks_.try_emplace(key(c, pixelSize, weight));
    if (fresh && missing)
        missing("no glyph U+" + std::to_string(std::uint32_t(c)) + " at " + std::to_string(pixelSize) +
                " px");
    return blank->second;
}

int TableFont::ascent(int pixelSize) {
    const auto it = sizes_.find(pixelSize);
    // A size found in no table falls back to the pixel size itself, as lineHeight does.
    return it == sizes_.end() ? pixelSize : it->second.ascent;
}

int TableFont::lineHeight(int pixelSize) {
    const auto it = sizes_.find(pixelSize);
    return it == sizes_.end() ? pixelSize : it->second.lineHeight;
}

}  // namespace mirandel
