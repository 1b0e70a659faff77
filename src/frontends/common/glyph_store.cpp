// See glyph_store.h.
#include "frontends/common/glyph_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "frontends/common/glyph_runs.h"
#include "save/file_io.h"

namespace mirandel {

namespace {

// Far above anything the game draws; a side past it is not a glyph of ours.
constexpr std::int32_t kMaxSide = 1024;
// Caps on the number of pixel sizes with an ascent, on the whole file (both the limit open passes
// when mapping and the most write will produce), and the index entry's width: an 8-byte key
// followed by the 8-byte file offset of its glyph.
constexpr std::uint32_t kMaxSizes = 256;
constexpr std::size_t kMaxStore = std::size_t(64) << 20;
constexpr std::size_t kIndexEntry = 16;

// One glyph's record as stored, its own bytes copied to and from the file, followed at once by w*h
// coverage bytes; the assert pins the 40-byte layout that readers and writers step over.
struct GlyphHeading {
    std::uint64_t key;
    std::int32_t left, top, advance, w, h;
    std::uint8_t borrowed, zero[3];
    std::uint32_t check;  // of the heading (with 0 here) and the coverage
};
static_assert(std::is_trivially_copyable_v<GlyphHeading> && sizeof(GlyphHeading) == 40);

// FNV-1a: a glyph damaged anywhere, its box included, is told from the one written.
std::uint32_t checkOf(GlyphHeading h, const unsigned char* coverage, std::size_t area) {
    h.check = 0;
    std::uint32_t sum = 2166136261u;
    auto add = [&](const unsigned char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) sum = (sum ^ p[i]) * 16777619u;
    };
    add(reinterpret_cast<const unsigned char*>(&h), sizeof h);
    add(coverage, area);
    return sum;
}

// Reads the bytes of a value at a place, advancing it; false past the end.
class Reader {
  public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    template <typename T>
    bool read(T& out) {
        // at_ never passes the size, so the subtraction cannot wrap and a short buffer fails
        // instead of being overrun.
        if (sizeof out > bytes_.size() - at_) return false;
        std::memcpy(&out, bytes_.data() + at_, sizeof out);
        at_ += sizeof out;
        return true;
    }
    bool skip(std::size_t n) {
        if (n > bytes_.size() - at_) return false;
        at_ += n;
        return true;
    }
    std::size_t at() const { return at_; }

