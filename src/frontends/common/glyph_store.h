// The glyphs the window drew in its last session, kept in the player's cache folder: the next start takes the
// title's text from there instead of opening the fonts and rendering it again, which was the larger part of
// the game's own work before its window could be shown. A store counts only for the program and the font
// files it was made with (their sizes and times, the identity); a store made from anything else, or one that
// cannot be read, is not used, and the glyphs are rendered as before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontends/common/unpacked_faces.h"
#include "platform/platform.h"

namespace mirandel {

class GlyphStore {
  public:
    // Format (this machine's byte order): "MRDLGST1", the identity's length (32 bits) and bytes, the number
    // of sizes whose ascent is kept (32) and each size's pixels and ascent (32 each), the number of glyphs
    // (32), their index sorted by key (the key and the glyph's offset in the file, 64 bits each), then each
    // glyph: its key (64), left, top, advance, width, height (32 each), borrowed (8), three zero bytes, a
    // check of all that and the coverage (32, FNV-1a), and its coverage, a byte a pixel.
    static constexpr char kMagic[8] = {'M', 'R', 'D', 'L', 'G', 'S', 'T', '1'};

    GlyphStore() = default;
    // The store at file when it was made from identity; an empty store otherwise. Only its heading and
    // index are looked at here; each glyph is checked when it is taken.
    static GlyphStore open(const std::filesystem::path& file, std::string_view identity);
    // The same from an open file, which stays the caller's to close.
    static GlyphStore open(int fd, std::string_view identity);
    // Writes the glyphs and ascents, and those of the earlier store that were not asked for (another
    // scale's, another language's), whole and then renamed into place; nothing when it cannot.
    static void write(const std::filesystem::path& file, std::string_view identity,
                      const std::unordered_map<std::uint64_t, Glyph>& glyphs,
                      const std::map<int, int>& ascents, const GlyphStore& earlier);

    bool empty() const { return bytes_.empty(); }
    // The glyph kept under the key, into g (its ink runs made anew); false when there is none, or it lies
    // outside the file or fails its check.
    bool take(std::uint64_t key, Glyph& g) const;
    const std::map<int, int>& ascents() const { return ascents_; }
    // The keys of the index, in its order.
    std::vector<std::uint64_t> keys() const;

  private:
    MappedBytes bytes_;
    std::size_t indexAt_ = 0, count_ = 0;
    std::map<int, int> ascents_;
};

}  // namespace mirandel
