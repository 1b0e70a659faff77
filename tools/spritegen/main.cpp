// Draws the provisional sprite sheet (assets/sprites.png) and the window icon (assets/icon.png) with code,
// so the art can be rebuilt and changed without a paint program. Every run writes the same bytes: the
// only noise comes from a fixed-seed generator.
//
// Usage: spritegen <assets directory> [<docs directory>]; with the second argument it also writes
// contact-sheet.png there, every picture enlarged and captioned for review.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/png.h"

namespace {

using mirandel::Image;
using Colour = std::uint32_t;

// The palette: bright, slightly warm colours that stand out on the dark-green map and olive panels.
constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kOffWhite = 0xF0F0E8, kInk = 0x281810;
// kGrass has the same value as kMapGreen further down, so the speckled grass behind most
// facilities has the map's own green as its base.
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
    // The whole state. Each next() scrambles it in place, so a number depends only on the starting
    // value and on how many numbers were taken before it.
    std::uint32_t s;
    // Three shift-and-xor steps on 32 bits (13 left, 17 right, 5 left). The new state is also the
    // number returned.
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Reduces a number to 0..n-1 by remainder, so n must be positive. Each call advances the state
    // exactly once.
    int below(int n) { return int(next() % std::uint32_t(n)); }
};

// Draws inside one rectangle of the sheet in local coordinates and never spills into a neighbour.
struct Pen {
    // The pen writes into this shared image, so several pens over different rectangles of one
    // sheet can exist at once.
    Image& img;
    // The rectangle's origin on the image and its size. Every drawing call takes coordinates
    // relative to ox, oy.
    int ox, oy, w, h;

    // Every shape writes through here, and anything outside 0..w-1 by 0..h-1 is dropped. That
    // keeps a shape inside its rectangle even when it is drawn partly off the edge.
    void px(int x, int y, Colour c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        img.at(ox + x, oy + y) = c;
    }
    // Covers columns x..x+fw-1 and rows y..y+fh-1. A zero or negative size draws nothing.
    void fill(int x, int y, int fw, int fh, Colour c) {
        for (int j = y; j < y + fh; ++j)
            for (int i = x; i < x + fw; ++i) px(i, j, c);
    }
    // Draws one-pixel lines on the outermost rows and columns of the area fill() would cover with
    // the same arguments. box(2, 3, 26, 25) outlines x 2..27 and y 3..27.
    void box(int x, int y, int bw, int bh, Colour c) {
        line(x, y, x + bw - 1, y, c);
        line(x, y + bh - 1, x + bw - 1, y + bh - 1, c);
        line(x, y, x, y + bh - 1, c);
        line(x + bw - 1, y, x + bw - 1, y + bh - 1, c);
    }
    // Bresenham's line with a single error term. Both ends are drawn, and a line from a point to
    // itself draws that one pixel.
    void line(int x0, int y0, int x1, int y1, Colour c) {
        // dy is kept negative so that err = dx + dy balances the two kinds of step. e2 >= dy steps
        // along x, e2 <= dx steps along y, and a diagonal step does both.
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
    // Adds a second copy one row lower, so a rail is two pixels tall on flat and gently sloping
    // runs.
    void thick(int x0, int y0, int x1, int y1, Colour c) {
        line(x0, y0, x1, y1, c);
        line(x0, y0 + 1, x1, y1 + 1, c);
    }
    // Filled ellipse centred between pixels when the centre is a half; radii in pixels.
    void ellipse(double cx, double cy, double rx, double ry, Colour c) {
        // int() truncates toward zero, so the scan box is widened by a pixel each way. Each pixel
        // is then tested at its own integer position. For ellipse(14.5, 14.5, 14, 12) the filled
        // columns run from 1 to 28.
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                double u = (x - cx) / rx, v = (y - cy) / ry;
                if (u * u + v * v <= 1.0) px(x, y, c);
            }
    }
    // The extra 0.3 makes small discs rounder. With r = 2 at an integer centre, the pixels at
    // offset (2, 1) have distance squared 5, which passes against 2.3 squared (5.29) but would
    // fail against 4.
    void disc(double cx, double cy, double r, Colour c) { ellipse(cx, cy, r + 0.3, r + 0.3, c); }
    // Keeps pixels whose distance from the centre lies in (r + 0.5 - thickness, r + 0.5], so
    // thickness 1 gives a one-pixel band at radius r. The loop bounds leave two pixels of slack
    // for that half pixel.
    void ring(double cx, double cy, double r, double thickness, Colour c) {
        for (int y = int(cy - r) - 2; y <= int(cy + r) + 2; ++y)
            for (int x = int(cx - r) - 2; x <= int(cx + r) + 2; ++x) {
                double d = std::hypot(x - cx, y - cy);
                if (d <= r + 0.5 && d > r + 0.5 - thickness) px(x, y, c);
            }
    }
    // Uses edge functions: a pixel is inside when it lies on the same side of all three edges.
    // Accepting both all-non-negative and all-non-positive lets the corners come in either
    // winding, and pixels exactly on an edge count as inside.
    void tri(int x0, int y0, int x1, int y1, int x2, int y2, Colour c) {
        // The cross product of the edge's direction with the vector to (x, y). Its sign tells
        // which side of the edge the point is on.
        auto edge = [](int ax, int ay, int bx, int by, int x, int y) {
            return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        };
        // Only the bounding box of the three corners is scanned.
        for (int y = std::min({y0, y1, y2}); y <= std::max({y0, y1, y2}); ++y)
            for (int x = std::min({x0, x1, x2}); x <= std::max({x0, x1, x2}); ++x) {
                int a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y),
                    d = edge(x2, y2, x0, y0, x, y);
                if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) px(x, y, c);
            }
    }
    // A small picture as text: each character picks a colour through the key, '.' leaves the pixel alone.
    void map(int x, int y, const std::vector<std::string>& rows, const std::function<Colour(char)>& key) {
        // Rows may differ in length. Each character lands at (x + i, y + j).
        for (int j = 0; j < int(rows.size()); ++j)
            for (int i = 0; i < int(rows[j].size()); ++i)
                if (rows[j][i] != '.') px(x + i, y + j, key(rows[j][i]));
    }
    // Per-pixel noise over a base colour; independent pixels keep a texture seamless when tiled.
    void speckle(Colour base, const std::vector<Colour>& dots, int percent, Rng& rng) {
        // Rewrites every pixel of the whole rectangle. One draw decides between dot and base, and
        // a second draw, only for dots, picks the dot's colour. So the count of numbers a speckle
        // takes depends on the results, not just on the rectangle's size.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px(x, y, rng.below(100) < percent ? dots[std::size_t(rng.below(int(dots.size())))] : base);
    }
};

// The fixed seed makes every run give the same output. Adding, removing or reordering any call
// that draws from it shifts every later random choice, so changing one sprite can alter the
// speckles of all sprites drawn after it.
Rng gRng{0x4D495241};  // one generator for the whole sheet, used in a fixed order

// Most facilities start from this 12 per cent speckle. It covers the whole rectangle, so it must
// be drawn first.
void grass(Pen& p) {
    p.speckle(kGrass, {kGrassDark, kGrassLight, kGrassMid}, 12, gRng);
}

// A row of small cars following the track points from index `from`, every third point.
void train(Pen& p, const std::vector<std::pair<int, int>>& pts, std::size_t from, int cars, Colour body) {
    // Car k sits on point from + 4k, so cars are four track points apart. The loop stops early
    // when a car would fall past the track's end. The front car is yellow; the others take the
    // body colour.
    for (int k = 0; k < cars && from + std::size_t(k) * 4 < pts.size(); ++k) {
        auto [x, y] = pts[from + std::size_t(k) * 4];
        // Each car is a 4 x 3 box from x - 1 to x + 2 sitting on the rail, with a rider's head one
        // pixel above it.
        p.fill(x - 1, y - 3, 4, 3, k == 0 ? kYellow : body);
        p.px(x, y - 4, kSkin);
    }
}

// A coaster track along y = f(x) with supports down to the ground line; returns the rail points.
std::vector<std::pair<int, int>> track(Pen& p, const std::function<double(double)>& f, int x0, int x1,
                                       Colour rail, int groundY) {
    // Holds one point per column from x0 to x1, so column x is at index x - x0. Callers index it
    // that way.
    std::vector<std::pair<int, int>> pts;
    for (int x = x0; x <= x1; ++x) pts.emplace_back(x, int(std::lround(f(x))));
    // Puts a support every five columns, starting two columns after x0, from two pixels below the
    // rail down to groundY. Supports come before the rails so the rails cover their tops.
    for (auto [x, y] : pts)
        if ((x - x0) % 5 == 2) p.line(x, y + 2, x, groundY, kGreyLight);
    for (std::size_t i = 1; i < pts.size(); ++i)
        p.thick(pts[i - 1].first, pts[i - 1].second, pts[i].first, pts[i].second, rail);
    return pts;
}

// (x, y) is the tip. The foliage is a triangle six rows tall and seven pixels wide at its base,
// standing on a two-pixel trunk.
void pine(Pen& p, int x, int y) {
    p.tri(x, y, x - 3, y + 6, x + 3, y + 6, kLeafDark);
    p.fill(x, y + 7, 1, 2, kBrownDark);
}

// A dark disc, a lighter one offset up and left, and a highlight pixel: a shaded crown lit from
// the upper left.
void roundTree(Pen& p, int x, int y, int r) {
    p.disc(x, y, r, kLeafDark);
    p.disc(x - 1, y - 1, r - 1, kLeaf);
    p.px(x - 2, y - 2, kLeafLight);
}

// ---- Textures, figures and marks ----------------------------------------------------------------------

void drawTextures(Image& img) {
    // The upper 15 rows of the first square hold the map's ground texture. These two speckles run
    // first on the sheet, so they take the first numbers from gRng.
    Pen ground{img, 0, 0, 30, 15};
    ground.speckle(kGrass, {kGrassDark, kGrassLight, kGrassMid}, 14, gRng);
    // The lower 15 rows of the same square hold the olive panel texture.
    Pen frame{img, 0, 15, 30, 15};
    frame.speckle(0xA8A060, {0x948C50, 0xBCB478, 0x9C9458}, 22, gRng);
}

// The figures walk over the map with the OR / AND trick; no shape pixel may be pure white, or it would be
// mistaken for background in the AND part.
void drawFigures(Image& img) {
    // The second square of the first row. The black fill becomes the OR half's background below
    // the figures.
    Pen cell{img, 30, 0, 30, 30};
    cell.fill(0, 0, 30, 30, kBlack);
    // Three figures, each 7 columns by 15 rows.
    const std::vector<std::vector<std::string>> figures = {
        {"..hhh..", ".hhhhh.", ".hsssh.", "..sss..", ".bbbbb.", "bbbbbbb", "sbbbbbs", "sbbbbbs", "s.bbb.s",
         "..ppp..", ".pp.pp.", ".pp.pp.", ".p...p.", ".p...p.", "kk...kk"},
        {"..hhh..", ".hhhhh.", ".hsssh.", ".hsssh.", ".hrrrh.", ".rrrrr.", "srrrrrs", "srrrrrs", ".rrrrr.",
         "rrrrrrr", "rrrrrrr", "..s.s..", "..s.s..", "..s.s..", ".kk.kk."},
        {".......", "..ccc..", ".ccccc.", "cccccc.", "..sss..", "..sss..", ".yyyyy.", "syyyyys", "syyyyys",
         ".ggggg.", ".gg.gg.", ".s...s.", ".s...s.", ".s...s.", "kk...kk"}};
    // 'k' and any letter not listed fall to the default near-black.
    auto key = [](char ch) -> Colour {
        switch (ch) {
            case 'h':
                return kHair;
            case 's':
                return kSkin;
            case 'b':
                return kBlue;
            case 'p':
                return 0x303050;
            case 'r':
                return kRed;
            case 'c':
                return kOrange;
            case 'y':
                return kYellow;
            case 'g':
                return 0x208040;
            default:
                return 0x202020;
        }
    };
    // Figures start at x 3, 12 and 21. The upper half gets a white box behind each coloured figure
    // (the AND part). The lower half gets the same outline in white on the black fill (the OR
    // part). Mapping the same strings twice keeps the two halves aligned pixel for pixel.
    for (int f = 0; f < 3; ++f) {
        int x = 3 + 9 * f;
        cell.fill(x, 0, 7, 15, kWhite);
        cell.map(x, 0, figures[std::size_t(f)], key);
        cell.map(x, 15, figures[std::size_t(f)], [](char) { return kWhite; });
    }
}

