// The sprite sheet picture compiled into the program, and the layout of its fixed cells.
#pragma once

#include "platform/platform.h"

namespace mirandel {

// The 180 x 480 sprite sheet decoded from the copy embedded at build time.
const Image& spriteSheet();
// The 32 x 32 window icon, embedded the same way.
const Image& windowIcon();

namespace sheet {
// Texture and icon areas of the sheet (pixels).
constexpr int kGroundX = 0, kGroundY = 0;        // 30 x 15 speckled ground
constexpr int kFrameX = 0, kFrameY = 15;         // 30 x 15 lighter frame texture
constexpr int kGateX = 60, kGateY = 0;           // 30 x 30 gate icon
constexpr int kButtonX = 60, kButtonY = 15;      // 30 x 15 button texture (lower half of the gate)
constexpr int kFigureAndY = 0, kFigureOrY = 15;  // walking figures at x 33, 42, 51, 7 x 15 each
constexpr int kSpannerAndX = 60, kSpannerOrX = 90, kSpannerY = 450;
constexpr int kFaceX = 120, kFaceY = 450;
// Work strip of the sprite surface below the picture.
constexpr int kButtonFaceX = 0, kButtonFaceY = 480;  // 120 x 30 button face
constexpr int kEmptyTileX = 121, kEmptyTileY = 480;  // 30 x 30 empty-ground tile
}  // namespace sheet

}  // namespace mirandel
