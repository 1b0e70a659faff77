// The window's font where no font library is at hand (the Windows program): the glyph tables written at
// build time from the desktop's own font, as the browser page draws its text, read from the shipped data
// (glyphs.bin, and glyphs-N.bin for the window's scale N), so that the text is the same pixels as the
// desktop's at every scale.
#pragma once

#include <filesystem>
#include <memory>

#include "frontends/common/glyph_table.h"
#include "platform/platform.h"

namespace mirandel {

// The 1x table at once; a larger scale's table the first time text of its sizes is asked for (the window
// was made larger), so that a game at 1x never reads the others.
class ShippedGlyphFont : public Font {
  public:
    static constexpr int kMaxScale = 3;
    // Reads dir/glyphs.bin; throws std::runtime_error when it is missing or not sound.
    explicit ShippedGlyphFont(const std::filesystem::path& dir);

    const Glyph& glyph(char32_t c, int pixelSize, FontWeight weight) override;
    int ascent(int pixelSize) override;
    int lineHeight(int pixelSize) override;

  private:
    // Reads the table of the scale whose sizes hold pixelSize, when one is shipped and not yet read.
    void cover(int pixelSize);

    std::filesystem::path dir_;
    std::unique_ptr<TableFont> tables_;
    bool read_[kMaxScale + 1] = {};
};

// The font from the shipped data folder; throws std::runtime_error when the data or its table is missing.
std::unique_ptr<Font> openShippedGlyphFont();

}  // namespace mirandel