// The spanner's AND part goes to (60, 450) and its OR part to (90, 450), in the sheet's bottom
// row.
void drawSpanner(Image& img) {
    // The shape as a mask first, so the AND and OR halves cannot disagree.
    bool mask[30][30] = {};
    // Sets or clears every cell within r of (cx, cy). Later calls override earlier ones, so the
    // order of the shapes below matters.
    auto put = [&](double cx, double cy, double r, bool on) {
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (std::hypot(x - cx, y - cy) <= r) mask[y][x] = on;
    };
    // 25 overlapping discs along the diagonal from (7, 23) to (20.2, 9.8).
    for (int t = 0; t <= 24; ++t) put(7 + t * 0.55, 23 - t * 0.55, 2.2, true);  // the handle
    put(21.5, 8.5, 6, true);                                                    // the open jaw
    // This clearing runs after the jaw is filled, cutting a notch out toward the upper right.
    for (int t = 0; t <= 8; ++t) put(23 + t * 0.6, 7 - t * 0.6, 2.3, false);    // the jaw's gap
    put(6.5, 23.5, 4.5, true);                                                  // the ring end
    // The hole in the ring end, cleared last so nothing refills it.
    put(6.5, 23.5, 1.8, false);
    Pen andPart{img, 60, 450, 30, 30}, orPart{img, 90, 450, 30, 30};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // A mask pixel is an edge when its left or lower neighbour is outside the shape, which
            // darkens only those two sides. The x == 0 and y == 29 tests come first, so the
            // neighbour reads never leave the array.
            bool edge = mask[y][x] && (x == 0 || y == 29 || !mask[y][x - 1] || !mask[y + 1][x]);
            andPart.px(x, y, mask[y][x] ? (edge ? kRedDark : kRed) : kWhite);
            orPart.px(x, y, mask[y][x] ? kWhite : kBlack);
        }
}

// Shared by the face and every variant. Any letter not listed gives skin.
Colour faceKey(char ch) {
    switch (ch) {
        case 'k':
            return kInk;
        case 'W':
            return 0xF8F8F8;
        case 'g':
            return 0x8C8C8C;
        case 'R':
            return 0xA02030;
        case 'b':
            return 0x5090E0;
        default:
            return kSkin;
    }
}

// Eyes are 14 x 7 (brows included), mouths 14 x 8; every variant lies on plain skin so it can be pasted
// over the face's own eyes and mouth.
const std::vector<std::string> kEyesCalm = {".gggg....gggg.", "..............", "...kk.....kk..",
                                            "..kWkk...kWkk.", "..kkkk...kkkk.", "...kk.....kk..",
                                            ".............."};
// Drawn at (8, 20) on the face, below the eyes at (8, 9). The contact sheet pastes variant mouths
// at the same place.
const std::vector<std::string> kMouthCalm = {"..............", "..............", "..............",
                                             "..k........k..", "...kkkkkkkk...", "..............",
                                             "..............", ".............."};
// Four eye sets in the order the variant cells are filled: v = 0 and 1 on the top row of parts, 2
// and 3 below.
const std::vector<std::vector<std::string>> kEyeVariants = {
    {".gggg....gggg.", "..............", "...kk.....kk..", "..k..k...k..k.", ".k....k.k....k",
     "..............", ".............."},
    {"..ggg....ggg..", "...kk.....kk..", "..kWkk...kWkk.", "..kkkk...kkkk.", "..kkkk...kkkk.",
     "...kk.....kk..", ".............."},
    {"....gg..gg....", "..gg......gg..", "..............", "..kkkk...kkkk.", "...kk.....kk..",
     "..............", ".............."},
    {"..............", ".ggg......ggg.", "..............", ".kkkk....kkkk.", "..............",
     "...........b..", "...........b.."}};
// Mouths in the same order as the eyes. Each variant cell holds its eyes in rows 0 to 6 and its
// mouth in rows 7 to 14.
const std::vector<std::vector<std::string>> kMouthVariants = {
    {"..............", ".k..........k.", ".kkkkkkkkkkkk.", "..kRRRRRRRRk..", "..kRRRRRRRRk..",
     "...kRRRRRRk...", "....kkkkkk....", ".............."},
    {"..............", "..............", ".kkkkkkkkkkkk.", ".kWWWWWWWWWWk.", "..kWWWWWWWWk..",
     "...kkkkkkkk...", "..............", ".............."},
    {"..............", "..............", "..............", "....kkkkkk....", "...k......k...",
     "..k........k..", "..............", ".............."},
    {"..............", "..............", ".....kkkk.....", "....kRRRRk....", "....kRRRRk....",
     ".....kkkk.....", "..............", ".............."}};

// The face is 30 x 30 at (120, 450). Its four 15 x 15 variant parts sit to its right, from (150,
// 450) to (165, 465).
void drawFace(Image& img) {
    Pen p{img, 120, 450, 30, 30};
    // The background comes first; the face is then drawn over it.
    p.fill(0, 0, 30, 30, 0x88B8E0);
    p.fill(3, 27, 24, 3, kBlue);  // jacket
    p.tri(11, 27, 18, 27, 14, 29, kOffWhite);
    p.ellipse(1.5, 14.5, 2.2, 3.2, kSkin);  // ears
    p.ellipse(27.5, 14.5, 2.2, 3.2, kSkin);
    // The head is centred on x 14.5, so it spans columns 2 to 27.
    p.ellipse(14.5, 14.0, 12.5, 14.0, kSkin);
    // The eye and mouth areas must be plain skin, as the variants pasted over them are.
    p.fill(8, 9, 14, 19, kSkin);
    // Grey hair only at the sides and back: a friendly, balding elder.
    p.ellipse(3.5, 9.5, 2.5, 5, 0xB0B0B0);
    p.ellipse(25.5, 9.5, 2.5, 5, 0xB0B0B0);
    p.line(10, 3, 19, 3, 0xE8BC94);  // a shine on the bald head
    p.fill(4, 17, 3, 2, 0xF0A8A0);   // cheeks
    p.fill(23, 17, 3, 2, 0xF0A8A0);
    // The nose (rows 16 and 17) and moustache (rows 18 and 19) sit between the eye area (rows 9 to
    // 15) and the mouth area (rows 20 to 27). Pasting variants over those areas leaves them
    // untouched.
    p.map(13, 16, {".kk.", "k..k"}, faceKey);                 // nose
    p.map(9, 18, {".gggg..gggg.", "gggggggggggg"}, faceKey);  // moustache
    // The calm expression is drawn into the face itself.
    p.map(8, 9, kEyesCalm, faceKey);
    p.map(8, 20, kMouthCalm, faceKey);
    // Variants: the top pair pleased, the bottom pair disappointed.
    for (int v = 0; v < 4; ++v) {
        // v % 2 picks the column and v / 2 the row of the 2 x 2 block of parts.
        Pen part{img, 150 + 15 * (v % 2), 450 + 15 * (v / 2), 15, 15};
        // Plain skin under each part, so its transparent '.' cells still carry skin when the part
        // is pasted.
        part.fill(0, 0, 15, 15, kSkin);
        part.map(0, 0, kEyeVariants[std::size_t(v)], faceKey);
        part.map(0, 7, kMouthVariants[std::size_t(v)], faceKey);
    }
}

// The gate fills the upper 15 rows of the first row's third square and the button texture the
// lower 15. The window icon copies this whole square.
void drawGate(Image& img) {
    Pen top{img, 60, 0, 30, 15};
    top.fill(0, 0, 30, 15, kSky);
    top.disc(24, 3, 2, 0xFFF0A0);  // the sun
    // Two pillars at x 4 and 22. Each is four wide with a dark right edge, a base one pixel wider
    // on each side and a gold ball on top.
    for (int x : {4, 22}) {
        top.fill(x, 3, 4, 12, kRed);
        top.fill(x + 3, 3, 1, 12, kRedDark);
        top.fill(x - 1, 13, 6, 2, kGreyDark);
        top.disc(x + 1.5, 2, 2, kGold);
    }
    top.fill(8, 4, 14, 5, kYellow);  // the name board
    top.box(8, 4, 14, 5, kOrange);
    for (int x = 10; x < 20; x += 3) top.fill(x, 6, 2, 1, kRed);
    // Odd columns are pink and even ones blue.
    for (int x = 8; x < 22; ++x) top.px(x, 9, x % 2 ? kPink : kBlue);  // bunting
    Pen button{img, 60, 15, 30, 15};
    // This speckle runs after the textures and figures, so it takes its numbers from gRng after
    // theirs.
    button.speckle(kLightGreen, {0xA0DC90, 0xC0F0B0}, 10, gRng);
}

// ---- Facilities ------------------------------------------------------------------------------------

void road(Pen& p) {
    // Grey paving speckle, which, like grass, covers the whole square.
    p.speckle(kGrey, {0x909090, 0xA4A4A4}, 20, gRng);
    // Three rows of paving stones, ten pixels tall. The vertical joints shift five pixels on every
    // other row, as in brickwork.
    for (int y = 0; y < 30; y += 10) {
        p.line(0, y, 29, y, 0x828282);
        int off = (y / 10) % 2 ? 5 : 0;
        for (int x = off; x < 30; x += 10) p.line(x, y, x, y + 9, 0x828282);
    }
}

void tree(Pen& p) {
    // Grass, a shadow ellipse and a trunk with a dark right side. The crown is made of overlapping
    // discs lit from the upper left.
    grass(p);
    p.ellipse(15, 27, 8, 2, kGrassDark);
    p.fill(13, 17, 4, 10, kBrown);
    p.fill(15, 17, 1, 10, kBrownDark);
    roundTree(p, 15, 12, 9);
    p.disc(11, 9, 4, kLeaf);
    p.disc(19, 10, 4, kLeaf);
    p.disc(14, 6, 3, kLeafLight);
}

void pond(Pen& p) {
    grass(p);
    // A tan rim two pixels wider than the water on each side.
    p.ellipse(14.5, 14.5, 14, 12, kTan);
    p.ellipse(14.5, 14.5, 12, 10, kWater);
    p.line(8, 10, 12, 10, kWaterLight);
    p.line(15, 18, 20, 18, kWaterLight);
    p.disc(20, 10, 2, kLeaf);
    p.px(20, 9, kPink);
    // Reeds at the lower left and lower right.
    for (int x : {3, 6, 24}) p.line(x, 24, x, 21, kLeafDark);
}

void flowers(Pen& p) {
    grass(p);
    // Foliage inside a wooden edge, so the blooms sit on leaves rather than bare soil.
    p.fill(2, 2, 26, 26, kWood);
    p.fill(3, 3, 24, 24, kBrown);
    p.fill(4, 4, 22, 22, kLeafDark);
    // Lighter leaf dots on every second row, three apart, shifted one pixel on alternate rows.
    for (int y = 4; y < 26; y += 2)
        for (int x = 4 + (y / 2) % 2; x < 26; x += 3) p.px(x, y, kLeaf);
    const Colour colours[] = {kRed, kPink, kYellow, kOffWhite, kOrange, kPurple};
    int n = 0;
    // Blooms sit on rows 6, 11, 16 and 21, with alternate rows shifted two pixels right. n runs on
    // across rows, so the six colours keep cycling instead of restarting on each row.
    for (int y = 6; y < 26; y += 5)
        for (int x = 6 + (y / 5 % 2) * 2; x < 26; x += 5, ++n) {
            Colour c = colours[n % 6];
            p.map(x - 1, y - 1, {".c.", "cyc", ".c."}, [c](char ch) { return ch == 'y' ? kYellow : c; });
            // A yellow bloom's centre would vanish into its petals, so it gets an orange one.
            if (c == kYellow) p.px(x, y, kOrange);
        }
}

