// The sprite sheet and window icon compiled into the program, decoded the first time anything draws from it.
#include "ui/sprite_sheet.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ui/png.h"

// Written by the build from assets/sprites.png.
extern const std::uint8_t spriteSheetPng[];
extern const std::size_t spriteSheetPngSize;
extern const std::uint8_t windowIconPng[];
extern const std::size_t windowIconPngSize;

namespace mirandel {

namespace {

Image loadSheet() {
    Image img = decodePng(spriteSheetPng, spriteSheetPngSize);
    // Every cell position in the game assumes this size; a sheet of another size would draw garbage.
    if (img.w != 180 || img.h != 480) {
        throw std::runtime_error("sprite sheet is " + std::to_string(img.w) + " x " + std::to_string(img.h) +
                                 ", not 180 x 480");
    }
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
