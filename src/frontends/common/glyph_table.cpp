// Reads the glyph table written by glyphgen: "MGLY", version 2, the number of sizes, each size's pixels,
// ascent and line height (16 bits each), the number of glyphs, their index (16 bytes each: the key's low
// and high words, the glyph's offset in the table, 0), sorted by key, then the glyphs (see glyphgen). All
// numbers little-endian. A bold glyph that is the same as the regular one is not in the table.
#include "frontends/web/table_font.h"

#include <stdexcept>

#include "frontends/common/glyph_runs.h"

namespace mirandel {

namespace {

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

// The size of a glyph's coverage in the table: one bit a pixel for mono glyphs, one byte otherwise.
std::size_t coverageBytes(int flags, int w, int h) {
    const std::size_t n = std::size_t(w) * std::size_t(h);
    return flags & 1 ? (n + 7) / 8 : n;
}

}  // namespace

TableFont::TableFont(std::string_view table) : table_(table) {
    Reader in(table_);
    if (in.bytes(4) != "MGLY" || in.u32() != 2) throw std::runtime_error("not a glyph table");
    const std::uint32_t sizes = in.u32();
    for (std::uint32_t k = 0; k < sizes; ++k) {
        const int px = in.u16();
        Metrics& m = sizes_[px];
        m.ascent = in.u16();
        m.lineHeight = in.u16();
    }
    count_ = in.u32();
    indexAt_ = in.position();
    in.bytes(16 * count_);
}

const Glyph* TableFont::find(std::uint64_t k) {
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return &it->second;
    auto word = [this](std::size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(table_.data() + at);
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    };
    std::size_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2, at = indexAt_ + 16 * mid;
        const std::uint64_t key = std::uint64_t(word(at)) | std::uint64_t(word(at + 4)) << 32;
        if (key < k) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (lo == count_) return nullptr;
    const std::size_t at = indexAt_ + 16 * lo;
    if ((std::uint64_t(word(at)) | std::uint64_t(word(at + 4)) << 32) != k) return nullptr;
    const std::size_t offset = word(at + 8);
    if (offset >= table_.size()) return nullptr;
    Reader in(std::string_view(table_).substr(offset));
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