// A small building: walls, a triangular roof and a door; details are added by the caller.
void house(Pen& p, int x, int y, int w, int h, Colour wall, Colour roof, int roofH) {
    // The roof's eaves reach two pixels past each wall, and its peak sits roofH above y at x + w /
    // 2. The ink line marks the eaves.
    p.fill(x, y, w, h, wall);
    p.tri(x - 2, y, x + w + 1, y, x + w / 2, y - roofH, roof);
    p.line(x - 2, y, x + w + 1, y, kInk);
}

void toilet(Pen& p) {
    grass(p);
    // Walls 20 x 15 from (5, 12), with the roof's peak on row 2.
    house(p, 5, 12, 20, 15, kOffWhite, kBlue, 10);
    // "WC" in the gable: the sign people look for, with the blue and red doors below.
    p.map(10, 6, {"w...w.www", "w...w.w..", "w.w.w.w..", "w.w.w.w..", ".w.w..www"},
          [](char) { return kOffWhite; });
    // A blue door on the left and a red one on the right, each with a round sign of its colour
    // above.
    p.fill(7, 17, 5, 10, kBlue);
    p.fill(18, 17, 5, 10, kRed);
    p.disc(9, 14.5, 1, kBlue);
    p.disc(20, 14.5, 1, kRed);
    p.line(5, 26, 24, 26, kGreyLight);
}

void restaurant(Pen& p) {
    grass(p);
    house(p, 3, 12, 24, 16, kTan, kOrange, 9);
    p.fill(24, 2, 3, 6, kGreyDark);  // chimney
    // A striped awning across rows 12 to 14 over the top of the walls. Its colour flips every
    // three columns.
    for (int x = 2; x < 28; ++x) p.fill(x, 12, 1, 3, (x / 3) % 2 ? kRed : kOffWhite);
    // The door, then two windows.
    p.fill(13, 19, 5, 9, kBrownDark);
    p.fill(5, 17, 6, 5, kWaterLight);
    p.fill(20, 17, 6, 5, kWaterLight);
    // A hamburger on a white board says "food" at a glance, whatever the menu inside.
    p.fill(9, 1, 13, 10, kOffWhite);
    p.box(9, 1, 13, 10, kRedDark);
    // Bun, sesame, lettuce, patty and bottom bun, row by row. Any letter not listed falls to the
    // patty's dark brown.
    p.map(11, 3, {"..bbbbb..", ".bbybbbb.", "bbbbbbbbb", "lllllllll", "ppppppppp", ".bbbbbbb."}, [](char c) {
        return c == 'b' ? Colour(0xE09838) : c == 'y' ? kOffWhite : c == 'l' ? kLeaf : kBrownDark;
    });
}

void souvenirShop(Pen& p) {
    grass(p);
    // The shop front, a purple sign band and then a striped awning below it.
    p.fill(3, 6, 24, 22, kPinkLight);
    p.fill(2, 3, 26, 4, kPurple);
    for (int x = 2; x < 28; ++x) {
        Colour c = (x / 3) % 2 ? kPink : kOffWhite;
        // Every third column hangs one row lower, scalloping the awning's edge.
        p.fill(x, 7, 1, 3 + (x % 3 == 1 ? 1 : 0), c);
    }
    // A display window with a red and a yellow parcel, each tied with a ribbon of the other
    // colour.
    p.fill(4, 13, 10, 8, kWaterLight);
    p.fill(5, 16, 3, 4, kRed);
    p.fill(9, 15, 4, 5, kYellow);
    p.line(6, 16, 6, 19, kYellow);
    p.line(9, 17, 12, 17, kRed);
    // A door with a gold knob.
    p.fill(18, 14, 6, 14, kBrown);
    p.px(19, 21, kGold);
}

// Stacked white walls and dark roofs: a Japanese castle keep.
void castleKeep(Pen& p, int cx, int baseY, int scale) {
    // The stone base is a trapezoid made of two triangles: 12·scale wide at baseY, and 10·scale
    // wide 3·scale above it.
    p.tri(cx - 6 * scale, baseY, cx + 6 * scale, baseY, cx - 5 * scale, baseY - 3 * scale, kStone);
    p.tri(cx + 6 * scale, baseY, cx - 5 * scale, baseY - 3 * scale, cx + 5 * scale, baseY - 3 * scale,
          kStone);
    int y = baseY - 3 * scale;
    for (int tier = 0; tier < 3; ++tier) {
        // Integer arithmetic makes tier * 3 / 2 equal 0, 1 and 3 for tiers 0, 1 and 2. The half
        // widths are therefore 5, 4 and 2 times scale; at scale 2 that is 10, 8 and 4 pixels.
        int half = (5 - tier * 3 / 2) * scale;
        int wallH = 3 * scale;
        p.fill(cx - half + 1, y - wallH, 2 * half - 1, wallH, kOffWhite);
        // Windows are scale pixels square, every 2·scale columns, one scale below the wall's top.
        for (int wx = cx - half + 2; wx < cx + half - 1; wx += 2 * scale)
            p.fill(wx, y - wallH + scale, scale, scale, kInk);
        y -= wallH;
        // Each roof overhangs its wall by 2·scale on each side and peaks 2·scale above the wall's
        // top. Its base lies half a scale below that top, so it overlaps the wall.
        p.tri(cx - half - 2 * scale, y + scale / 2, cx + half + 2 * scale, y + scale / 2, cx, y - 2 * scale,
              kRoof);
        // Sets single pixels at the outer eave points on the wall-top row. When scale is 2 or more
        // this row lies above the roof's base, giving the eaves an upturned tip.
        p.px(cx - half - 2 * scale, y, kRoof);
        p.px(cx + half + 2 * scale, y, kRoof);
        // The next tier's wall starts one scale above this roof's base, over the roof's upper
        // part.
        y -= scale;
    }
    // A gold ornament above the last roof's base.
    p.fill(cx - scale, y - scale, 2 * scale, scale, kGold);
}

void castle(Pen& p) {
    grass(p);
    // Scale 2 from the square's bottom row makes the keep 24 pixels wide at its base.
    castleKeep(p, 15, 29, 2);
}

void fortuneTeller(Pen& p) {
    grass(p);
    // A purple tent with four dark seams from its peak, a dark doorway and a cyan crystal ball.
    p.tri(2, 28, 27, 28, 15, 3, kPurple);
    for (int k = 0; k < 4; ++k) p.line(15, 3, 5 + k * 6, 28, kPurpleDark);
    p.tri(11, 28, 19, 28, 15, 18, kInk);
    p.disc(15, 25, 2, kCyan);
    // A star at the top and a crescent on the left, both yellow.
    p.map(13, 0, {"..y..", ".yyy.", "yyyyy", ".y.y."}, [](char) { return kYellow; });
    p.map(5, 10, {".yy", "y..", "y..", ".yy"}, [](char) { return kYellow; });  // a moon
}

void hauntedHouse(Pen& p) {
    // Darker grass than grass() gives, but still 12 per cent and still one full-rectangle speckle
    // from gRng.
    p.speckle(0x1E4E1E, {0x163E16, 0x2A5A2A}, 12, gRng);
    house(p, 4, 13, 20, 15, 0x6A5A7A, kPurpleDark, 9);
    p.fill(6, 6, 3, 7, kPurpleDark);  // a leaning chimney
    p.fill(6, 16, 4, 4, kYellow);
    p.fill(17, 16, 4, 4, kYellow);
    // A crack across the right window.
    p.line(17, 16, 20, 19, kInk);
    p.fill(11, 20, 5, 8, kInk);
    // A ghost at the upper right, with eyes in ink.
    p.map(21, 1, {".www.", "wwwww", "wkwkw", "wwwww", "wwwww", "w.w.w"},
          [](char c) { return c == 'k' ? kInk : kOffWhite; });
    p.map(2, 2, {"k...k", "kk.kk", ".kkk."}, [](char) { return kInk; });  // a bat
}

void maze(Pen& p) {
    // Sand paths show between the hedges.
    p.fill(0, 0, 30, 30, 0xD8C890);
    const std::vector<std::string> plan = {"#.########", "#....#...#", "#.##.#.#.#", "#.#..#.#.#",
                                           "#.#.##.#.#", "#.#....#.#", "#.####.#.#", "#......#..",
                                           "#.######.#", "##########"};
    // Each plan character becomes a 3 x 3 block. The gaps in the border at the top of column 1 and
    // the right of row 7 are the way in and out.
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i)
            if (plan[std::size_t(j)][std::size_t(i)] == '#') {
                p.fill(i * 3, j * 3, 3, 3, kLeafDark);
                // A lighter pixel at the top centre of each hedge block.
                p.px(i * 3 + 1, j * 3, kLeaf);
            }
}

void gameCorner(Pen& p) {
    grass(p);
    p.fill(2, 8, 26, 20, 0x283888);
    p.fill(2, 3, 26, 6, kInk);
    const Colour lights[] = {kRed, kYellow, kLeafLight, kCyan, kPink};
    // Marquee lights alternate between rows 4 and 7 every two columns, cycling through the five
    // colours.
    for (int x = 3; x < 27; x += 2) p.px(x, 4 + (x / 2) % 2 * 3, lights[(x / 2) % 5]);
    // A sign with a red and a blue mark inside ink borders.
    p.map(9, 4, {"kyyyyyyyyyyk", "kyrrkyykbbyk", "kyyyyyyyyyyk"}, [](char c) {
        return c == 'y' ? kYellow : c == 'r' ? kRed : c == 'b' ? kBlue : kInk;
    });
    p.fill(4, 12, 6, 5, kCyan);
    p.fill(20, 12, 6, 5, kCyan);
    p.px(6, 14, kPink);
    p.px(22, 13, kYellow);
    p.fill(12, 18, 6, 10, kInk);
    p.line(12, 18, 17, 18, kYellow);
}

void ninjaHouse(Pen& p) {
    grass(p);
    // Dark wooden walls under a near-black roof that spans the full width.
    p.fill(3, 12, 24, 16, 0x4A3020);
    p.tri(0, 13, 29, 13, 15, 3, 0x202028);
    p.line(0, 13, 29, 13, kGreyDark);
    // Two paper windows, each crossed by brown frames.
    for (int x : {5, 19}) {
        p.fill(x, 16, 6, 6, kOffWhite);
        p.line(x + 3, 16, x + 3, 21, kBrown);
        p.line(x, 19, x + 5, 19, kBrown);
    }
    p.fill(13, 20, 4, 8, kInk);
    // A silver throwing star on the roof.
    p.map(12, 5, {"..s..", ".sks.", "skkks", ".sks.", "..s.."},
          [](char c) { return c == 's' ? kSilver : kInk; });
}

void topSwinger(Pen& p) {
    grass(p);
    // A base shadow, the central mast, and a red crossbar topped by a hub and a yellow light.
    p.ellipse(15, 27, 12, 2.5, kGrey);
    p.fill(14, 6, 2, 21, kGreyLight);
    p.line(3, 8, 26, 8, kRed);
    p.disc(15, 5, 3, kRed);
    p.px(15, 1, kYellow);
    const Colour seats[] = {kYellow, kBlue, kPink, kCyan};
    int k = 0;
    // Arms hang from x 4, 9, 21 and 26. Each seat swings three pixels outward from its hanging
    // point, away from the mast at x 15.
    for (int x : {4, 9, 21, 26}) {
        int sx = x < 15 ? x - 3 : x + 3;
        p.line(x, 9, sx, 19, kGreyDark);
        p.fill(sx - 1, 19, 3, 2, seats[k++]);
    }
}

void fishingPond(Pen& p) {
    grass(p);
    // Wooden edging round square water, with short posts every four columns along the top edge.
    p.fill(3, 3, 24, 24, kWood);
    p.fill(5, 5, 20, 20, kWater);
    for (int x = 3; x < 27; x += 4) p.line(x, 3, x, 4, kBrown);
    p.line(9, 11, 13, 11, kWaterLight);
    // Each fish is five pixels wide and three tall.
    auto fish = [&](int x, int y) { p.map(x, y, {".oo.o", "ooooo", ".oo.o"}, [](char) { return kOrange; }); };
    fish(8, 16);
    fish(15, 8);
    fish(17, 19);
    // A rod from the lower right corner, with a white line down to a red float.
    p.line(27, 28, 16, 14, kBrownDark);
    p.line(16, 14, 16, 17, kOffWhite);
    p.px(16, 17, kRed);
}

