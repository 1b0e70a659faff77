// The game's picture enlarged by a whole number, so that its pixels stay sharp: the scale a screen allows,
// where the picture sits in a window of any size, and the way back from a window pixel to a game pixel.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace mirandel {

// Where the picture lies in the window: its scale and its top-left corner, which is negative on a side
// where the window is smaller than the picture at scale 1 (the picture is then cut evenly on both sides).
struct PictureView {
    int scale = 1;
    int x = 0;
    int y = 0;
};

struct GamePixel {
    int x = 0;
    int y = 0;
};

// What a window frame adds around the client area: room left on the screen for the title bar and borders
// when the scale is chosen.
inline constexpr int kFrameAllowanceW = 16;
inline constexpr int kFrameAllowanceH = 32;

// The largest scale, 1 to maxScale, at which a picture of pictureW x pictureH and its window frame fit an
// area of usableW x usableH; 1 when not even that fits.
int scaleForScreen(int pictureW, int pictureH, int usableW, int usableH, int maxScale);

// The picture centred in a window of windowW x windowH at the largest scale that fits (at least 1).
PictureView fitPicture(int pictureW, int pictureH, int windowW, int windowH);

// The game pixel under a window pixel, or nothing when the window pixel lies in the border.
std::optional<GamePixel> gamePixelAt(const PictureView& v, int pictureW, int pictureH, int windowX,
                                     int windowY);

// Paints the picture enlarged into a window's pixels (rows of pitch pixels, 0x00RRGGBB like Image) and
// everything around it in the border colour.
void enlargePicture(const Image& picture, const PictureView& v, std::uint32_t* window, int windowW,
                    int windowH, int pitch, std::uint32_t border);

}  // namespace mirandel
