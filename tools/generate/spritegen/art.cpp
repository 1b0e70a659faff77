// The shared generator and the shapes several sprite families use.
#include "art.h"

namespace spritegen {

// One generator for every speckle, seeded with a fixed value, so the same draws in the same order
// give the same pixels on every run; any new call that consumes it shifts every later draw.
Rng gRng{0x4D495241};

// Twelve percent of the pixels become one of the three other greens, picked evenly.
void grass(Pen& p) {
    p.speckle(kGrass, {kGrassDark, kGrassLight, kGrassMid}, 12, gRng);
}

// Car k sits at point from + 4k, so with from = 2, three cars and ten points only the cars at 2
// and 6 are drawn, because 10 is past the end. Each car is a 4×3 block resting on the rail above
// its point, the first one yellow, with one skin pixel above it for a rider.
void train(Pen& p, const std::vector<std::pair<int, int>>& pts, std::size_t from, int cars, Colour body) {
    for (int k = 0; k < cars && from + std::size_t(k) * 4 < pts.size(); ++k) {
        auto [x, y] = pts[from + std::size_t(k) * 4];
        p.fill(x - 1, y - 3, 4, 3, k == 0 ? kYellow : body);
        p.px(x, y - 4, kSkin);
    }
}

// Each integer x from x0 to x1 gives one point at f(x) rounded, so x1 below x0 draws nothing and
// returns no points.
std::vector<std::pair<int, int>> track(Pen& p, const std::function<double(double)>& f, int x0, int x1,
                                       Colour rail, int groundY) {
    std::vector<std::pair<int, int>> pts;
    for (int x = x0; x <= x1; ++x) pts.emplace_back(x, int(std::lround(f(x))));
    // Supports stand at x0+2, x0+7, x0+12 and so on, running from two pixels under the rail down
    // to groundY; they are drawn before the rail so the rail covers their tops.
    for (auto [x, y] : pts)
        if ((x - x0) % 5 == 2) p.line(x, y + 2, x, groundY, kGreyLight);
    for (std::size_t i = 1; i < pts.size(); ++i)
        p.thick(pts[i - 1].first, pts[i - 1].second, pts[i].first, pts[i].second, rail);
    return pts;
}

// A seven-pixel-wide triangle from the apex down six rows, then a trunk one pixel wide and two
// tall just below it.
void pine(Pen& p, int x, int y) {
    p.tri(x, y, x - 3, y + 6, x + 3, y + 6, kLeafDark);
    p.fill(x, y + 7, 1, 2, kBrownDark);
}

void roundTree(Pen& p, int x, int y, int r) {
    // The lighter disc is one pixel smaller and shifted up-left, which leaves a dark rim on the
    // lower right as shade.
    p.disc(x, y, r, kLeafDark);
    p.disc(x - 1, y - 1, r - 1, kLeaf);
    p.px(x - 2, y - 2, kLeafLight);
}

void house(Pen& p, int x, int y, int w, int h, Colour wall, Colour roof, int roofH) {
    p.fill(x, y, w, h, wall);
    // The roof overhangs the walls by two pixels on each side, its base on the wall's top row,
    // with an ink line drawn along that eave.
    p.tri(x - 2, y, x + w + 1, y, x + w / 2, y - roofH, roof);
    p.line(x - 2, y, x + w + 1, y, kInk);
}

void castleKeep(Pen& p, int cx, int baseY, int scale) {
    // Two triangles form a stone trapezoid, 12·scale wide at baseY and 10·scale wide 3·scale
    // higher, on which the tiers stand.
    p.tri(cx - 6 * scale, baseY, cx + 6 * scale, baseY, cx - 5 * scale, baseY - 3 * scale, kStone);
    p.tri(cx + 6 * scale, baseY, cx - 5 * scale, baseY - 3 * scale, cx + 5 * scale, baseY - 3 * scale,
          kStone);
    int y = baseY - 3 * scale;
    for (int tier = 0; tier < 3; ++tier) {
        // Integer division gives halves of 5, 4 and 2 times scale for tiers 0, 1 and 2.
        int half = (5 - tier * 3 / 2) * scale;
        int wallH = 3 * scale;
        p.fill(cx - half + 1, y - wallH, 2 * half - 1, wallH, kOffWhite);
        // Windows are scale-sized squares, one scale below the wall top, every 2·scale pixels
        // across the wall.
        for (int wx = cx - half + 2; wx < cx + half - 1; wx += 2 * scale)
            p.fill(wx, y - wallH + scale, scale, scale, kInk);
        y -= wallH;
        // Each roof reaches 2·scale past the wall on each side with its apex 2·scale above; y then
        // climbs one more scale so the next wall starts above the roof's base.
        p.tri(cx - half - 2 * scale, y + scale / 2, cx + half + 2 * scale, y + scale / 2, cx, y - 2 * scale,
              kRoof);
        p.px(cx - half - 2 * scale, y, kRoof);
        p.px(cx + half + 2 * scale, y, kRoof);
        y -= scale;
    }
    p.fill(cx - scale, y - scale, 2 * scale, scale, kGold);
}

void wheel(Pen& p, double cx, double cy, double r, int spokes, int gondola) {
    const double pi = 3.14159265358979;
    // The two legs run from the hub to two pixels above the pen's bottom, spreading 0.6·r either
    // way.
    p.line(int(cx), int(cy), int(cx - r * 0.6), p.h - 2, kGreyDark);
    p.line(int(cx), int(cy), int(cx + r * 0.6), p.h - 2, kGreyDark);
    for (int k = 0; k < spokes; ++k) {
        double a = 2 * pi * k / spokes;
        p.line(int(cx), int(cy), int(std::lround(cx + r * std::cos(a))),
               int(std::lround(cy + r * std::sin(a))), kGreyLight);
    }
    p.ring(cx, cy, r, 1.2, kOffWhite);
    const Colour colours[] = {kRed, kYellow, kBlue, kPink, kLeafLight, kOrange};
    for (int k = 0; k < spokes; ++k) {
        double a = 2 * pi * k / spokes;
        int gx = int(std::lround(cx + r * std::cos(a))), gy = int(std::lround(cy + r * std::sin(a)));
        // Each gondola hangs below its rim point, centred on it sideways, with colours repeating
        // every six spokes; drawn last, it covers the rim and spokes.
        p.fill(gx - gondola / 2, gy, gondola, gondola, colours[k % 6]);
    }
    p.disc(cx, cy, gondola > 2 ? 2 : 1, kRed);
}

}  // namespace spritegen