void reverseBungee(Pen& p) {
    grass(p);
    // Two lattice towers at x 3 and 24, each with a red light on top.
    for (int x : {3, 24}) {
        p.fill(x, 2, 3, 25, kGreyLight);
        for (int y = 3; y < 27; y += 3) p.line(x, y, x + 2, y + 2, kGreyDark);
        p.px(x + 1, 1, kRed);
    }
    // Stretched yellow cords and speed lines below: the ball has just been shot upwards.
    p.line(5, 2, 15, 10, kYellow);
    p.line(24, 2, 15, 10, kYellow);
    // The middle speed line is two pixels longer than the others.
    for (int x : {12, 15, 18}) p.line(x, 19, x, x == 15 ? 25 : 23, kOffWhite);
    // The ball, with a dark cross and two faces showing.
    p.disc(15, 13, 4, kRed);
    p.line(11, 13, 19, 13, kRedDark);
    p.line(15, 9, 15, 17, kRedDark);
    p.px(13, 11, kSkin);
    p.px(17, 11, kSkin);
    p.fill(1, 27, 28, 2, kGrey);
}

// Seen from the side, not from above: from above a carousel is only a striped disc, which reads as a sweet
// or a parasol; the pointed roof, the poles and the white horses say what it is.
void merryGoRound(Pen& p) {
    grass(p);
    p.fill(2, 25, 26, 3, kGold);  // the turning platform
    p.line(2, 27, 27, 27, kBrown);
    p.fill(13, 12, 4, 13, kGold);  // the centre column
    p.fill(14, 13, 2, 11, kRed);
    // Silver poles between the platform and the valance.
    for (int x : {4, 9, 20, 25}) p.line(x, 12, x, 24, kSilver);
    // Horses at different heights, as if going up and down.
    const std::vector<std::string> horse = {"ww....", "www...", ".wwwww", ".wrwww", ".w...w"};
    // The horses' origins; their heights differ by up to four rows.
    const int horseX[] = {2, 7, 18, 23}, horseY[] = {16, 19, 18, 15};
    for (int k = 0; k < 4; ++k) {
        Colour saddle = k % 2 ? kBlue : kRed;
        p.map(horseX[k], horseY[k], horse, [saddle](char c) { return c == 'r' ? saddle : kOffWhite; });
    }
    // The conical striped roof with a scalloped valance and a flag.
    for (int y = 3; y <= 11; ++y) {
        // The roof widens by 1.45 pixels per row from a point above row 3. At row 11 it spans
        // columns 2 to 27.
        double half = (y - 2) * 1.45;
        for (int x = int(std::ceil(15 - half)); x <= int(std::floor(14 + half)); ++x) {
            // (x - 14.5) / (y - 1.5) is constant along any line through (14.5, 1.5), so the
            // stripes fan out from the apex. Across the roof the index stays between 6 and 13,
            // never negative.
            int stripe = int(std::floor((x - 14.5) / (y - 1.5) * 2.5 + 10));
            p.px(x, y, stripe % 2 ? kRed : kOffWhite);
        }
    }
    // Row 12 alternates pairs of gold and yellow pixels. Row 13 hangs short gold scallops every
    // four columns.
    for (int x = 1; x < 29; ++x) p.px(x, 12, (x % 4 == 1 || x % 4 == 2) ? kGold : kYellow);
    for (int x = 2; x < 28; x += 4) p.fill(x, 13, 2, 1, kGold);
    // A flagpole and flag above the peak.
    p.line(14, 0, 14, 2, kInk);
    p.fill(15, 0, 3, 2, kYellow);
}

void coffeeCups(Pen& p) {
    grass(p);
    // The platform is a light-blue disc with a blue rim ring of the same radius.
    p.disc(14.5, 14.5, 14, kWaterLight);
    p.ring(14.5, 14.5, 14, 1, kBlue);
    const Colour cups[] = {kPink, kYellow, kLeafLight, kOrange};
    // Four cups at the corners of a square, each with a dark inside and a handle to its right.
    const int pos[4][2] = {{8, 8}, {21, 8}, {8, 21}, {21, 21}};
    for (int k = 0; k < 4; ++k) {
        p.disc(pos[k][0], pos[k][1], 4.5, cups[k]);
        p.disc(pos[k][0], pos[k][1], 2.5, kBrownDark);
        p.fill(pos[k][0] + 5, pos[k][1] - 1, 2, 2, cups[k]);
    }
    // The central hub.
    p.disc(14.5, 14.5, 2, kOffWhite);
}

// Switchbacks stacked above each other with tight hairpins, ridden by a car shaped like a mouse.
void madMouse(Pen& p) {
    grass(p);
    p.fill(1, 27, 28, 2, kGrey);
    // Supports every five columns from the top straight down to the ground.
    for (int x = 5; x <= 25; x += 5) p.line(x, 10, x, 26, kGreyLight);
    // Draws half a ring with a radius band of (1.9, 3.6] on the chosen side of cx. Centred halfway
    // between two straights six rows apart, the band reaches both. For the hairpin at y 12.5, the
    // straights on rows 9–10 and 15–16 lie 2.5 to 3.5 from the centre.
    auto hairpin = [&](double cx, double cy, bool right) {
        for (int y = int(cy) - 4; y <= int(cy) + 4; ++y)
            for (int x = int(cx) - 5; x <= int(cx) + 5; ++x) {
                double d = std::hypot(x - cx, y - cy);
                if ((right ? x >= cx : x <= cx) && d <= 3.6 && d > 1.9) p.px(x, y, kRed);
            }
    };
    // Three straights, drawn thick so each covers rows y and y + 1.
    for (int y : {9, 15, 21}) p.thick(4, y, 25, y, kRed);
    // The right hairpin joins the top two straights; the left one joins the lower two.
    hairpin(25, 12.5, true);
    hairpin(4, 18.5, false);
    p.thick(25, 21, 28, 26, kRed);  // the last drop into the station
    // The mouse: grey body, big round ears, pink nose and a curly tail, running to the right.
    p.map(7, 3, {"....oo.oo..", "...oeeoee..", "t.gggggggg.", ".tggggggkgn", "..ggggggggg", "...y..y...."},
          [](char c) {
              // Ears are grey with pink insides, the eye is ink, the nose red, the tail pink and
              // the wheels ink. The body and any other letter are light grey.
              return c == 'o'   ? kGrey
                     : c == 'e' ? kPink
                     : c == 'k' ? kInk
                     : c == 'n' ? kRed
                     : c == 't' ? kPink
                     : c == 'y' ? kInk
                                : kGreyLight;
          });
}

// A guide holding up a flag, leading a line of visitors along a path: a tour is the group, not a place.
void guidedTour(Pen& p) {
    grass(p);
    // A tan path five pixels thick, rising from the lower left to the right edge.
    for (int k = -2; k <= 2; ++k) p.line(0, 27 + k, 29, 15 + k, kTan);
    roundTree(p, 6, 7, 5);
    roundTree(p, 25, 25, 3);
    // Visitors are 3 x 6. Everything but hair, skin and shoes takes that visitor's clothes colour.
    const std::vector<std::string> person = {".h.", ".s.", "ccc", "scs", "c.c", "k.k"};
    const Colour clothes[] = {kPink, kYellow, kCyan, kRed};
    for (int k = 0; k < 4; ++k) {
        Colour c = clothes[k];
        // Each visitor stands five columns right of and two rows above the one before, following
        // the path's rise.
        int x = 2 + 5 * k, y = 19 - 2 * k;
        p.map(x, y, person, [c](char ch) {
            return ch == 'h' ? kHair : ch == 's' ? kSkin : ch == 'k' ? kInk : c;
        });
    }
    // The guide: a uniform, a cap and the flag on a pole.
    p.map(22, 9, {"yyy.", ".s..", "bbbs", "bbb.", "b.b.", "k.k."}, [](char ch) {
        return ch == 'y' ? kYellow : ch == 's' ? kSkin : ch == 'k' ? kInk : kBlue;
    });
    // The pole rises from the guide's raised hand at (25, 11). The orange pennant points right.
    p.line(25, 1, 25, 11, kInk);
    p.tri(26, 1, 26, 6, 29, 3, kOrange);
    p.px(26, 3, kRed);
}

void waveSwing(Pen& p) {
    grass(p);
    p.ellipse(15, 27, 11, 2, kGrey);
    p.fill(14, 7, 2, 20, kGreyLight);
    // Canopy columns start at row 2 + |x - 15| / 3 and all end on row 8, so the canopy slopes down
    // to each side. At x 3 it covers rows 6 to 8, at x 15 rows 2 to 8. Its colour switches every
    // three columns.
    for (int x = 3; x < 27; ++x) {
        int top = 2 + std::abs(x - 15) / 3;
        p.fill(x, top, 1, 7 - top + 2, (x / 3) % 2 ? kBlue : kOffWhite);
    }
    // Blue scallop dots under the canopy's edge.
    for (int x = 3; x < 27; x += 3) p.px(x + 1, 9, kBlue);
    const Colour seats[] = {kYellow, kRed, kPink, kLeafLight};
    int k = 0;
    // Seats swing three pixels outward, as on the top swinger.
    for (int x : {5, 10, 20, 25}) {
        int sx = x < 15 ? x - 3 : x + 3;
        p.line(x, 9, sx, 20, kGreyDark);
        p.fill(sx - 1, 20, 3, 2, seats[k++]);
    }
}

void theatre3d(Pen& p) {
    grass(p);
    // A dark building with a white screen showing red and cyan shapes, lights along its top and a
    // dark entrance.
    p.fill(2, 6, 26, 22, 0x404858);
    p.fill(4, 8, 22, 12, kOffWhite);
    p.map(7, 11, {"kkkkk.kkkkk", "krrrkkkbbbk", "krrrk.kbbbk", "kkkkk.kkkkk"}, [](char c) {
        return c == 'r' ? kRed : c == 'b' ? kCyan : kInk;
    });
    for (int x = 3; x < 28; x += 3) p.px(x, 7, kYellow);
    p.fill(12, 22, 6, 6, kInk);
}

// Draws two legs from the hub to feet at ±0.6 r on the pen's second-to-last row, then the spokes,
// the rim and the gondolas, each layer covering the one before. Each gondola hangs from a spoke
// tip as a square whose top row is the tip's row.
void wheel(Pen& p, double cx, double cy, double r, int spokes, int gondola) {
    const double pi = 3.14159265358979;
    p.line(int(cx), int(cy), int(cx - r * 0.6), p.h - 2, kGreyDark);
    p.line(int(cx), int(cy), int(cx + r * 0.6), p.h - 2, kGreyDark);
    for (int k = 0; k < spokes; ++k) {
        // Spoke k is at angle 2πk / spokes. Rounding both ends keeps the spokes symmetric on the
        // pixel grid.
        double a = 2 * pi * k / spokes;
        p.line(int(cx), int(cy), int(std::lround(cx + r * std::cos(a))),
               int(std::lround(cy + r * std::sin(a))), kGreyLight);
    }
    p.ring(cx, cy, r, 1.2, kOffWhite);
    // Gondola colours cycle every six spokes.
    const Colour colours[] = {kRed, kYellow, kBlue, kPink, kLeafLight, kOrange};
    for (int k = 0; k < spokes; ++k) {
        double a = 2 * pi * k / spokes;
        int gx = int(std::lround(cx + r * std::cos(a))), gy = int(std::lround(cy + r * std::sin(a)));
        p.fill(gx - gondola / 2, gy, gondola, gondola, colours[k % 6]);
    }
    // The hub has radius 2 when gondolas are wider than two pixels, otherwise 1.
    p.disc(cx, cy, gondola > 2 ? 2 : 1, kRed);
}

void ferrisWheel(Pen& p) {
    grass(p);
    p.fill(5, 27, 20, 2, kGrey);
    // Eight spokes of radius 11, centred between columns 14 and 15.
    wheel(p, 14.5, 13, 11, 8, 3);
}

