// Palette, surface set-up and the composition of the window's client area.
#include "ui/surface.h"

#include <array>

namespace mirandel {

std::uint32_t paletteRgb(int colour) {
    static constexpr std::array<std::uint32_t, 16> kRgb = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return kRgb[static_cast<std::size_t>(colour) & 15];
}

namespace {
// The window background is the system's window colour; the frame tiles cover all of it that shows.
constexpr std::uint32_t kWindowColour = 0xD4D0C8;
constexpr std::uint32_t kBorderColour = 0x404040;

void blit(Image& dst, const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx >= 0 && ty >= 0 && tx < dst.w && ty < dst.h) dst.at(tx, ty) = src.at(x, y);
        }
}

void border(Image& dst, int x0, int y0, int w, int h) {
    for (int x = x0; x < x0 + w; ++x) dst.at(x, y0) = dst.at(x, y0 + h - 1) = kBorderColour;
    for (int y = y0; y < y0 + h; ++y) dst.at(x0, y) = dst.at(x0 + w - 1, y) = kBorderColour;
}
}  // namespace

Surfaces::Surfaces(Font* font)
    : F1(layout::kClientW, layout::kClientH, kWindowColour, font),
      P1(layout::kMapW, layout::kMapH, paletteRgb(kDarkGreen), font),
      P2(layout::kPanelW, layout::kPanelH, paletteRgb(kBlack), font),
      P3(layout::kSheetW, layout::kSpriteSurfaceH, 0, nullptr) {}

Image composeWindow(const Surfaces& s) {
    using namespace layout;
    Image out = s.F1.img;
    border(out, kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH);
    blit(out, s.P1.img, kMapX, kMapY);
    border(out, kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH);
    blit(out, s.P2.img, kPanelX, kPanelY);
    return out;
}

}  // namespace mirandel
