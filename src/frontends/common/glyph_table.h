// The browser's font: the glyphs the native font rendered at build time (tools/generate/glyphgen), read from
// one table, so that text is drawn without a font library and exactly as the window draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

namespace mirandel {

class TableFont : public Font {
  public:
    // Reads the table; throws std::runtime_error when it is not one.
    explicit TableFont(std::string_view table);

    // A character or size missing from the table is drawn as nothing, and reported once through missing.
    const Glyph& glyph(char32_t c, int pixelSize, FontWeight weight) override;
    int ascent(int pixelSize) override;
    int lineHeight(int pixelSize) override;

    std::function<void(const std::string&)> missing;
    std::size_t glyphCount() const { return count_; }

  private:
    static std::uint64_t key(char32_t c, int pixelSize, FontWeight weight) {
        return std::uint64_t(c) | std::uint64_t(pixelSize) << 32 |
               std::uint64_t(weight == FontWeight::Bold) << 48;
    }
    struct Metrics {
        int ascent = 0, lineHeight = 0;
    };
    const Glyph* find(std::uint64_t key);

    // The table stays as read; a glyph is taken out of it the first time it is asked for, which spares the
    // page's start the thousands it never draws.
    std::string table_;
    std::size_t indexAt_ = 0, count_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> sizes_;
    std::unordered_map<std::uint64_t, Glyph> blanks_;
};

}  // namespace mirandel
