// Integer scaling by repeating pixels: each picture row is widened once and then copied for the other
// rows of its block, which keeps a present at 2x close to the cost of copying the window's pixels.
#include "frontends/common/window_scale.h"

#include <algorithm>
#include <cstring>

namespace mirandel {

int scaleForScreen(int pictureW, int pictureH, int usableW, int usableH, int maxScale) {
    int scale = 1;
    while (scale < maxScale && pictureW * (scale + 1) + kFrameAllowanceW <= usableW &&
           pictureH * (scale + 1) + kFrameAllowanceH <= usableH)
        ++scale;
    return scale;
}

PictureView fitPicture(int pictureW, int pictureH, int windowW, int windowH) {
    PictureView v;
    v.scale = std::max(1, std::min(windowW / pictureW, windowH / pictureH));
    // Floor division keeps a cut picture's odd pixel on the right and bottom, as for a border.
    auto half = [](int spare) { return spare >= 0 ? spare / 2 : -((-spare + 1) / 2); };
    v.x = half(windowW - pictureW * v.scale);
    v.y = half(windowH - pictureH * v.scale);
    return v;
}

std::optional<GamePixel> gamePixelAt(const PictureView& v, int pictureW, int pictureH, int windowX,
                                     int windowY) {
    const int dx = windowX - v.x, dy = windowY - v.y;
    if (dx < 0 || dy < 0) return std::nullopt;
    const GamePixel p{dx / v.scale, dy / v.scale};
    if (p.x >= pictureW || p.y >= pictureH) return std::nullopt;
    return p;
}

namespace {

// One picture row, each pixel s times: with the scale known to the compiler the loop writes whole vectors
// (a whole 2x picture: 6.3 million instructions before, 2.3 million after).
template <int S>
void widenRowBy(const std::uint32_t* in, int w, std::uint32_t* out) {
    for (int px = 0; px < w; ++px)
        for (int k = 0; k < S; ++k) out[px * S + k] = in[px];
}

void widenRow(const std::uint32_t* in, int w, int s, std::uint32_t* out) {
    switch (s) {
        case 2:
            return widenRowBy<2>(in, w, out);
        case 3:
            return widenRowBy<3>(in, w, out);
        case 4:
            return widenRowBy<4>(in, w, out);
        default:
            for (int px = 0; px < w; ++px, out += s) std::fill(out, out + s, in[px]);
    }
}

}  // namespace

void enlargePicture(const Image& picture, const PictureView& v, std::uint32_t* window, int windowW,
                    int windowH, int pitch, std::uint32_t border) {
    const int s = v.scale;
    // The window columns and rows the picture covers, clipped to the window.
    const int left = std::max(0, v.x), right = std::min(windowW, v.x + picture.w * s);
    const int top = std::max(0, v.y), bottom = std::min(windowH, v.y + picture.h * s);
    auto row = [&](int y) { return window + static_cast<std::size_t>(y) * pitch; };
    auto fillRow = [&](int y, int from, int to) { std::fill(row(y) + from, row(y) + to, border); };

    for (int y = 0; y < top; ++y) fillRow(y, 0, windowW);
    for (int y = top; y < bottom;) {
        const int py = (y - v.y) / s;
        std::uint32_t* out = row(y);
        fillRow(y, 0, left);
        const std::uint32_t* in = &picture.px[static_cast<std::size_t>(py) * picture.w];
        if (s == 1) {
            std::memcpy(out + left, in + (left - v.x), static_cast<std::size_t>(right - left) * 4);
        } else if (left == v.x && right == v.x + picture.w * s) {
            widenRow(in, picture.w, s, out + left);
        } else {
            for (int x = left; x < right; ++x) out[x] = in[(x - v.x) / s];
        }
        fillRow(y, right, windowW);
        // The other window rows of this picture row are copies of the first.
        const int blockEnd = std::min(bottom, v.y + (py + 1) * s);
        for (++y; y < blockEnd; ++y) std::memcpy(row(y), out, static_cast<std::size_t>(windowW) * 4);
    }
    for (int y = std::max(bottom, top); y < windowH; ++y) fillRow(y, 0, windowW);
}

}  // namespace mirandel
