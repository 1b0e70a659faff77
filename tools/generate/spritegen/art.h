// The sprite generator's drawing kit: the palette, the fixed-seed generator, a pen confined to one
// rectangle of the sheet, and the shapes that several sprite families share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace spritegen {

using mirandel::Image;
using Colour = std::uint32_t;

// The palette: bright, slightly warm colours that stand out on the dark-green map and olive panels.
constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kOffWhite = 0xF0F0E8, kInk = 0x281810;
constexpr Colour kGrass = 0x008000, kGrassDark = 0x006C00, kGrassLight = 0x1A941A, kGrassMid = 0x0A7610;
constexpr Colour kGrey = 0x9A9A9A, kGreyDark = 0x646464, kGreyLight = 0xC8C8C8, kSilver = 0xB8B8C8;
constexpr Colour kRed = 0xD83030, kRedDark = 0x902020, kOrange = 0xF08828, kYellow = 0xF8D848;
constexpr Colour kPink = 0xF098B8, kPinkLight = 0xF8D0E0;
constexpr Colour kBlue = 0x3860D0, kBlueDark = 0x203878, kWater = 0x4898E0, kWaterLight = 0x90C8F0;
constexpr Colour kSky = 0xA0D4F4, kNight = 0x101838, kCyan = 0x40D8E8;
constexpr Colour kBrown = 0x8A5A2A, kBrownDark = 0x5A3818, kTan = 0xD8B070, kWood = 0xB07838;
constexpr Colour kLeaf = 0x38A838, kLeafDark = 0x1E6E1E, kLeafLight = 0x60C860, kLightGreen = 0xB0E8A0;
constexpr Colour kPurple = 0x8040B0, kPurpleDark = 0x4A2068, kSkin = 0xF4CCA4, kHair = 0x503018;
constexpr Colour kStone = 0x505058, kRoof = 0x405468, kGold = 0xE0B030, kSnow = 0xE0F0F8;

// A fixed-seed xorshift generator: enough for speckles, identical on every run and machine.
struct Rng {
    std::uint32_t s;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int below(int n) { return int(next() % std::uint32_t(n)); }
};

// Draws inside one rectangle of the sheet in local coordinates and never spills into a neighbour.
struct Pen {
    Image& img;
    int ox, oy, w, h;

    void px(int x, int y, Colour c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        img.at(ox + x, oy + y) = c;
    }
    void fill(int x, int y, int fw, int fh, Colour c) {
        for (int j = y; j < y + fh; ++j)
            for (int i = x; i < x + fw; ++i) px(i, j, c);
    }
    void box(int x, int y, int bw, int bh, Colour c) {
        line(x, y, x + bw - 1, y, c);
        line(x, y + bh - 1, x + bw - 1, y + bh - 1, c);
        line(x, y, x, y + bh - 1, c);
        line(x + bw - 1, y, x + bw - 1, y + bh - 1, c);
    }
    void line(int x0, int y0, int x1, int y1, Colour c) {
        int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
        for (;;) {
            px(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    void thick(int x0, int y0, int x1, int y1, Colour c) {
        line(x0, y0, x1, y1, c);
        line(x0, y0 + 1, x1, y1 + 1, c);
    }
    // Filled ellipse centred between pixels when the centre is a half; radii in pixels.
    void ellipse(double cx, double cy, double rx, double ry, Colour c) {
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                double u = (x - cx) / rx, v = (y - cy) / ry;
                if (u * u + v * v <= 1.0) px(x, y, c);
            }
    }
    void disc(double cx, double cy, double r, Colour c) { ellipse(cx, cy, r + 0.3, r + 0.3, c); }
    void ring(double cx, double cy, double r, double thickness, Colour c) {
        for (int y = int(cy - r) - 2; y <= int(cy + r) + 2; ++y)
            for (int x = int(cx - r) - 2; x <= int(cx + r) + 2; ++x) {
                double d = std::hypot(x - cx, y - cy);
                if (d <= r + 0.5 && d > r + 0.5 - thickness) px(x, y, c);
            }
    }
    void tri(int x0, int y0, int x1, int y1, int x2, int y2, Colour c) {
        auto edge = [](int ax, int ay, int bx, int by, int x, int y) {
            return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        };
        for (int y = std::min({y0, y1, y2}); y <= std::max({y0, y1, y2}); ++y)
            for (int x = std::min({x0, x1, x2}); x <= std::max({x0, x1, x2}); ++x) {
                int a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y),
                    d = edge(x2, y2, x0, y0, x, y);
                if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) px(x, y, c);
            }
    }
    // A small picture as text: each character picks a colour through the key, '.' leaves the pixel alone.
    void map(int x, int y, const std::vector<std::string>& rows, const std::function<Colour(char)>& key) {
        for (int j = 0; j < int(rows.size()); ++j)
            for (int i = 0; i < int(rows[j].size()); ++i)
                if (rows[j][i] != '.') px(x + i, y + j, key(rows[j][i]));
    }
    // Per-pixel noise over a base colour; independent pixels keep a texture seamless when tiled.
    void speckle(Colour base, const std::vector<Colour>& dots, int percent, Rng& rng) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px(x, y, rng.below(100) < percent ? dots[std::size_t(rng.below(int(dots.size())))] : base);
    }
};

// One generator for the whole sheet, used in a fixed order: the sheet's families are drawn in the order
// drawSheet gives, so every run writes the same bytes.
extern Rng gRng;

// Speckled grass over the whole pen.
void grass(Pen& p);
// A row of small cars following the track points from index `from`, every third point.
void train(Pen& p, const std::vector<std::pair<int, int>>& pts, std::size_t from, int cars, Colour body);
// A coaster track along y = f(x) with supports down to the ground line; returns the rail points.
std::vector<std::pair<int, int>> track(Pen& p, const std::function<double(double)>& f, int x0, int x1,
                                       Colour rail, int groundY);
void pine(Pen& p, int x, int y);
void roundTree(Pen& p, int x, int y, int r);
// A small building: walls, a triangular roof and a door; details are added by the caller.
void house(Pen& p, int x, int y, int w, int h, Colour wall, Colour roof, int roofH);
// Stacked white walls and dark roofs: a Japanese castle keep.
void castleKeep(Pen& p, int cx, int baseY, int scale);
// A wheel with spokes and gondolas on its rim.
void wheel(Pen& p, double cx, double cy, double r, int spokes, int gondola);

}  // namespace spritegen
