// The sprite sheet picture compiled into the program, and the layout of its fixed cells.
#pragma once

#include "platform/platform.h"

namespace mirandel {

// The 180 x 480 sprite sheet decoded from the copy embedded at build time.
const Image& spriteSheet();
// The 32 x 32 window icon, embedded the same way.
const Image& windowIcon();

namespace sheet {
constexpr int kCell = 30;  // cell (c, r) of the sheet is at (30c, 30r)
// Texture and icon areas of the sheet (pixels).
constexpr int kGroundX = 0, kGroundY = 0;    // 30 x 15 speckled ground
constexpr int kFrameX = 0, kFrameY = 15;     // 30 x 15 lighter frame texture
constexpr int kGateX = 60, kGateY = 0;       // 30 x 30 gate icon
constexpr int kButtonX = 60, kButtonY = 15;  // 30 x 15 button texture (lower half of the gate)
// Three walking figures of 7 x 15 at x 33, 42 and 51: colour on white above, white on black below.
constexpr int kFigureX = 33, kFigureStep = 9, kFigureW = 7, kFigureH = 15;
constexpr int kFigureAndY = 0, kFigureOrY = 15;
// The breakdown mark, a 30 x 30 spanner: red on white (AND part) and white on black (OR part).
constexpr int kSpannerAndX = 60, kSpannerOrX = 90, kSpannerY = 450;
// The investor's face (30 x 30), its own eyes (14 x 7) and mouth (14 x 8), and four 15 x 15 variants of
// eyes above a mouth in a 2 x 2 block.
constexpr int kFaceX = 120, kFaceY = 450;
constexpr int kFaceEyesX = 128, kFaceEyesY = 459;
constexpr int kFaceMouthX = 128, kFaceMouthY = 470;
constexpr int kFacePartsX = 150, kFacePartsY = 450, kFacePartStep = 15, kFacePartMouthDy = 7;
constexpr int kEyesW = 14, kEyesH = 7, kMouthW = 14, kMouthH = 8;
// Work strip of the sprite surface below the picture.
constexpr int kButtonFaceX = 0, kButtonFaceY = 480;  // 120 x 30 button face
constexpr int kEmptyTileX = 121, kEmptyTileY = 480;  // 30 x 30 empty-ground tile
}  // namespace sheet

}  // namespace mirandel
