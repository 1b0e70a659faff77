// Palette, surface set-up and the composition of the window's client area.
#include "ui/surface.h"

#include <algorithm>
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

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelBox shifted(const PixelBox& b, int dx, int dy) {
    if (b.empty()) return b;
    return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

// Copies the part of src, placed at (dx, dy) in dst, that lies in the box, one row at a time.
void blit(Image& dst, const Image& src, int dx, int dy, const PixelBox& box) {
    const PixelBox part =
        intersect(intersect(box, {dx, dy, dx + src.w - 1, dy + src.h - 1}), {0, 0, dst.w - 1, dst.h - 1});
    if (part.empty()) return;
    const std::size_t n = std::size_t(part.x1 - part.x0 + 1);
    for (int y = part.y0; y <= part.y1; ++y)
        std::copy_n(&src.px[std::size_t(y - dy) * std::size_t(src.w) + std::size_t(part.x0 - dx)], n,
                    &dst.at(part.x0, y));
}

// The one-pixel outline of the w x h rectangle at (x0, y0), as far as it lies in the box.
void border(Image& dst, int x0, int y0, int w, int h, const PixelBox& box) {
    const PixelBox sides[] = {{x0, y0, x0 + w - 1, y0},
                              {x0, y0 + h - 1, x0 + w - 1, y0 + h - 1},
                              {x0, y0, x0, y0 + h - 1},
                              {x0 + w - 1, y0, x0 + w - 1, y0 + h - 1}};
    for (const PixelBox& side : sides) {
        const PixelBox part = intersect(side, box);
        if (part.empty()) continue;
        for (int y = part.y0; y <= part.y1; ++y)
            std::fill_n(&dst.at(part.x0, y), part.x1 - part.x0 + 1, kBorderColour);
    }
}
}  // namespace

Surfaces::Surfaces(Font* font)
    : F1(layout::kClientW, layout::kClientH, kWindowColour, font),
      P1(layout::kMapW, layout::kMapH, paletteRgb(kDarkGreen), font),
      P2(layout::kPanelW, layout::kPanelH, paletteRgb(kBlack), font),
      P3(layout::kSheetW, layout::kSpriteSurfaceH, 0, nullptr) {}

void composeWindowPart(const Surfaces& s, Image& out, const PixelBox& box) {
    using namespace layout;
    blit(out, s.F1.img, 0, 0, box);
    border(out, kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH, box);
    blit(out, s.P1.img, kMapX, kMapY, box);
    border(out, kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH, box);
    blit(out, s.P2.img, kPanelX, kPanelY, box);
}

Image composeWindow(const Surfaces& s) {
    Image out(s.F1.img.w, s.F1.img.h);
    composeWindowPart(s, out, {0, 0, out.w - 1, out.h - 1});
    return out;
}

PixelBox changedPart(const Surfaces& s) {
    using namespace layout;
    PixelBox box = s.F1.changed;
    box.add(shifted(s.P1.changed, kMapX, kMapY));
    box.add(shifted(s.P2.changed, kPanelX, kPanelY));
    return intersect(box, {0, 0, kClientW - 1, kClientH - 1});
}

void markShown(Surfaces& s) {
    s.F1.changed = s.P1.changed = s.P2.changed = PixelBox{};
}

}  // namespace mirandel
