// The desktop icons: the park's gate at each size a desktop asks for, each drawn for its size on whole
// pixels, so that no size is a blurred enlargement of another. 16 and 32 are pixel maps; from 48 up the
// gate is measured in fractions of the square and every edge falls on a pixel, with more detail (a Ferris
// wheel behind the gate, outlines, bulbs, pennants) as the size allows it.
#include <algorithm>
#include <cmath>
#include <string>

#include "sheet.h"

namespace spritegen {

namespace {

Colour iconKey(char c) {
    switch (c) {
        case 'g':
            return kGold;
        case 'G':
            return Colour{0xFFF0A0};
        case 'r':
            return kRed;
        case 'D':
            return kRedDark;
        case 'o':
            return kOrange;
        case 'y':
            return kYellow;
        case 'R':
            return kRed;
        case 'p':
            return kPink;
        case 'b':
            return kBlue;
        case 'k':
            return kGreyDark;
        case 't':
            return kTan;
        default:
            return kLeaf;
    }
}

// The gate in sixteen pixels, for menus and panels: pillars two wide, the sign's two letters and the striped
// valance one row.
Image drawIcon16() {
    Image icon(16, 16, kSky);
    Pen p{icon, 0, 0, 16, 16};
    p.map(0, 0,
          {
              "................",
              ".gg..........gg.",
              ".rD..........rD.",
              "oooooooooooooooo",
              ".rDyyRRyyRRyyrD.",
              ".rDyyRRyyRRyyrD.",
              ".rDyyyyyyyyyyrD.",
              ".rDoooooooooorD.",
              ".rDpbbppbbppbrD.",
              ".rD..........rD.",
              ".rD..........rD.",
              ".rD..........rD.",
              "kkkkk.tttt.kkkkk",
              "kkkkkttttttkkkkk",
              "lllttttttttttlll",
              "llttttttttttttll",
          },
          iconKey);
    return icon;
}

// A square of side n measured in fractions: every length is rounded to whole pixels once, so edges that
// meet in fractions meet in pixels too.
struct Square {
    Pen& p;
    int n;

