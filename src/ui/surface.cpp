// Palette, surface set-up and the composition of the window's client area.
#include "ui/surface.h"

#include <algorithm>
#include <array>
#include <initializer_list>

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

// A picture's pixels to write into: the top-left pixel, the size and the distance between rows.
struct Target {
    std::uint32_t* px;
    int w, h, pitch;
    std::uint32_t& at(int x, int y) const { return px[std::size_t(y) * std::size_t(pitch) + std::size_t(x)]; }
};

Target targetOf(Image& img) {
    return {img.px.data(), img.w, img.h, img.w};
}

// Copies the part of src, placed at (dx, dy) in dst, that lies in the box, one row at a time. All three are
// in the same pixels: those of the window at its scale.
void blit(const Target& dst, const Image& src, int dx, int dy, const PixelBox& box) {
    const PixelBox part =
        intersect(intersect(box, {dx, dy, dx + src.w - 1, dy + src.h - 1}), {0, 0, dst.w - 1, dst.h - 1});
    if (part.empty()) return;
    const std::size_t n = std::size_t(part.x1 - part.x0 + 1);
    for (int y = part.y0; y <= part.y1; ++y)
        std::copy_n(&src.px[std::size_t(y - dy) * std::size_t(src.w) + std::size_t(part.x0 - dx)], n,
                    &dst.at(part.x0, y));
}

// Copies the box of src enlarged n times, placed at (0, 0) in dst, but for the holes (sorted by x0, apart
// from each other, their edges on whole pixels of src), one row at a time. The box and the holes are in
// dst's pixels.
void blitAround(const Target& dst, const Image& src, int n, const PixelBox& box,
                std::initializer_list<PixelBox> holes) {
    const PixelBox part =
        intersect(intersect(box, {0, 0, src.w * n - 1, src.h * n - 1}), {0, 0, dst.w - 1, dst.h - 1});
    if (part.empty()) return;
    auto copy = [&](int y, int x0, int x1) {
        const std::uint32_t* from = &src.px[std::size_t(y / n) * std::size_t(src.w)];
        std::uint32_t* to = &dst.at(0, y);
        if (n == 1) {
            std::copy(from + x0, from + x1 + 1, to + x0);
        } else if (y % n != 0 && y > part.y0) {
            // The rows of one source row are alike: the one above was just written, with the same holes.
            std::copy(&dst.at(x0, y - 1), &dst.at(x1, y - 1) + 1, to + x0);
        } else {
            for (int x = x0; x <= x1;) {
                const int end = std::min(x1, (x / n + 1) * n - 1);
                std::fill(to + x, to + end + 1, from[x / n]);
                x = end + 1;
            }
        }
    };
    for (int y = part.y0; y <= part.y1; ++y) {
        int x = part.x0;
        for (const PixelBox& hole : holes) {
            if (y < hole.y0 || y > hole.y1 || hole.x1 < x) continue;
            if (hole.x0 > part.x1) break;
            if (hole.x0 > x) copy(y, x, hole.x0 - 1);
            x = hole.x1 + 1;
        }
        if (x <= part.x1) copy(y, x, part.x1);
    }
}

// The outline, scale pixels thick, of the w x h rectangle of game pixels at (x0, y0), as far as it lies in
// the box of window pixels.
void border(const Target& dst, int x0, int y0, int w, int h, int scale, const PixelBox& box) {
    const int n = scale;
    const PixelBox sides[] = {{x0 * n, y0 * n, (x0 + w) * n - 1, (y0 + 1) * n - 1},
                              {x0 * n, (y0 + h - 1) * n, (x0 + w) * n - 1, (y0 + h) * n - 1},
                              {x0 * n, y0 * n, (x0 + 1) * n - 1, (y0 + h) * n - 1},
                              {(x0 + w - 1) * n, y0 * n, (x0 + w) * n - 1, (y0 + h) * n - 1}};
    for (const PixelBox& side : sides) {
        const PixelBox part = intersect(side, box);
        if (part.empty()) continue;
        for (int y = part.y0; y <= part.y1; ++y)
            std::fill_n(&dst.at(part.x0, y), part.x1 - part.x0 + 1, kBorderColour);
    }
}