void pirateShip(Pen& p) {
    grass(p);
    // A-frame legs from the pivot at (15, 3), then the arms down to the hull.
    p.line(15, 3, 4, 28, kBrownDark);
    p.line(15, 3, 26, 28, kBrownDark);
    p.line(15, 3, 5, 17, kGreyDark);
    p.line(15, 3, 25, 17, kGreyDark);
    // The hull is a trapezoid made of two triangles, 26 pixels wide on row 17 narrowing to 14 on
    // row 24.
    p.tri(2, 17, 28, 17, 8, 24, kBrown);
    p.tri(28, 17, 8, 24, 22, 24, kBrown);
    p.line(3, 17, 27, 17, kTan);
    // A mast with a black flag showing two white dots.
    p.line(15, 8, 15, 17, kInk);
    p.fill(16, 8, 6, 5, kInk);
    p.px(18, 10, kOffWhite);
    p.px(19, 10, kOffWhite);
    p.disc(15, 3, 1, kGold);
}

void spaceShip(Pen& p) {
    grass(p);
    p.fill(4, 26, 22, 3, kGrey);
    // The body, nose cone, two fins and window, then the exhaust flame below.
    p.ellipse(15, 14, 5, 10, kSilver);
    p.tri(10, 7, 20, 7, 15, 0, kRed);
    p.tri(10, 16, 10, 24, 5, 24, kRed);
    p.tri(20, 16, 20, 24, 25, 24, kRed);
    p.disc(15, 12, 2, kBlue);
    p.px(14, 11, kWaterLight);
    p.tri(12, 24, 18, 24, 15, 28, kOrange);
    p.px(15, 25, kYellow);
}

void shootingRide(Pen& p) {
    grass(p);
    p.fill(2, 3, 26, 25, 0x305030);
    p.box(2, 3, 26, 25, kBrown);
    // Rings of radius 9, 7, 5, 3 and 1 are drawn largest first, so each smaller disc sits inside
    // the last. The outermost ring and the centre come out white, with red between.
    for (int r = 9; r > 0; r -= 2) p.disc(15, 13, r, (r / 2) % 2 ? kRed : kOffWhite);
    // A wooden counter across the front.
    p.fill(2, 23, 26, 5, kWood);
    p.line(2, 23, 27, 23, kBrownDark);
    p.map(5, 19, {"kkkkkk", "..k..."}, [](char) { return kInk; });  // a ray gun
}

void freeFall(Pen& p) {
    grass(p);
    // A lattice tower with a red top, and the yellow ring of seats with riders' heads along its
    // lower edge.
    p.fill(13, 1, 4, 27, kGreyLight);
    for (int y = 2; y < 27; y += 3) p.line(13, y, 16, y + 2, kGreyDark);
    p.fill(12, 0, 6, 2, kRed);
    p.fill(9, 8, 12, 4, kYellow);
    for (int x = 10; x < 20; x += 2) p.px(x, 11, kSkin);
    p.fill(6, 27, 18, 2, kGrey);
}

// Onion domes and a fringed, rippling carpet: the Arabian-nights look tells it apart from the top spin.
void flyingCarpet(Pen& p) {
    grass(p);
    for (int x : {3, 25}) {
        // Two tan posts with gold onion domes and spires.
        p.fill(x, 6, 2, 21, kTan);
        p.disc(x + 0.5, 4.5, 2, kGold);
        p.px(x, 1, kGold);
        p.px(x + 1, 2, kGold);
    }
    // Chains from the posts down to the carpet's ends.
    p.line(4, 6, 8, 14, kGreyDark);
    p.line(25, 6, 21, 14, kGreyDark);
    for (int x = 7; x <= 22; ++x) {
        // Columns 7, 8, 21 and 22 sit one row higher than the middle.
        int y = (x < 9 || x > 20) ? 13 : 14;  // the ends curl up as it flies
        p.fill(x, y - 1, 1, 5, kRed);
        p.px(x, y - 1, kGold);
        p.px(x, y + 3, kGold);
        // A yellow pattern every third column, and riders' heads on other columns away from the
        // ends.
        if (x % 3 == 0) p.px(x, y + 1, kYellow);
        if (x % 3 == 1 && x > 7 && x < 22) p.px(x, y - 2, kSkin);
    }
    // Tassels on rows 13, 15 and 17 on the left, and one row lower on the right.
    for (int y = 13; y <= 17; y += 2) {  // tassels at both ends
        p.px(6, y, kYellow);
        p.px(23, y + 1, kYellow);
    }
    p.fill(1, 27, 28, 2, kGrey);
}

// The gondola drawn tilted with the swing arcs around it: this ride throws people over, it does not float.
void topSpin(Pen& p) {
    grass(p);
    // Motion arcs first, so the structure is drawn over them.
    const double pi = 3.14159265358979;
    for (int k = 0; k < 40; ++k) {
        // Angles run from 1.1π to 1.9π, where sine is negative, so the dots trace an arc above the
        // centre at (14.5, 15).
        double a = pi * (1.1 + 0.8 * k / 39.0);
        // Skipping every fifth dot leaves a dashed arc of four-dot runs.
        if (k % 5 == 4) continue;
        p.px(int(std::lround(14.5 + 12 * std::cos(a))), int(std::lround(15 + 12 * std::sin(a))), kOffWhite);
    }
    // Two purple towers with grey pivots. The arms reach the gondola at different heights, which
    // shows its tilt.
    for (int x : {2, 25}) p.fill(x, 5, 3, 22, kPurple);
    p.disc(3.5, 5, 1.5, kGrey);
    p.disc(26.5, 5, 1.5, kGrey);
    p.thick(4, 5, 8, 19, kGreyLight);
    p.thick(25, 5, 21, 11, kGreyLight);
    for (int t = 0; t <= 14; ++t) {  // the gondola, tipped up to the right
        // Fifteen columns from x 7 to 21, where y falls from 19 to 11. Columns with t = 1, 4, 7,
        // 10 and 13 carry a rider's head above.
        int x = 7 + t, y = 19 - t * 8 / 14;
        p.fill(x, y - 2, 1, 5, kBlue);
        p.px(x, y, kYellow);
        if (t % 3 == 1) p.px(x, y - 3, kSkin);
    }
    p.fill(1, 27, 28, 2, kGrey);
}

void loopingShip(Pen& p) {
    grass(p);
    // The loop frame is a band of (10.5, 12.5] round (14.5, 13). The ship hangs below its centre.
    p.ring(14.5, 13, 12, 2, kGreyLight);
    p.line(14, 13, 14, 25, kGreyDark);
    // The hull is made of two triangles, spanning columns 7 to 22 on row 22 and 10 to 19 on row
    // 26.
    p.tri(7, 22, 22, 22, 10, 26, kBrown);
    p.tri(22, 22, 10, 26, 19, 26, kBrown);
    p.line(14, 14, 14, 21, kInk);
    p.fill(15, 14, 4, 3, kRed);
    p.disc(14.5, 13, 1, kGold);
    p.fill(2, 27, 26, 2, kGrey);
}

void lastDungeon(Pen& p) {
    // A darker, mossier grass than grass() gives, still one full-rectangle speckle from gRng.
    p.speckle(0x284828, {0x1C3C1C, 0x305030}, 12, gRng);
    p.fill(2, 6, 26, 22, kStone);
    // Mortar dots every six columns on every third row, shifted three columns on odd rows.
    for (int y = 7; y < 28; y += 3)
        for (int x = 2 + (y % 2) * 3; x < 28; x += 6) p.px(x, y, 0x3A3A42);
    // Battlements: two-pixel merlons every four columns.
    for (int x = 2; x < 28; x += 4) p.fill(x, 3, 2, 3, kStone);
    // An arched doorway: the fill squares off the ellipse's lower half. Two red eyes glow inside.
    p.ellipse(14.5, 20, 5, 7, kInk);
    p.fill(10, 20, 10, 8, kInk);
    p.px(12, 18, kRed);
    p.px(17, 18, kRed);
    // Torches on either side of the door.
    for (int x : {5, 24}) {
        p.fill(x, 14, 1, 4, kBrown);
        p.px(x, 13, kOrange);
        p.px(x, 12, kYellow);
    }
}

// This sprite's pen is 60 wide, so it spans two squares: a climbing frame, a slide and swings from
// left to right.
void athleticPlayground(Pen& p) {
    grass(p);
    p.fill(3, 5, 2, 22, kWood);
    p.fill(17, 5, 2, 22, kWood);
    p.fill(3, 5, 16, 2, kWood);
    for (int k = 0; k < 6; ++k) {
        // Crossed rope lines between the frame's posts.
        p.line(5 + k * 2, 8, 5 + k * 2 + 6, 26, kTan);
        p.line(17 - k * 2, 8, 11 - k * 2, 26, kTan);
    }
    p.fill(24, 8, 8, 3, kWood);
    p.fill(24, 11, 2, 16, kBrown);
    p.fill(30, 11, 2, 16, kBrown);
    // The slide runs from the platform's right edge at x 32 down to x 45 at the bottom.
    p.tri(32, 8, 32, 11, 45, 26, kBlue);
    p.line(24, 14, 31, 14, kBrown);
    p.line(24, 20, 31, 20, kBrown);
    // A swing bar with chains and two ring seats.
    p.fill(48, 6, 10, 2, kBrownDark);
    p.line(50, 8, 50, 18, kGreyDark);
    p.line(55, 8, 55, 18, kGreyDark);
    p.ring(50, 20, 2, 1.2, kInk);
    p.ring(55, 20, 2, 1.2, kInk);
    p.ellipse(48, 26, 8, 2.5, kTan);
}

void swanBoats(Pen& p) {
    grass(p);
    // A lake nearly filling the 60 x 30 rectangle, with a wooden landing at its left edge.
    p.ellipse(31.5, 14.5, 29, 13.5, kWater);
    p.line(18, 6, 26, 6, kWaterLight);
    p.line(36, 23, 46, 23, kWaterLight);
    p.fill(0, 11, 7, 7, kWood);
    // A swan five pixels wide and six tall facing right, with an ink eye and an orange beak.
    auto swan = [&](int x, int y) {
        p.map(x, y, {".....kn", "....ww.", "....w..", "w...w..", "wwwwww.", ".wwww.."}, [](char c) {
            return c == 'k' ? kInk : c == 'n' ? kOrange : kOffWhite;
        });
    };
    swan(12, 13);
    swan(28, 7);
    swan(44, 15);
    swan(24, 19);
}

void putterGolf(Pen& p) {
    grass(p);
    // Each green has a wooden border one pixel wide.
    auto green = [&](int x, int y, int w, int h) {
        p.fill(x, y, w, h, kWood);
        p.fill(x + 1, y + 1, w - 2, h - 2, 0x58C858);
    };
    green(2, 3, 24, 10);
    green(14, 16, 26, 11);
    green(32, 3, 26, 12);
    // This patch extends the right-hand green four rows downward.
    p.fill(44, 15, 6, 4, 0x58C858);
    // The hole is a dark pixel five rows under the top of a white pole, which carries a
    // three-pixel flag.
    auto hole = [&](int x, int y, Colour flag) {
        p.px(x, y + 5, kInk);
        p.line(x, y, x, y + 4, kOffWhite);
        p.fill(x + 1, y, 3, 2, flag);
    };
    hole(21, 4, kRed);
    hole(35, 18, kYellow);
    hole(52, 5, kBlue);
    // Two balls.
    p.px(6, 8, kOffWhite);
    p.px(20, 22, kOffWhite);
}

void skyCircle(Pen& p) {
    grass(p);
    // A base, a lattice tower and a red light. The tilted ring is a blue ellipse with a lighter
    // inside.
    p.fill(20, 27, 20, 2, kGrey);
    p.fill(28, 2, 4, 25, kGreyLight);
    for (int y = 3; y < 27; y += 3) p.line(28, y, 31, y + 2, kGreyDark);
    p.disc(29.5, 2, 2, kRed);
    p.ellipse(29.5, 12, 18, 4, kBlue);
    p.ellipse(29.5, 11, 15, 2.5, kWaterLight);
    p.fill(28, 9, 4, 3, kGreyLight);
    const Colour seats[] = {kYellow, kPink, kRed, kLeafLight, kOrange};
    // Five seats hang below the ring's front edge, seven columns apart from x 14.
    for (int k = 0; k < 5; ++k) p.fill(14 + k * 7, 14, 3, 2, seats[k]);
}