    int at(double u) const { return int(std::lround(u * n)); }
    // A box from (x0, y0) to (x1, y1), in fractions.
    void box(double x0, double y0, double x1, double y1, Colour c) const {
        p.fill(at(x0), at(y0), at(x1) - at(x0), at(y1) - at(y0), c);
    }
    // The outline of that box, `w` pixels thick, inside it.
    void frame(double x0, double y0, double x1, double y1, int w, Colour c) const {
        const int l = at(x0), t = at(y0), r = at(x1), b = at(y1);
        p.fill(l, t, r - l, w, c);
        p.fill(l, b - w, r - l, w, c);
        p.fill(l, t, w, b - t, c);
        p.fill(r - w, t, w, b - t, c);
    }
    // A straight stroke of width w pixels between two points in fractions, square-ended.
    void stroke(double x0, double y0, double x1, double y1, double w, Colour c) const {
        const double ax = x0 * n, ay = y0 * n, bx = x1 * n, by = y1 * n;
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        const int left = int(std::floor(std::min(ax, bx) - w)), right = int(std::ceil(std::max(ax, bx) + w));
        const int top = int(std::floor(std::min(ay, by) - w)), bottom = int(std::ceil(std::max(ay, by) + w));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const double cx = x + 0.5, cy = y + 0.5;
                const double t =
                    len2 > 0 ? std::clamp(((cx - ax) * dx + (cy - ay) * dy) / len2, 0.0, 1.0) : 0;
                if (std::hypot(cx - (ax + t * dx), cy - (ay + t * dy)) <= w / 2) p.px(x, y, c);
            }
    }
    // A filled disc, centre and radius in fractions, judged at pixel centres.
    void disc(double cx, double cy, double r, Colour c) const {
        const double x0 = cx * n, y0 = cy * n, rr = r * n;
        for (int y = int(y0 - rr) - 1; y <= int(y0 + rr) + 1; ++y)
            for (int x = int(x0 - rr) - 1; x <= int(x0 + rr) + 1; ++x)
                if (std::hypot(x + 0.5 - x0, y + 0.5 - y0) <= rr) p.px(x, y, c);
    }
    // Half an ellipse on the line y = base, in fractions: the upper half when ry > 0, the half hanging
    // below the line when ry < 0.
    void dome(double cx, double base, double rx, double ry, Colour c) const {
        const double x0 = cx * n, y0 = base * n, a = rx * n, b = ry * n;
        const int line = int(std::lround(y0));
        const int from = b > 0 ? int(y0 - b) - 1 : line, to = b > 0 ? line - 1 : int(y0 - b) + 1;
        for (int y = from; y <= to; ++y)
            for (int x = int(x0 - a) - 1; x <= int(x0 + a) + 1; ++x) {
                const double u = (x + 0.5 - x0) / a, v = (y + 0.5 - y0) / b;
                if (u * u + v * v <= 1.0) p.px(x, y, c);
            }
    }
};

// The gate and the wheel behind it, for 48 pixels and more.
Image drawIconLarge(int n) {
    Image icon(n, n, kSky);
    Pen p{icon, 0, 0, n, n};
    const Square s{p, n};
    const bool fine = n >= 64;     // outlines and pennants
    const bool finest = n >= 128;  // bulbs, bricks and highlights
    const int ink = std::max(1, n / 64);

    // The sky lightens towards the top in a few even bands.
    const Colour bands[] = {0xD8EEFC, 0xC8E6FA, 0xB8DEF8, 0xACD9F6, kSky};
    for (int k = 0; k < 5; ++k) s.box(0, 0.1 * k, 1, 0.1 * (k + 1), bands[k]);

    // The Ferris wheel behind the gate, its hub hidden by the sign.
    const double pi = 3.14159265358979;
    const double wx = 0.5, wy = 0.36, wr = 0.27;
    const double spoke = std::max(1.0, n / 96.0);
    s.stroke(wx, wy, wx - 0.16, 0.84, spoke * 1.5, kGreyDark);
    s.stroke(wx, wy, wx + 0.16, 0.84, spoke * 1.5, kGreyDark);
    for (int k = 0; k < 12; ++k) {
        const double a = 2 * pi * k / 12;
        s.stroke(wx, wy, wx + wr * std::cos(a), wy + wr * std::sin(a), spoke, kGreyLight);
    }
    for (int k = 0; k < 96; ++k) {
        const double a0 = 2 * pi * k / 96, a1 = 2 * pi * (k + 1) / 96;
        s.stroke(wx + wr * std::cos(a0), wy + wr * std::sin(a0), wx + wr * std::cos(a1),
                 wy + wr * std::sin(a1), spoke * 1.5, kOffWhite);
    }
    const Colour cabins[] = {kRed, kYellow, kBlue, kPink, kLeafLight, kOrange};
    for (int k = 0; k < 12; ++k) {
        const double a = 2 * pi * k / 12 + pi / 12;
        const double cx = wx + wr * std::cos(a), cy = wy + wr * std::sin(a);
        s.box(cx - 0.03, cy, cx + 0.03, cy + 0.05, cabins[k % 6]);
    }

    // Ground: grass, the grey walls of the ticket booths, the path widening towards the viewer.
    s.box(0, 0.84, 1, 1, kLeaf);
    if (finest)
        for (int k = 0; k < 24; ++k)
            s.box(0.02 + 0.04 * k, 0.9 + 0.03 * (k % 3), 0.03 + 0.04 * k, 0.92 + 0.03 * (k % 3), kLeafDark);
    s.box(0, 0.8, 0.3, 0.9, kGreyDark);
    s.box(0.7, 0.8, 1, 0.9, kGreyDark);
    if (fine) {
        s.box(0.04, 0.82, 0.12, 0.86, kWaterLight);  // the booths' windows
        s.box(0.88, 0.82, 0.96, 0.86, kWaterLight);
    }
    p.tri(s.at(0.36), s.at(0.8), s.at(0.2), n, s.at(0.5), n, kTan);
    p.tri(s.at(0.36), s.at(0.8), s.at(0.64), s.at(0.8), s.at(0.5), n, kTan);
    p.tri(s.at(0.64), s.at(0.8), s.at(0.8), n, s.at(0.5), n, kTan);

    // The pillars, lit from the left, with gold domes and, when there is room, pennants.
    for (const double x0 : {0.06, 0.75}) {
        const double x1 = x0 + 0.19, mid = (x0 + x1) / 2;
        if (fine) {
            s.stroke(mid, 0.04, mid, 0.18, ink, kBrownDark);
            p.tri(s.at(mid), s.at(0.04), s.at(mid), s.at(0.1), s.at(mid + 0.08), s.at(0.07), kRed);
        }
        s.dome(mid, 0.19, 0.11, 0.1, fine ? kInk : kGold);
        s.dome(mid, 0.19, 0.11 - double(ink) / n, 0.1 - double(ink) / n, kGold);
        if (fine) s.dome(mid - 0.03, 0.15, 0.025, 0.03, 0xFFF0A0);
        s.box(x0, 0.19, x1, 0.84, kRed);
        s.box(x1 - 0.04, 0.19, x1, 0.84, kRedDark);
        if (finest) {
            s.box(x0 + 0.02, 0.21, x0 + 0.04, 0.82, 0xF06060);
            for (double y = 0.4; y < 0.8; y += 0.08) s.box(x0, y, x1, y + double(ink) / n, kRedDark);
        }
        if (fine) s.frame(x0, 0.19, x1, 0.84, ink, kInk);
    }

    // The beam across the top, the sign with its two letters, and the striped valance.
    s.box(0, 0.25, 1, 0.32, kOrange);
    if (fine) {
        s.frame(-0.1, 0.25, 1.1, 0.32, ink, kInk);
    }
    if (finest)
        for (int k = 0; k < 12; ++k) s.disc(0.05 + 0.082 * k, 0.285, 0.014, kYellow);
    s.box(0.25, 0.32, 0.75, 0.5, kYellow);
    s.box(0.31, 0.35, 0.44, 0.45, kRed);
    s.box(0.56, 0.35, 0.69, 0.45, kRed);
    if (fine) {
        // The letters' counters, so that they read as letters rather than blocks.
        s.box(0.36, 0.35, 0.39, 0.41, kYellow);
        s.box(0.61, 0.41, 0.64, 0.45, kYellow);
        s.frame(0.25, 0.32, 0.75, 0.5, ink, kInk);
    }
    s.box(0.25, 0.5, 0.75, 0.55, kOrange);
    for (int k = 0; k < 8; ++k) {
        const double x0 = 0.25 + 0.0625 * k;
        const Colour c = k % 2 == 0 ? kPink : kBlue;
        if (fine)
            s.dome(x0 + 0.03125, 0.55, 0.03125, -0.05, c);  // scallops hanging down
        else
            s.box(x0, 0.55, x0 + 0.0625, 0.6, c);
    }
    return icon;
}

}  // namespace

