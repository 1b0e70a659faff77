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

// Copies the box of src enlarged n times, placed at (ox, oy) in dst, but for the holes (sorted by x0, apart
// from each other, their edges on whole pixels of src), one row at a time. The box, the place and the holes
// are in dst's pixels.
void blitAround(const Target& dst, const Image& src, int n, int ox, int oy, const PixelBox& box,
                std::initializer_list<PixelBox> holes = {}) {
    const PixelBox part = intersect(intersect(box, {ox, oy, ox + src.w * n - 1, oy + src.h * n - 1}),
                                    {0, 0, dst.w - 1, dst.h - 1});
    if (part.empty()) return;
    auto copy = [&](int y, int x0, int x1) {
        const std::uint32_t* from = &src.px[std::size_t((y - oy) / n) * std::size_t(src.w)];
        std::uint32_t* to = &dst.at(0, y);
        if (n == 1) {
            std::copy(from + (x0 - ox), from + (x1 - ox) + 1, to + x0);
        } else if ((y - oy) % n != 0 && y > part.y0) {
            // The rows of one source row are alike: the one above was just written, with the same holes.
            std::copy(&dst.at(x0, y - 1), &dst.at(x1, y - 1) + 1, to + x0);
        } else {
            // A source pixel cut by the box's edge is repeated in part; the whole ones between go in a
            // loop of known scale, which the compiler unrolls (the map, repeated at 2x, is most of a
            // whole present).
            int x = x0;
            for (; x <= x1 && (x - ox) % n != 0; ++x) to[x] = from[(x - ox) / n];
            const int whole = (x1 + 1 - x) / n;
            const std::uint32_t* in = from + (x - ox) / n;
            std::uint32_t* out = to + x;
            switch (n) {
                case 2:
                    for (int i = 0; i < whole; ++i) out[2 * i] = out[2 * i + 1] = in[i];
                    break;
                case 3:
                    for (int i = 0; i < whole; ++i) out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = in[i];
                    break;
                default:
                    for (int i = 0; i < whole; ++i) std::fill_n(out + std::size_t(i) * n, n, in[i]);
            }
            for (x += whole * n; x <= x1; ++x) to[x] = from[(x - ox) / n];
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

// A surface's picture at the scale, placed at the game pixel (x, y): the kept band of its scaled picture,
// and img's pixels repeated around it.
void blitSurface(const Target& dst, const Surface& src, int n, int x, int y, const PixelBox& box) {
    if (n == 1) return blit(dst, src.img, x, y, box);
    if (!src.keepsScaled()) return blitAround(dst, src.img, n, x * n, y * n, box);
    const int bandY = (y + src.scaledTop) * n;
    blitAround(dst, src.img, n, x * n, y * n, box,
               {{x * n, bandY, (x + src.img.w) * n - 1, bandY + src.scaled.h - 1}});
    blit(dst, src.scaled, x * n, bandY, box);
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

// The client area's box in game pixels, composed at a scale (1, or the surfaces' own) from the map's and the
// panel's pictures at that scale and the frame's own, enlarged.
void compose(const Target& out, const Surfaces& s, int scale, const PixelBox& box) {
    using namespace layout;
    const int n = scale;
    const PixelBox part = intersect({box.x0 * n, box.y0 * n, (box.x1 + 1) * n - 1, (box.y1 + 1) * n - 1},
                                    {0, 0, out.w - 1, out.h - 1});
    // The outlines and pictures of the map and the panel cover their outer boxes whole: the frame shows only
    // around them, and is copied only there, which halves the copying of a whole client area.
    const auto outer = [n](int x, int y, int w, int h) {
        return PixelBox{x * n, y * n, (x + w) * n - 1, (y + h) * n - 1};
    };
    blitAround(out, s.F1.img, n, 0, 0, part,
               {outer(kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH),
                outer(kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH)});
    border(out, kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH, n, part);
    blitSurface(out, s.P1, n, kMapX, kMapY, part);
    border(out, kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH, n, part);
    blitSurface(out, s.P2, n, kPanelX, kPanelY, part);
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
    const int y0 = std::max(box.y0, scaledTop), y1 = std::min(box.y1, scaledTop + keptRows() - 1);
    for (int y = y0; y <= y1; ++y) {
        // The first of the n rows pixel by pixel, the others copies of it.
        std::uint32_t* first = scaledAt(box.x0 * n, y * n);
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

void Surface::keepScaled(int y0, int y1) {
    y0 = std::max(y0, 0), y1 = std::min(y1, img.h - 1);
    if (scale <= 1 || y0 > y1) return;
    if (keepsScaledRow(y0) && keepsScaledRow(y1)) return;
    const int oldTop = scaledTop, oldRows = keptRows();
    int top = oldRows > 0 ? std::min(oldTop, y0) : y0;
    int end = oldRows > 0 ? std::max(oldTop + oldRows - 1, y1) : y1;
    // Text comes a line at a time: a quarter of the picture at first, growing by at least half the band
    // again, and the whole once past half, keeps the copying of the band as it grows, and the pictures
    // left behind by it, to a small multiple of its size.
    int least = std::max(img.h / 4, oldRows * 3 / 2);
    if (std::max(least, end - top + 1) > img.h / 2) least = img.h;
    // Half the rows added on each side, as the next text may come above or below (a shadow, then its
    // text); what one edge of the picture stops goes to the other side.
    if (const int more = least - (end - top + 1); more > 0) {
        const int up = std::min(top, more / 2 + std::max(0, more - more / 2 - (img.h - 1 - end)));
        top -= up;
        end = std::min(img.h - 1, end + more - up);
    }
    Image band(img.w * scale, (end - top + 1) * scale);
    if (oldRows > 0)
        std::copy(scaled.px.begin(), scaled.px.end(),
                  band.px.begin() + std::ptrdiff_t(oldTop - top) * scale * band.w);
    scaled = std::move(band);
    scaledTop = top;
    if (oldRows == 0) return enlargeBox({0, top, img.w - 1, end});
    if (top < oldTop) enlargeBox({0, top, img.w - 1, oldTop - 1});
    if (end >= oldTop + oldRows) enlargeBox({0, oldTop + oldRows, img.w - 1, end});
}

void Surface::setScale(int n) {
    scale = n;
    scaled = Image();
    scaledTop = 0;
    touch(0, 0, img.w - 1, img.h - 1);
}

Image Surface::scaledPicture() const {
    if (scale <= 1) return img;
    Surface whole;
    whole.img = img;
    whole.scale = scale;
    whole.keepScaled(0, img.h - 1);
    if (keepsScaled())
        std::copy(scaled.px.begin(), scaled.px.end(),
                  whole.scaled.px.begin() + std::ptrdiff_t(scaledTop) * scale * whole.scaled.w);
    return std::move(whole.scaled);
}

KeptPicture keepPicture(const Surface& s) {
    return {s.img, s.scaled, s.scaledTop};
}

void restorePicture(Surface& s, KeptPicture&& kept) {
    s.img = std::move(kept.img);
    const bool fits = s.scale > 1 && kept.scaled.w == s.img.w * s.scale;
    s.scaled = fits ? std::move(kept.scaled) : Image();
    s.scaledTop = fits ? kept.scaledTop : 0;
    s.touch(0, 0, s.img.w - 1, s.img.h - 1);
}

void Surfaces::setScale(int n) {
    if (n == scale()) return;
    for (Surface* s : {&P1, &P2}) s->setScale(n);
}

void composeWindowPart(const Surfaces& s, Image& out, const PixelBox& box) {
    compose(targetOf(out), s, 1, box);
}

void composeScaledWindowPart(const Surfaces& s, std::uint32_t* out, int pitch, const PixelBox& box) {
    const int n = s.scale();
    compose({out, layout::kClientW * n, layout::kClientH * n, pitch}, s, n, box);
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