// The client area's box in game pixels, composed at a scale from the map's and the panel's pictures at that
// scale and the frame's own, enlarged.
void compose(const Target& out, const Image& frame, const Image& map, const Image& panel, int scale,
             const PixelBox& box) {
    using namespace layout;
    const int n = scale;
    const PixelBox part = intersect({box.x0 * n, box.y0 * n, (box.x1 + 1) * n - 1, (box.y1 + 1) * n - 1},
                                    {0, 0, out.w - 1, out.h - 1});
    // The outlines and pictures of the map and the panel cover their outer boxes whole: the frame shows only
    // around them, and is copied only there, which halves the copying of a whole client area.
    const auto outer = [n](int x, int y, int w, int h) {
        return PixelBox{x * n, y * n, (x + w) * n - 1, (y + h) * n - 1};
    };
    blitAround(out, frame, n, part,
               {outer(kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH),
                outer(kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH)});
    border(out, kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH, n, part);
    blit(out, map, kMapX * n, kMapY * n, part);
    border(out, kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH, n, part);
    blit(out, panel, kPanelX * n, kPanelY * n, part);
}
}  // namespace

Surfaces::Surfaces(Font* font)
    : F1(layout::kClientW, layout::kClientH, kWindowColour, font),
      P1(layout::kMapW, layout::kMapH, paletteRgb(kDarkGreen), font),
      P2(layout::kPanelW, layout::kPanelH, paletteRgb(kBlack), font),
      P3(layout::kSheetW, layout::kSpriteSurfaceH, 0, nullptr) {}

void Surface::enlargeBox(const PixelBox& box) {
    const int n = scale;
    const std::size_t width = std::size_t(box.x1 - box.x0 + 1) * std::size_t(n);
    for (int y = box.y0; y <= box.y1; ++y) {
        // The first of the n rows pixel by pixel, the others copies of it.
        std::uint32_t* first =
            &scaled.px[std::size_t(y) * n * std::size_t(scaled.w) + std::size_t(box.x0) * n];
        const std::uint32_t* src = &img.px[std::size_t(y) * std::size_t(img.w) + std::size_t(box.x0)];
        const int w = box.x1 - box.x0 + 1;
        switch (n) {
            // A known width lets the compiler unroll the repeats: the common scales.
            case 2:
                for (int x = 0; x < w; ++x) first[2 * x] = first[2 * x + 1] = src[x];
                break;
            case 3:
                for (int x = 0; x < w; ++x) first[3 * x] = first[3 * x + 1] = first[3 * x + 2] = src[x];
                break;
            default:
                for (int x = 0; x < w; ++x) std::fill_n(first + std::size_t(x) * n, n, src[x]);
        }
        for (int r = 1; r < n; ++r) std::copy_n(first, width, first + std::size_t(r) * std::size_t(scaled.w));
    }
}

void Surface::setScale(int n) {
    scale = n;
    if (n <= 1) {
        scaled = Image();
        return;
    }
    // A picture not drawn on since it was made (the window's start) is its colour throughout: its scaled
    // picture is filled with that colour, rather than cleared and then written again with img's pixels.
    if (drawings == 0 && !img.px.empty()) {
        scaled = Image(img.w * n, img.h * n, img.px.front());
    } else {
        scaled = Image(img.w * n, img.h * n);
        enlargeBox({0, 0, img.w - 1, img.h - 1});
    }
    touch(0, 0, img.w - 1, img.h - 1);
}

KeptPicture keepPicture(const Surface& s) {
    return {s.img, s.scaled};
}

void restorePicture(Surface& s, KeptPicture&& kept) {
    s.img = std::move(kept.img);
    const bool fits = s.scale > 1 && kept.scaled.w == s.img.w * s.scale && kept.scaled.h == s.img.h * s.scale;
    if (fits)
        s.scaled = std::move(kept.scaled);
    else
        s.setScale(s.scale);
    s.touch(0, 0, s.img.w - 1, s.img.h - 1);
}

void Surfaces::setScale(int n) {
    if (n == scale()) return;
    for (Surface* s : {&P1, &P2}) s->setScale(n);
}

void composeWindowPart(const Surfaces& s, Image& out, const PixelBox& box) {
    compose(targetOf(out), s.F1.img, s.P1.img, s.P2.img, 1, box);
}

void composeScaledWindowPart(const Surfaces& s, std::uint32_t* out, int pitch, const PixelBox& box) {
    const int n = s.scale();
    if (n == 1) {
        compose({out, layout::kClientW, layout::kClientH, pitch}, s.F1.img, s.P1.img, s.P2.img, 1, box);
        return;
    }
    compose({out, layout::kClientW * n, layout::kClientH * n, pitch}, s.F1.img, s.P1.scaled, s.P2.scaled, n,
            box);
}

Image composeScaledWindow(const Surfaces& s) {
    const int n = s.scale();
    Image out(layout::kClientW * n, layout::kClientH * n);
    composeScaledWindowPart(s, out.px.data(), out.w, {0, 0, layout::kClientW - 1, layout::kClientH - 1});
    return out;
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
