// The sprite sheet and window icon compiled into the program, taken up the first time anything draws from it.
#include "ui/sprite_sheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ui/png.h"

// Written by the build from assets/sprites.png (its pixels) and assets/icon.png (the file).
extern const std::uint32_t spriteSheetPixels[];
extern const int spriteSheetPixelsWidth;
extern const int spriteSheetPixelsHeight;
extern const std::uint8_t windowIconPng[];
extern const std::size_t windowIconPngSize;

namespace mirandel {

namespace {

Image loadSheet() {
    const int w = spriteSheetPixelsWidth, h = spriteSheetPixelsHeight;
    // Every cell position in the game assumes this size; a sheet of another size would draw garbage.
    if (w != 180 || h != 480) {
        throw std::runtime_error("sprite sheet is " + std::to_string(w) + " x " + std::to_string(h) +
                                 ", not 180 x 480");
    }
    Image img(w, h);
    std::copy_n(spriteSheetPixels, img.px.size(), img.px.begin());
    return img;
}

}  // namespace

const Image& spriteSheet() {
    static const Image sheet = loadSheet();
    return sheet;
}

const Image& windowIcon() {
    static const Image icon = decodePng(windowIconPng, windowIconPngSize);
    return icon;
}

}  // namespace mirandel