void bobsleigh(Pen& p) {
    grass(p);
    // The snow channel follows y = 13 + 8 sin(x / 7). Each column gets seven rows of snow with
    // blue edges one row above and below.
    for (int x = 0; x < 60; ++x) {
        int y = int(std::lround(13 + 8 * std::sin(x / 7.0)));
        p.line(x, y - 3, x, y + 3, kSnow);
        p.px(x, y - 4, kBlue);
        p.px(x, y + 4, kBlue);
    }
    // The red sled, with an ink mark and grey runners.
    p.map(20, 7, {".rrrr.", "rrkrrr", ".yyyy."}, [](char c) {
        return c == 'k' ? kInk : c == 'y' ? kGreyDark : kRed;
    });
    // Pines come last, so they are drawn over the snow.
    pine(p, 6, 1);
    pine(p, 45, 20);
    pine(p, 54, 1);
    pine(p, 30, 20);
}

void showSpace(Pen& p) {
    grass(p);
    // The stage: a dark back wall, a wooden floor from row 14, red curtains at both sides under a
    // dark pelmet, two light beams and a performer.
    p.fill(6, 2, 48, 18, kPurpleDark);
    p.fill(6, 14, 48, 6, kBrown);
    p.line(6, 14, 53, 14, kTan);
    p.fill(6, 2, 8, 13, kRed);
    p.fill(46, 2, 8, 13, kRed);
    p.fill(6, 2, 48, 2, kRedDark);
    p.tri(22, 2, 17, 13, 27, 13, 0x706090);
    p.tri(38, 2, 33, 13, 43, 13, 0x706090);
    p.map(27, 6, {"..s..", ".sss.", "..b..", ".bbb.", ".b.b."},
          [](char c) { return c == 's' ? kSkin : kYellow; });
    // Three rows of seats in front; the front row is lighter.
    for (int y = 22; y < 29; y += 3)
        for (int x = 8; x < 52; x += 3) p.fill(x, y, 2, 2, y == 22 ? kGrey : kGreyDark);
}

void goKart(Pen& p) {
    grass(p);
    // An outer white kerb, the grey track, an inner white kerb, then grass in the middle. Each
    // ellipse is one pixel smaller than the last, so each kerb is one pixel wide.
    p.ellipse(29.5, 14.5, 28, 13.5, kOffWhite);
    p.ellipse(29.5, 14.5, 27, 12.5, kGreyDark);
    p.ellipse(29.5, 14.5, 18, 5, kOffWhite);
    p.ellipse(29.5, 14.5, 17, 4, kGrass);
    // The start line covers x 29 and 30 across the lower straight; each row swaps its white and
    // black pixel.
    for (int y = 20; y < 28; ++y) {  // the chequered start line
        p.px(29 + (y % 2), y, kOffWhite);
        p.px(30 - (y % 2), y, kInk);
    }
    const Colour karts[] = {kRed, kYellow, kBlue};
    // Three karts; the blue one is turned upright on the right-hand bend.
    p.fill(10, 21, 4, 2, karts[0]);
    p.fill(44, 4, 4, 2, karts[1]);
    p.fill(50, 17, 2, 4, karts[2]);
}

void jetCoaster(Pen& p) {
    grass(p);
    // The hills keep full height up to x 30 and are damped to 0.6 after it, where the train runs.
    // With from = 36 the four cars sit at x 37, 41, 45 and 49.
    auto pts = track(
        p, [](double x) { return 16 - 11 * std::sin(x / 9.5) * (x < 30 ? 1 : 0.6); }, 1, 58, kRed, 28);
    train(p, pts, 36, 4, kBlue);
}

void spaceCoaster(Pen& p) {
    // A night sky with stars placed by gRng before the track, and a planet with a ring line.
    p.fill(0, 0, 60, 30, kNight);
    // Each star takes two numbers from gRng. Every third star, starting with the first, is yellow.
    for (int k = 0; k < 24; ++k) p.px(gRng.below(60), gRng.below(30), k % 3 ? kOffWhite : kYellow);
    p.disc(48, 7, 4, kOrange);
    p.line(42, 8, 54, 6, kTan);
    // A cosine track between rows 6 and 24. With from = 8 the cars sit at x 9, 13 and 17.
    auto pts = track(
        p, [](double x) { return 15 + 9 * std::cos(x / 6.0); }, 1, 58, kCyan, 29);
    train(p, pts, 8, 3, kPurple);
}

void waterCoaster(Pen& p) {
    grass(p);
    // The pool lies at the lower right, below the drop.
    p.fill(36, 21, 24, 9, kWater);
    p.line(48, 25, 57, 25, kWaterLight);
    p.line(39, 28, 45, 28, kWaterLight);
    // Up the lift, along the top, then one steep drop straight into the pool.
    auto pts = track(
        p,
        [](double x) {
            // The lift climbs from row 25 at x 2 to 7.5 at x 9. The track is flat at row 5 from x
            // 10 to 23, then falls as a parabola that is first capped at row 22 at x 40.
            return x < 10 ? 25 - (x - 2) * 2.5 : x < 24 ? 5 : std::min(22.0, 5 + (x - 24) * (x - 24) * 0.075);
        },
        2, 40, kWood, 28);
    // The track starts at x 2, so column x is pts[x - 2]. The boats ride at (30, 8) and (34, 13),
    // since lround takes 12.5 up to 13.
    for (int x : {30, 34}) {  // two boats on the way down
        auto [bx, by] = pts[std::size_t(x - 2)];
        p.fill(bx - 2, by - 3, 5, 2, kOrange);
        p.px(bx - 3, by - 4, kOrange);
        p.px(bx - 1, by - 4, kSkin);
        p.px(bx + 1, by - 4, kSkin);
    }
    // The splash the whole ride is about.
    p.map(37, 13,
          {"....w......w..", ".w...w..w...w.", "...w.ww..w....", "w..wwwww.w..w.", ".wwwwwwwwwww..",
           "..wwwwwwwwww..", "wwwwwwwwwwwwww", ".wwllwwwwllww.", "...........ll."},
          [](char c) { return c == 'l' ? kWaterLight : kOffWhite; });
}

void loopCoaster(Pen& p) {
    grass(p);
    // A flat track on row 24 with a loop over it.
    track(
        p, [](double) { return 24; }, 1, 58, kYellow, 28);
    // The loop's band of (8.5, 10.5] round (30, 13) reaches down to row 23, just above the rail.
    p.ring(30, 13, 10, 2, kYellow);
    // Two extra supports under the loop.
    for (int x : {24, 36}) p.line(x, 20, x, 28, kGreyLight);
    // A three-car train to the left of the loop.
    p.fill(6, 20, 4, 3, kRed);
    p.fill(11, 20, 4, 3, kRed);
    p.fill(16, 20, 4, 3, kYellow);
}

void jungleBoat(Pen& p) {
    // The jungle: 20 trees at random places from gRng (two numbers each), then a winding river
    // over them, then the boat.
    p.fill(0, 0, 60, 30, kLeafDark);
    for (int k = 0; k < 20; ++k) roundTree(p, gRng.below(60), gRng.below(30), 3);
    for (int x = 0; x < 60; ++x) {
        // The river's centre follows y = 15 + 5 sin(x / 8), and it is nine rows deep.
        int y = int(std::lround(15 + 5 * std::sin(x / 8.0)));
        p.line(x, y - 4, x, y + 4, 0x3880B0);
    }
    p.line(8, 12, 14, 12, kWaterLight);
    // The boat, with a striped canopy on two posts.
    p.fill(26, 15, 12, 4, kWood);
    for (int x = 26; x < 38; ++x) p.px(x, 11, (x / 2) % 2 ? kOffWhite : kLeafLight);
    p.line(26, 11, 26, 15, kBrownDark);
    p.line(37, 11, 37, 15, kBrownDark);
}

void spiralLoopCoaster(Pen& p) {
    grass(p);
    // A flat track with three overlapping loops.
    track(
        p, [](double) { return 24; }, 1, 58, kPink, 28);
    // The loops sit at x 16, 29 and 42, alternately pink and purple.
    for (int k = 0; k < 3; ++k) p.ring(16 + k * 13, 14, 8, 2, k % 2 ? kPurple : kPink);
    p.fill(4, 20, 4, 3, kCyan);
    p.fill(9, 20, 4, 3, kCyan);
}

void submarineCoaster(Pen& p) {
    // Sea, with a strip of sky and a wavy surface on rows 5 and 6.
    p.fill(0, 0, 60, 30, 0x2868B0);
    p.fill(0, 0, 60, 5, kSky);
    for (int x = 0; x < 60; ++x) p.px(x, 5 + (x / 3) % 2, kWaterLight);
    // The track is drawn only for its picture; its points go unused.
    auto pts = track(
        p, [](double x) { return 8 + 14 * std::sin(x / 19.0); }, 1, 58, kGreyLight, 29);
    (void)pts;
    // A yellow submarine with a tower, portholes and rising bubbles.
    p.ellipse(22, 18, 8, 3.5, kYellow);
    p.fill(20, 12, 4, 3, kYellow);
    for (int x : {17, 22, 27}) p.disc(x, 18, 1, kWaterLight);
    for (int y : {9, 6}) p.px(24, y, kOffWhite);
    p.ring(45, 24, 2, 1, kWaterLight);
}

void dragonCoaster(Pen& p) {
    grass(p);
    // A sine track with 58 points, from x 1 to 58.
    auto pts = track(
        p, [](double x) { return 17 + 6 * std::sin(x / 5.0); }, 1, 58, kGreyDark, 28);
    // The train is the dragon: scaly cars along the track, the head at the front.
    for (std::size_t k = 0; k + 12 < pts.size(); k += 3) {
        // Dragon segments every third point, stopping twelve points from the end. Each is 3 x 4
        // green with a yellow belly pixel and a red spine.
        auto [x, y] = pts[k];
        p.fill(x - 1, y - 4, 3, 4, kLeaf);
        p.px(x, y - 1, kYellow);
        p.px(x, y - 5, kRed);
    }
    // The head sits on the point twelve from the end, at x 47. It is drawn after the body so it
    // covers the last segments.
    auto [hx, hy] = pts[pts.size() - 12];
    p.map(
        hx - 1, hy - 9,
        {"y..y....", ".yy.....", "gggggg..", "ggwkgggg", "gggggggg", "ggggg...", "gggggrr.", "gggggggg"},
        [](char c) {
            return c == 'y' ? kYellow : c == 'r' ? kRed : c == 'w' ? kOffWhite : c == 'k' ? kInk : kLeafLight;
        });
}

void castleTour(Pen& p) {
    grass(p);
    // A moat along the bottom, a stone wall with mortar lines, the keep, a bridge and trees.
    p.fill(0, 46, 60, 14, kWater);
    p.line(4, 52, 12, 52, kWaterLight);
    p.fill(6, 44, 48, 12, kStone);
    for (int y = 46; y < 56; y += 3)
        for (int x = 8 + (y % 2) * 3; x < 52; x += 6) p.fill(x, y, 4, 1, 0x3A3A42);
    // Scale 3 makes the keep's base 36 pixels wide on row 50.
    castleKeep(p, 30, 50, 3);
    p.fill(26, 50, 8, 10, kTan);  // the bridge the tour crosses
    p.fill(27, 44, 6, 6, kBrown);
    p.fill(2, 56, 4, 3, kRed);
    p.fill(7, 56, 4, 3, kYellow);
    p.px(3, 55, kSkin);
    p.px(8, 55, kSkin);
    roundTree(p, 6, 12, 5);
    roundTree(p, 53, 16, 5);
    roundTree(p, 8, 32, 4);
}

void giantFerrisWheel(Pen& p) {
    grass(p);
    // A pink base building with a dark door.
    p.fill(16, 52, 28, 7, kPink);
    p.fill(26, 54, 8, 5, kInk);
    // The wheel has 16 spokes of radius 24.
    wheel(p, 29.5, 27, 24, 16, 3);
}