  private:
    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

template <typename T>
void append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

GlyphStore GlyphStore::open(const std::filesystem::path& file, std::string_view identity) {
    // O_NONBLOCK keeps the open from hanging when the path is a FIFO with no writer; any failure
    // yields an empty store, which finds nothing.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    GlyphStore store = open(fd, identity);
    ::close(fd);
    return store;
}

GlyphStore GlyphStore::open(int fd, std::string_view identity) {
    GlyphStore store;
    store.bytes_ = MappedBytes::of(fd, kMaxStore);
    const std::span<const unsigned char> bytes = store.bytes_.bytes();
    Reader r(bytes);
    char magic[sizeof kMagic];
    std::uint32_t identityLength = 0, sizes = 0, count = 0;
    // Layout: magic, identity length, identity, size count, then (pixels, ascent) pairs, glyph
    // count and the index. A store for a different identity is refused whole, so glyphs drawn
    // under other settings are never reused.
    if (!r.read(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !r.read(identityLength) ||
        identityLength != identity.size() || identityLength > bytes.size() - r.at() ||
        std::memcmp(bytes.data() + r.at(), identity.data(), identity.size()) != 0 ||
        !r.skip(identityLength) || !r.read(sizes) || sizes > kMaxSizes)
        return {};
    for (std::uint32_t i = 0; i < sizes; ++i) {
        std::int32_t pixels = 0, ascent = 0;
        if (!r.read(pixels) || !r.read(ascent) || std::abs(ascent) > kMaxSide) return {};
        store.ascents_[pixels] = ascent;
    }
    // Bounding the count by the bytes left guarantees every index entry lies inside the file; for
    // example, 100 bytes left allows at most 6 entries, so keys and take can read entries
    // unchecked.
    if (!r.read(count) || count > (bytes.size() - r.at()) / kIndexEntry) return {};
    store.indexAt_ = r.at();
    store.count_ = count;
    return store;
}

// Keys come back in file order, which is sorted when write made the file.
std::vector<std::uint64_t> GlyphStore::keys() const {
    std::vector<std::uint64_t> out(count_);
    for (std::size_t i = 0; i < count_; ++i)
        std::memcpy(&out[i], bytes_.bytes().data() + indexAt_ + i * kIndexEntry, sizeof out[i]);
    return out;
}

bool GlyphStore::take(std::uint64_t key, Glyph& g) const {
    if (count_ == 0) return false;
    const std::span<const unsigned char> bytes = bytes_.bytes();
    auto entry = [&](std::size_t i, std::uint64_t& k, std::uint64_t& at) {
        std::memcpy(&k, bytes.data() + indexAt_ + i * kIndexEntry, sizeof k);
        std::memcpy(&at, bytes.data() + indexAt_ + i * kIndexEntry + 8, sizeof at);
    };
    // A binary search: an index out of order only finds less, never reads outside the file.
    std::size_t lo = 0, hi = count_;
    std::uint64_t at = 0;
    for (;;) {
        if (lo >= hi) return false;
        const std::size_t mid = lo + (hi - lo) / 2;
        std::uint64_t k = 0;
        entry(mid, k, at);
        if (k == key) break;
        if (k < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    GlyphHeading h;
    // Testing at against the size first keeps size - at from wrapping when an entry points past
    // the end.
    if (at > bytes.size() || bytes.size() - at < sizeof h) return false;
    std::memcpy(&h, bytes.data() + at, sizeof h);
    // A box with exactly one zero side is refused, and every side is bounded by kMaxSide, so the
    // area below is at most 1024*1024 and cannot overflow.
    if (h.key != key || h.w < 0 || h.h < 0 || h.w > kMaxSide || h.h > kMaxSide || (h.w == 0) != (h.h == 0) ||
        h.borrowed > 1 || std::abs(h.left) > kMaxSide || std::abs(h.top) > kMaxSide || h.advance < 0 ||
        h.advance > kMaxSide)
        return false;
    const std::size_t area = std::size_t(h.w) * std::size_t(h.h);
    const unsigned char* coverage = bytes.data() + at + sizeof h;
    if (bytes.size() - at - sizeof h < area || checkOf(h, coverage, area) != h.check) return false;
    // Resetting drops whatever the caller's glyph held; runs are not stored and are rebuilt from
    // the coverage.
    g = Glyph();
    g.left = h.left;
    g.top = h.top;
    g.advance = h.advance;
    g.w = h.w;
    g.h = h.h;
    g.borrowed = h.borrowed != 0;
    g.coverage.assign(coverage, coverage + area);
    findRuns(g);
    return true;
}

void GlyphStore::write(const std::filesystem::path& file, std::string_view identity,
                       const std::unordered_map<std::uint64_t, Glyph>& drawn,
                       const std::map<int, int>& ascents, const GlyphStore& earlier) {
    if (file.empty() || ascents.size() > kMaxSizes) return;
    // Glyphs drawn this session win; an earlier glyph is carried over only when it was not redrawn
    // and still passes take's checks.
    std::unordered_map<std::uint64_t, Glyph> glyphs = drawn;
    for (std::uint64_t key : earlier.keys())
        if (Glyph g; !glyphs.contains(key) && earlier.take(key, g)) glyphs.emplace(key, std::move(g));
    std::vector<std::uint64_t> keys;
    keys.reserve(glyphs.size());
    // A glyph whose coverage does not match its box is left out, since its offsets and check would
    // be wrong.
    for (const auto& [key, g] : glyphs)
        if (g.w >= 0 && g.h >= 0 && g.w <= kMaxSide && g.h <= kMaxSide &&
            g.coverage.size() == std::size_t(g.w) * std::size_t(g.h))
            keys.push_back(key);
    // Sorting is what makes take's binary search work.
    std::sort(keys.begin(), keys.end());
    std::string out(kMagic, sizeof kMagic);
    append(out, static_cast<std::uint32_t>(identity.size()));
    out.append(identity);
    append(out, static_cast<std::uint32_t>(ascents.size()));
    for (const auto& [pixels, ascent] : ascents) {
        append(out, static_cast<std::int32_t>(pixels));
        append(out, static_cast<std::int32_t>(ascent));
    }
    append(out, static_cast<std::uint32_t>(keys.size()));
    // The first glyph follows the index; with a 60-byte header and 3 keys it starts at 108, and a
    // 10×12 glyph takes 40+120 bytes, so the next starts at 268.
    std::uint64_t at = out.size() + keys.size() * kIndexEntry;
    for (std::uint64_t key : keys) {
        append(out, key);
        append(out, at);
        at += sizeof(GlyphHeading) + glyphs.at(key).coverage.size();
    }
    for (std::uint64_t key : keys) {
        const Glyph& g = glyphs.at(key);
        GlyphHeading h{key, g.left, g.top, g.advance, g.w, g.h, std::uint8_t(g.borrowed ? 1 : 0), {}, 0};
        h.check = checkOf(h, g.coverage.data(), g.coverage.size());
        append(out, h);
        out.append(reinterpret_cast<const char*>(g.coverage.data()), g.coverage.size());
    }
    // A file larger than open's mapping limit is not written at all.
    if (out.size() > kMaxStore) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A store that cannot be written is made again at the next session's end.
    if (!ec) (void)writeFileAtomically(file, out);
}

}  // namespace mirandel