// The window icon: the park's gate filling the square, drawn on a grid of two-by-two blocks so that the
// 16-pixel copy a window manager makes of it (each block averaged into one pixel) keeps every shape; the
// single pixels only shade the pillars and light the knobs.
Image drawIcon() {
    Image icon(32, 32, kSky);
    Pen p{icon, 0, 0, 32, 32};
    p.map(0, 0,
          {
              "................................", "................................",
              "...Gggg..................ggGg...", "..gggggg................gggggg..",
              "..gggggg................gggggg..", "..gggggg................gggggg..",
              "..rrrrrD................rrrrrD..", "..rrrrrD................rrrrrD..",
              "oooooooooooooooooooooooooooooooo", "oooooooooooooooooooooooooooooooo",
              "..rrrrrDyyRRRRyyyyRRRRyyrrrrrD..", "..rrrrrDyyRRRRyyyyRRRRyyrrrrrD..",
              "..rrrrrDyyRRRRyyyyRRRRyyrrrrrD..", "..rrrrrDyyRRRRyyyyRRRRyyrrrrrD..",
              "..rrrrrDyyyyyyyyyyyyyyyyrrrrrD..", "..rrrrrDyyyyyyyyyyyyyyyyrrrrrD..",
              "..rrrrrDoooooooooooooooorrrrrD..", "..rrrrrDoooooooooooooooorrrrrD..",
              "..rrrrrDppbbppbbppbbppbbrrrrrD..", "..rrrrrDppbbppbbppbbppbbrrrrrD..",
              "..rrrrrD................rrrrrD..", "..rrrrrD................rrrrrD..",
              "..rrrrrD................rrrrrD..", "..rrrrrD................rrrrrD..",
              "..rrrrrD................rrrrrD..", "..rrrrrD................rrrrrD..",
              "kkkkkkkkkk..tttttttt..kkkkkkkkkk", "kkkkkkkkkk..tttttttt..kkkkkkkkkk",
              "kkkkkkkkkkttttttttttttkkkkkkkkkk", "kkkkkkkkkkttttttttttttkkkkkkkkkk",
              "llllllttttttttttttttttttttllllll", "llllllttttttttttttttttttttllllll",
          },
          iconKey);
    return icon;
}

std::vector<SizedIcon> drawDesktopIcons() {
    std::vector<SizedIcon> icons;
    icons.push_back({16, drawIcon16()});
    icons.push_back({32, drawIcon()});
    for (const int n : {48, 64, 128, 256}) icons.push_back({n, drawIconLarge(n)});
    return icons;
}

// The browser page's icons: the large gate at the two sizes an installed page asks for, and a maskable one,
// whose picture a phone may cut to a circle or a rounded square. Only the middle circle of four fifths of
// its side is sure to be kept, so the gate is drawn at two thirds of the square, pennants inside that
// circle, and its edges run on outwards (the sky up, the grass down) to fill whatever shape is cut.
std::vector<NamedIcon> drawPageIcons() {
    std::vector<NamedIcon> icons;
    for (const int n : {192, 512}) icons.push_back({"mirandel-" + std::to_string(n), drawIconLarge(n)});
    constexpr int kMaskable = 512, kGate = kMaskable * 2 / 3, kInset = (kMaskable - kGate) / 2;
    const Image gate = drawIconLarge(kGate);
    Image maskable(kMaskable, kMaskable);
    for (int y = 0; y < kMaskable; ++y)
        for (int x = 0; x < kMaskable; ++x)
            maskable.at(x, y) =
                gate.at(std::clamp(x - kInset, 0, kGate - 1), std::clamp(y - kInset, 0, kGate - 1));
    icons.push_back({"mirandel-maskable-" + std::to_string(kMaskable), std::move(maskable)});
    return icons;
}

}  // namespace spritegen