void superWoodenCoaster(Pen& p) {
    grass(p);
    // A V with its peak at row 6 above x 20. It falls 1.6 rows per column to the left, reaching
    // row 38 at x 0, and 1.2 to the right, reaching about row 53 at x 59.
    auto f = [](double x) { return x < 20 ? 6 + (20 - x) * 1.6 : 6 + (x - 20) * 1.2; };
    // Vertical timbers every five columns, from just below the rail down to the ground at row 58.
    for (int x = 2; x < 60; x += 5) p.line(x, int(f(x)) + 2, x, 58, kWood);
    // Horizontal braces every six rows, from 56 up to 14.
    for (int y = 56; y > 8; y -= 6) {
        int xa = 2, xb = 57;
        // xa and xb are the first columns, from each side, where the track lies more than two rows
        // above the brace. The brace therefore spans only the part of the structure under the
        // track; it defaults to 2..57 if none is found.
        for (int x = 2; x < 60; ++x)
            if (f(x) < y - 2) {
                xa = x;
                break;
            }
        for (int x = 57; x >= 2; --x)
            if (f(x) < y - 2) {
                xb = x;
                break;
            }
        p.line(xa, y, xb, y, kWood);
        // Diagonals climb six rows over five columns where the bay's right end is still below the
        // track, and lie flat where it is not.
        for (int x = xa; x + 5 <= xb; x += 5) p.line(x, y, x + 5, y - 6 > f(x + 5) ? y - 6 : y, kBrown);
    }
    // The rail goes over the timber. With from = 24 the cars sit at x 24, 28, 32 and 36.
    auto pts = track(p, f, 0, 59, kBrownDark, 58);
    train(p, pts, 24, 4, kRed);
}

void lastLegendShow(Pen& p) {
    grass(p);
    // An arena ellipse, with a crowd of coloured dots in the stands.
    p.ellipse(29.5, 29.5, 29, 28, kGreyDark);
    const Colour crowd[] = {kRed, kYellow, kOffWhite, kCyan, kPink};
    // Always takes 160 points, so 320 numbers from gRng. A point is kept only when its normalised
    // radius squared lies between 0.45 and 0.95. Its colour follows k, not the count of points
    // kept.
    for (int k = 0; k < 160; ++k) {
        int x = gRng.below(60), y = gRng.below(60);
        double u = (x - 29.5) / 29, v = (y - 29.5) / 28;
        if (u * u + v * v < 0.95 && u * u + v * v > 0.45) p.px(x, y, crowd[k % 5]);
    }
    // The sand floor, a purple stage backdrop with a green figure, a blue-and-silver figure below,
    // and two beams from the top corners.
    p.ellipse(29.5, 31, 16, 14, kTan);
    p.fill(16, 16, 28, 10, kPurpleDark);
    p.map(20, 17, {"..gg..........", ".gggg.....y...", "ggrgggg..yyy..", ".gggggggggggg.", "...g.g...g.g.."},
          [](char c) { return c == 'r'   ? kRed
                              : c == 'y' ? kYellow
                                         : kLeaf; });
    p.map(27, 32, {"..s..", ".sss.", "..b..", "ybbby", ".b.b."}, [](char c) {
        return c == 's' ? kSkin : c == 'y' ? kSilver : kBlue;
    });
    // The beams are drawn last, over everything else.
    p.tri(2, 2, 12, 2, 22, 40, 0xE8E0A0);
    p.tri(57, 2, 47, 2, 37, 40, 0xE8E0A0);
}

void grandTheatre(Pen& p) {
    grass(p);
    // Steps, a pillared front, a pediment, a gold dome, a door and two banners.
    p.fill(4, 54, 52, 5, kGreyLight);
    p.fill(6, 51, 48, 3, kGrey);
    p.fill(6, 24, 48, 27, kOffWhite);
    p.tri(4, 24, 55, 24, 29, 12, kTan);
    p.line(4, 24, 55, 24, kGold);
    p.ellipse(29.5, 11, 9, 8, kGold);
    p.fill(20, 11, 20, 2, kGold);
    p.px(29, 2, kRed);
    // Columns every six pixels from x 8.
    for (int x = 8; x < 52; x += 6) {
        p.fill(x, 26, 3, 25, kGreyLight);
        p.px(x + 1, 26, kGrey);
    }
    p.fill(26, 38, 8, 13, kRedDark);
    p.fill(14, 28, 2, 10, kRed);
    p.fill(44, 28, 2, 10, kRed);
}

void paoCastle(Pen& p) {
    // Grass with only two dot colours, unlike grass().
    p.speckle(kGrass, {kGrassDark, kGrassLight}, 12, gRng);
    // A tower: a pink wall, a blue conical roof w + 2 tall, a flagpole with a yellow flag, and a
    // dark window three rows below the roof's base.
    auto tower = [&](int x, int y, int w, int h) {
        p.fill(x, y, w, h, kPinkLight);
        p.tri(x - 1, y, x + w, y, x + w / 2, y - w - 2, kBlue);
        p.line(x + w / 2, y - w - 2, x + w / 2, y - w - 6, kInk);
        p.fill(x + w / 2 + 1, y - w - 6, 4, 2, kYellow);
        p.fill(x + w / 2 - 1, y + 3, 2, 3, kPurpleDark);
    };
    // The main building, crenellations along its top, three towers, a dark arched door and a
    // crest.
    p.fill(8, 30, 44, 28, kPink);
    for (int x = 8; x < 52; x += 4) p.fill(x, 28, 2, 2, kPink);
    tower(4, 26, 8, 32);
    tower(48, 26, 8, 32);
    tower(24, 20, 12, 20);
    p.ellipse(30, 50, 6, 7, kPurpleDark);
    p.fill(24, 50, 13, 8, kPurpleDark);
    p.disc(30, 32, 4, kYellow);
    p.map(27, 29, {"..y..", "yyyyy", ".yyy.", ".y.y."}, [](char) { return kOrange; });
    p.fill(26, 58, 9, 2, kTan);
}

void fireworks(Pen& p) {
    // A night sky with 30 dim stars in the upper 44 rows, above the ground strip that starts at
    // row 50.
    p.fill(0, 0, 60, 60, kNight);
    for (int k = 0; k < 30; ++k) p.px(gRng.below(60), gRng.below(44), 0x8088A8);
    const double pi = 3.14159265358979;
    struct Burst {
        int x, y, r;
        Colour c, d;
    };
    const Burst bursts[] = {{16, 14, 11, kRed, kYellow},
                            {42, 12, 10, kCyan, kOffWhite},
                            {30, 32, 9, kPink, kYellow},
                            {50, 34, 6, kLeafLight, kOffWhite}};
    // Each burst has 12 rays at 30-degree steps from radius 3 out to r. The second colour marks
    // each ray's tip and the centre.
    for (const Burst& b : bursts) {
        for (int k = 0; k < 12; ++k) {
            double a = 2 * pi * k / 12;
            int ex = int(std::lround(b.x + b.r * std::cos(a))),
                ey = int(std::lround(b.y + b.r * std::sin(a)));
            p.line(int(std::lround(b.x + 3 * std::cos(a))), int(std::lround(b.y + 3 * std::sin(a))), ex, ey,
                   b.c);
            p.px(ex, ey, b.d);
        }
        p.px(b.x, b.y, b.d);
    }
    // A ground strip with three launchers.
    p.fill(0, 50, 60, 10, kGrassDark);
    for (int x : {10, 28, 46}) {
        p.fill(x, 46, 4, 6, kGreyDark);
        p.px(x + 1, 45, kOrange);
    }
}

// col and row place the sprite's top left corner; cols and rows give how many 30-pixel squares it
// covers.
struct FacilitySprite {
    int col, row, cols, rows;
    void (*draw)(Pen&);
    const char* label;  // kind number and an English name, for the contact sheet
};

// The array's order is the drawing order, which fixes what each speckle draws from gRng.
// Rectangles must not overlap each other or the marks' cells, or later drawing would overwrite
// earlier drawing. One sprite can carry several kinds in its label, as the shops do.
const FacilitySprite kFacilities[] = {
    {3, 0, 1, 1, road, "1 ROAD"},
    {4, 0, 1, 1, tree, "2 TREE"},
    {5, 0, 1, 1, pond, "3 POND"},
    {0, 1, 1, 1, flowers, "4 FLOWER BED"},
    {1, 1, 1, 1, toilet, "5 TOILET"},
    {2, 1, 1, 1, restaurant, "6 HAMBURGER SHOP, ALSO 10 WESTERN SET MEALS AND 12 SUSHI"},
    {3, 1, 1, 1, souvenirShop, "7 CHARACTER GOODS, ALSO 11 SWEETS AND 13 LOCAL SPECIALITIES"},
    {4, 1, 1, 1, castle, "8 CASTLE"},
    {4, 9, 2, 2, castleTour, "9 CASTLE TOUR"},
    {5, 1, 1, 1, fortuneTeller, "14 FORTUNE-TELLER'S HOUSE"},
    {0, 2, 1, 1, hauntedHouse, "15 HAUNTED HOUSE"},
    {1, 2, 1, 1, maze, "16 MAZE"},
    {2, 2, 1, 1, gameCorner, "17 GAME CORNER"},
    {3, 2, 1, 1, ninjaHouse, "18 NINJA HOUSE"},
    {4, 2, 1, 1, topSwinger, "19 TOP SWINGER"},
    {5, 2, 1, 1, fishingPond, "20 FISHING POND"},
    {4, 5, 2, 1, athleticPlayground, "21 ATHLETIC COURSE"},
    {0, 6, 2, 1, swanBoats, "22 SWAN BOATS"},
    {2, 6, 2, 1, putterGolf, "23 PUTTER GOLF"},
    {0, 3, 1, 1, reverseBungee, "24 REVERSE BUNGEE"},
    {1, 3, 1, 1, merryGoRound, "25 MERRY-GO-ROUND"},
    {2, 3, 1, 1, coffeeCups, "26 COFFEE CUPS"},
    {3, 3, 1, 1, madMouse, "27 MAD MOUSE"},
    {4, 3, 1, 1, guidedTour, "28 GUIDED TOUR"},
    {5, 3, 1, 1, waveSwing, "29 WAVE SWINGER"},
    {0, 4, 1, 1, theatre3d, "30 3D THEATRE"},
    {4, 6, 2, 1, skyCircle, "31 SKY CIRCLE"},
    {0, 7, 2, 1, bobsleigh, "32 BOBSLEIGH"},
    {2, 7, 2, 1, showSpace, "33 SHOW SPACE"},
    {1, 4, 1, 1, ferrisWheel, "34 FERRIS WHEEL"},
    {2, 4, 1, 1, pirateShip, "35 VIKING"},
    {3, 4, 1, 1, spaceShip, "36 SPACESHIP"},
    {4, 4, 1, 1, shootingRide, "37 SHOOTING RIDE"},
    {5, 4, 1, 1, freeFall, "38 FREE FALL"},
    {0, 5, 1, 1, flyingCarpet, "39 FLYING CARPET"},
    {1, 5, 1, 1, topSpin, "40 TOP SPIN"},
    {2, 5, 1, 1, loopingShip, "41 LOOPING SHIP"},
    {3, 5, 1, 1, lastDungeon, "42 LAST DUNGEON"},
    {4, 7, 2, 1, goKart, "43 GO-KARTS"},
    {0, 8, 2, 1, jetCoaster, "44 JET COASTER"},
    {2, 8, 2, 1, spaceCoaster, "45 SPACE COASTER"},
    {4, 8, 2, 1, waterCoaster, "46 WATER COASTER"},
    {0, 9, 2, 1, loopCoaster, "47 LOOP COASTER"},
    {2, 9, 2, 1, jungleBoat, "48 JUNGLE GURU-GURU"},
    {0, 10, 2, 1, spiralLoopCoaster, "49 SPIRAL LOOP"},
    {2, 10, 2, 1, submarineCoaster, "50 SUBMARINE COASTER"},
    {0, 15, 2, 1, dragonCoaster, "51 DRAGON COASTER"},
    {4, 13, 2, 2, grandTheatre, "52 GRAND THEATRE"},
    {0, 11, 2, 2, giantFerrisWheel, "53 GIANT FERRIS WHEEL"},
    {2, 11, 2, 2, superWoodenCoaster, "54 SUPER COASTER"},
    {4, 11, 2, 2, lastLegendShow, "55 LAST LEGEND"},
    {0, 13, 2, 2, paoCastle, "56 PAO'S CASTLE"},
    {2, 13, 2, 2, fireworks, "57 BIG SPECTACLE"},
};

