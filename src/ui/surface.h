// The drawing surfaces: F1 (the window's own client area with its frame), P1 (map), P2 (side panel) and
// P3 (the hidden sprite surface). Each keeps its image and, for text, a colour, size and print position.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace mirandel {

// The sixteen palette colours the game draws with.
enum Colour : std::uint8_t {
    kBlack = 0,
    kDarkBlue = 1,
    kDarkGreen = 2,
    kDarkCyan = 3,
    kDarkRed = 4,
    kDarkMagenta = 5,
    kOliveBrown = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kBlue = 9,
    kLightGreen = 10,
    kCyan = 11,
    kRed = 12,
    kMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

std::uint32_t paletteRgb(int colour);

struct TextState {
    int colour = kBlack;
    int sizePt = 9;
    int x = 0;  // print position
    int y = 0;
};

struct Surface {
    Image img;
    TextState text;
    Font* font = nullptr;

    Surface() = default;
    Surface(int w, int h, std::uint32_t fill, Font* f = nullptr) : img(w, h, fill), font(f) {}
};

// Client-area layout of the window. Each visible panel has a one-pixel border around its drawing area.
namespace layout {
constexpr int kClientW = 665;
constexpr int kClientH = 502;
constexpr int kMapOuterX = 10, kMapOuterY = 9, kMapOuterW = 482, kMapOuterH = 482;
constexpr int kMapX = 11, kMapY = 10;  // drawing area 480 x 480
constexpr int kPanelOuterX = 502, kPanelOuterY = 9, kPanelOuterW = 150, kPanelOuterH = 482;
constexpr int kPanelX = 502, kPanelY = 10;  // drawing area 150 x 480
constexpr int kMapW = 480, kMapH = 480, kPanelW = 150, kPanelH = 480;
constexpr int kSheetW = 180, kSheetH = 480, kSpriteSurfaceH = 510;
}  // namespace layout

struct Surfaces {
    Surface F1;   // client area: frame and gate icon
    Surface P1;   // map
    Surface P2;   // side panel
    Surface P3;   // sprite sheet and the work strip below it
    Image sheet;  // the sprite sheet picture as loaded, source of scaled copies

    explicit Surfaces(Font* font);
};

// The client area as the player sees it: the frame with both panels and their borders on top.
Image composeWindow(const Surfaces& s);

}  // namespace mirandel