Image drawSheet() {
    // 6 columns by 16 rows of 30-pixel squares, black wherever nothing is drawn.
    Image img(180, 480, kBlack);
    // The textures, the gate's button and the speckled facilities take numbers from gRng in
    // exactly this order. The spanner and face use none.
    drawTextures(img);
    drawFigures(img);
    drawGate(img);
    for (const FacilitySprite& f : kFacilities) {
        // One pen per sprite, clipped to its own rectangle.
        Pen p{img, f.col * 30, f.row * 30, f.cols * 30, f.rows * 30};
        f.draw(p);
    }
    drawSpanner(img);
    drawFace(img);
    return img;
}

// The window icon: the gate cell inside a one-pixel dark border.
Image drawIcon(const Image& sheet) {
    // Dark green fills the one-pixel border.
    Image icon(32, 32, 0x004000);
    // Copies the whole 30 x 30 square at column 2, row 0 into the middle: the gate in its top 15
    // rows and the button texture below.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) icon.at(x + 1, y + 1) = sheet.at(60 + x, y);
    return icon;
}

// ---- Contact sheet ------------------------------------------------------------------------------------
// A reviewer's page: every picture of the sheet enlarged three times beside its real size on the map's
// green, with a caption. The captions use a small built-in font so the tool needs nothing but libpng.

struct LetterForm {
    // The character this form draws; text() finds it by linear search.
    char ch;
    std::uint8_t rows[7];  // five columns each, the leftmost in bit 4
};

// Upper-case letters, digits and a few signs. text() leaves a blank for anything else, space
// included.
constexpr LetterForm kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}}, {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
};
// A 5 x 7 letter occupies a 6 x 9 cell. wrap() uses kLetterW to count characters per line.
constexpr int kLetterW = 6, kLineH = 9;  // a column and a row of space between letters and lines

// Writes straight into the image, with no pen to clip it. Every character, found or not, moves x
// on by kLetterW.
void text(Image& img, int x, int y, const std::string& s, Colour c) {
    for (char ch : s) {
        // Lower-case ASCII letters use the upper-case forms.
        char up = (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch;
        for (const LetterForm& f : kFont) {
            if (f.ch != up) continue;
            for (int j = 0; j < 7; ++j)
                for (int i = 0; i < 5; ++i)
                    if (f.rows[j] >> (4 - i) & 1) img.at(x + i, y + j) = c;
            break;
        }
        x += kLetterW;
    }
}

// Breaks a caption into lines of at most `width` pixels at its spaces.
std::vector<std::string> wrap(const std::string& s, int width) {
    // The number of characters per line. A width of 134 allows 22.
    std::size_t perLine = std::size_t(std::max(1, width / kLetterW));
    std::vector<std::string> lines;
    std::string line, word;
    // Adds the finished word to the current line, first starting a new line if the word would not
    // fit. A word longer than a line stays whole on a line of its own.
    auto flushWord = [&] {
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > perLine) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char ch : s) {
        // Only spaces break words, and runs of spaces make no empty words.
        if (ch == ' ')
            flushWord();
        else
            word += ch;
    }
    flushWord();
    // An empty caption gives no lines.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Copies a w x h block starting at (x, y) of the source.
Image crop(const Image& src, int x, int y, int w, int h) {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.at(i, j) = src.at(x + i, y + j);
    return out;
}

// What the game shows of a masked shape over a background: OR the white-on-black part, then AND the
// coloured-on-white part.
Image masked(const Image& sheet, int andX, int andY, int orX, int orY, int w, int h, Colour background) {
    // Outside the shape, the OR part is black and the AND part white, so the background shows
    // through. Inside, OR is white, which sets every bit, and the AND part's colour comes through.
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.at(i, j) = (background | sheet.at(orX + i, orY + j)) & sheet.at(andX + i, andY + j);
    return out;
}

struct ContactEntry {
    Image pic;
    std::string caption;
};

// The same value as kGrass.
constexpr Colour kMapGreen = 0x008000;  // the map's background colour
constexpr Colour kPage = 0x182018, kCaption = 0xF0F0E8, kHeading = 0xF8D848, kRule = 0x405040;
// Pictures are enlarged three times. kGap is both the margin round the page and the space between
// entries.
constexpr int kZoom = 3, kGap = 14, kPageW = 904;

int entryWidth(const ContactEntry& e) {
    // The enlarged picture, 6 pixels of space, then the real-size picture with a 4-pixel green
    // frame on each side. A 30-wide picture takes 90 + 6 + 30 + 8 = 134.
    return e.pic.w * kZoom + 6 + e.pic.w + 8;
}
int entryHeight(const ContactEntry& e) {
    // The enlarged height, 4 pixels, then one kLineH per wrapped caption line. The framed
    // real-size copy is h + 8 tall, so it fits beside the enlarged one whenever h is at least 4.
    return e.pic.h * kZoom + 4 + int(wrap(e.caption, entryWidth(e)).size()) * kLineH;
}

// Lays the entries out left to right in rows under a heading; returns the y below the last row.
int placeSection(Image* page, int y, const std::string& heading, const std::vector<ContactEntry>& entries) {
    // With page null the function only measures, following the same steps, so the measured height
    // matches the drawn one.
    if (page) text(*page, kGap, y, heading, kHeading);
    // The heading's line plus six pixels.
    y += kLineH + 6;
    int x = kGap, rowH = 0;
    for (const ContactEntry& e : entries) {
        int w = entryWidth(e), h = entryHeight(e);
        // An entry that would cross the right margin starts a new row, which sits below the
        // tallest entry of the row before.
        if (x + w > kPageW - kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        if (page) {
            Image& img = *page;
            // Each page pixel takes the picture pixel at its position divided by kZoom.
            for (int j = 0; j < e.pic.h * kZoom; ++j)
                for (int i = 0; i < e.pic.w * kZoom; ++i)
                    img.at(x + i, y + j) = e.pic.at(i / kZoom, j / kZoom);
            // The real size, framed by the map's green as the player sees it.
            int tx = x + e.pic.w * kZoom + 6;
            // Loops four pixels past each side of the picture; pixels outside it become map green.
            for (int j = -4; j < e.pic.h + 4; ++j)
                for (int i = -4; i < e.pic.w + 4; ++i) {
                    bool inside = i >= 0 && j >= 0 && i < e.pic.w && j < e.pic.h;
                    img.at(tx + i + 4, y + j + 4) = inside ? e.pic.at(i, j) : kMapGreen;
                }
            // Captions wrap to the entry's full width, the same width entryHeight used, so the
            // line count agrees.
            int ly = y + e.pic.h * kZoom + 4;
            for (const std::string& line : wrap(e.caption, w)) {
                text(img, x, ly, line, kCaption);
                ly += kLineH;
            }
        }
        x += w + kGap;
        rowH = std::max(rowH, h);
    }
    // The row's height and a gap close the section, and the rule is drawn halfway into that gap.
    y += rowH + kGap;
    if (page)
        for (int i = kGap; i < kPageW - kGap; ++i) page->at(i, y - kGap / 2) = kRule;
    return y;
}

Image drawContactSheet(const Image& sheet, const Image& icon) {
    // A sprite two rows tall goes to the four-square section. One two columns wide and one row
    // tall goes to the two-square section; the rest go to one square.
    std::vector<ContactEntry> small, wide, large, marks;
    for (const FacilitySprite& f : kFacilities) {
        // Each facility's rectangle is cut out of the finished sheet and captioned with its label.
        ContactEntry e{crop(sheet, f.col * 30, f.row * 30, f.cols * 30, f.rows * 30), f.label};
        (f.rows == 2 ? large : f.cols == 2 ? wide : small).push_back(std::move(e));
    }
    // The figures' AND and OR halves come first, then the two combined as the game shows them.
    marks.push_back({crop(sheet, 30, 0, 30, 15), "WALKING FIGURES, AND PART"});
    marks.push_back({crop(sheet, 30, 15, 30, 15), "WALKING FIGURES, OR PART"});
    marks.push_back({masked(sheet, 30, 0, 30, 15, 30, 15, kMapGreen), "WALKING FIGURES AS SHOWN ON THE MAP"});
    marks.push_back({crop(sheet, 60, 450, 30, 30), "SPANNER, AND PART"});
    marks.push_back({crop(sheet, 90, 450, 30, 30), "SPANNER, OR PART"});
    marks.push_back({masked(sheet, 60, 450, 90, 450, 30, 30, kMapGreen), "SPANNER AS SHOWN ON THE MAP"});
    marks.push_back({crop(sheet, 120, 450, 30, 30), "FACE, CALM"});
    const char* moods[] = {"LAUGHING", "DELIGHTED", "DISAPPOINTED", "IN TEARS"};
    for (int v = 0; v < 4; ++v)
        marks.push_back({crop(sheet, 150 + 15 * (v % 2), 450 + 15 * (v / 2), 15, 15),
                         std::string("FACE PART: ") + moods[v]});
    // v % 2 and v / 2 find the part's cell, as drawFace placed it.
    for (int v = 0; v < 4; ++v) {
        // The game pastes the part's eyes and mouth over the face's own.
        Image face = crop(sheet, 120, 450, 30, 30);
        int px = 150 + 15 * (v % 2), py = 450 + 15 * (v / 2);
        // Eyes: the part's rows 0 to 6 go to the face at (8, 9), 14 x 7.
        for (int j = 0; j < 7; ++j)
            for (int i = 0; i < 14; ++i) face.at(8 + i, 9 + j) = sheet.at(px + i, py + j);
        // Mouth: the part's rows 7 to 14 go to (8, 20), 14 x 8.
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 14; ++i) face.at(8 + i, 20 + j) = sheet.at(px + i, py + 7 + j);
        marks.push_back({std::move(face), std::string("FACE: ") + moods[v]});
    }
    marks.push_back({crop(sheet, 0, 0, 30, 15), "GROUND TEXTURE"});
    marks.push_back({crop(sheet, 0, 15, 30, 15), "FRAME TEXTURE"});
    marks.push_back({crop(sheet, 60, 15, 30, 15), "BUTTON TEXTURE"});
    marks.push_back({crop(sheet, 60, 0, 30, 15), "GATE"});
    // The icon is added as it is, 32 x 32.
    marks.push_back({icon, "WINDOW ICON"});

    // Measure first, then draw on a page of the right height.
    struct Section {
        // A reference to the vectors above, which outlive the sections.
        const char* heading;
        const std::vector<ContactEntry>& entries;
    };
    const Section sections[] = {{"FACILITIES, ONE SQUARE", small},
                                {"FACILITIES, TWO SQUARES", wide},
                                {"FACILITIES, FOUR SQUARES", large},
                                {"FIGURES, MARKS, FACE AND TEXTURES", marks}};
    // The first pass, with no page, feeds each section's returned y to the next. The final y
    // becomes the page's height.
    int height = kGap;
    for (const Section& s : sections) height = placeSection(nullptr, height, s.heading, s.entries);
    Image page(kPageW, height, kPage);
    int y = kGap;
    // The second pass draws, starting from the same y as the measuring pass.
    for (const Section& s : sections) y = placeSection(&page, y, s.heading, s.entries);
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    // One required argument, the assets folder, plus an optional docs folder. Anything else is a
    // usage error with exit code 2.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <assets directory> [<docs directory for contact-sheet.png>]\n",
                     argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    // The sheet is drawn first, because the icon copies from it.
    Image sheet = drawSheet();
    Image icon = drawIcon(sheet);
    // Writing stops at the first failure: if the sheet cannot be written, the icon is not
    // attempted. Either failure exits with code 1.
    if (!mirandel::writePng(sheet, dir + "/sprites.png") || !mirandel::writePng(icon, dir + "/icon.png")) {
        std::fprintf(stderr, "spritegen: cannot write into %s\n", dir.c_str());
        return 1;
    }
    // The contact sheet is built only when a docs folder is given.
    if (argc == 3 &&
        !mirandel::writePng(drawContactSheet(sheet, icon), std::string(argv[2]) + "/contact-sheet.png")) {
        std::fprintf(stderr, "spritegen: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
