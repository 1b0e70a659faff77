// Level-4 attractions: the coasters and the grand theatre.
#include "art.h"
#include "sheet.h"

namespace spritegen {

void jetCoaster(Pen& p) {
    grass(p);
    // The height curve: at x = 15, sin(15 / 9.5) is about 1, so y is about 5, near the top of the
    // 30-pixel cell. Past x = 30 the swing is cut to 0.6, so at x = 45 the dip only reaches about
    // y = 22.6, and the second hill is gentler than the first.
    auto pts = track(
        p, [](double x) { return 16 - 11 * std::sin(x / 9.5) * (x < 30 ? 1 : 0.6); }, 1, 58, kRed, 28);
    train(p, pts, 36, 4, kBlue);
}

void spaceCoaster(Pen& p) {
    p.fill(0, 0, 60, 30, kNight);
    // The 24 stars take 48 draws from the shared gRng. Sprites are drawn in table order from that
    // one generator, so changing this count changes the noise in every sprite drawn later. Every
    // third star, from k = 0, is yellow.
    for (int k = 0; k < 24; ++k) p.px(gRng.below(60), gRng.below(30), k % 3 ? kOffWhite : kYellow);
    p.disc(48, 7, 4, kOrange);
    p.line(42, 8, 54, 6, kTan);
    auto pts = track(
        p, [](double x) { return 15 + 9 * std::cos(x / 6.0); }, 1, 58, kCyan, 29);
    train(p, pts, 8, 3, kPurple);
}

void waterCoaster(Pen& p) {
    grass(p);
    p.fill(36, 21, 24, 9, kWater);
    p.line(48, 25, 57, 25, kWaterLight);
    p.line(39, 28, 45, 28, kWaterLight);
    // Up the lift, along the top, then one steep drop straight into the pool.
    auto pts = track(
        p,
        [](double x) {
            // The lift climbs from y = 25 at x = 2 to y = 5 at x = 10, and the track stays level
            // at 5 until x = 24. Then comes a parabola: at x = 34 it is 5 + 100 × 0.075 = 12.5,
            // and from x = 40 it would pass 22, so the min holds the track at 22, the pool's
            // surface.
            return x < 10 ? 25 - (x - 2) * 2.5 : x < 24 ? 5 : std::min(22.0, 5 + (x - 24) * (x - 24) * 0.075);
        },
        2, 40, kWood, 28);
    for (int x : {30, 34}) {  // two boats on the way down
        // The index takes off the start value 2 that was passed to track, so the boats sit at the
        // points for columns 30 and 34 on the drop.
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
    track(
        p, [](double) { return 24; }, 1, 58, kYellow, 28);
    p.ring(30, 13, 10, 2, kYellow);
    for (int x : {24, 36}) p.line(x, 20, x, 28, kGreyLight);
    p.fill(6, 20, 4, 3, kRed);
    p.fill(11, 20, 4, 3, kRed);
    p.fill(16, 20, 4, 3, kYellow);
}

void jungleBoat(Pen& p) {
    p.fill(0, 0, 60, 30, kLeafDark);
    // Twenty trees at random spots take 40 draws from gRng. The river drawn next paints over any
    // tree in its band, so only the banks stay jungle.
    for (int k = 0; k < 20; ++k) roundTree(p, gRng.below(60), gRng.below(30), 3);
    for (int x = 0; x < 60; ++x) {
        int y = int(std::lround(15 + 5 * std::sin(x / 8.0)));
        p.line(x, y - 4, x, y + 4, 0x3880B0);
    }
    p.line(8, 12, 14, 12, kWaterLight);
    p.fill(26, 15, 12, 4, kWood);
    for (int x = 26; x < 38; ++x) p.px(x, 11, (x / 2) % 2 ? kOffWhite : kLeafLight);
    p.line(26, 11, 26, 15, kBrownDark);
    p.line(37, 11, 37, 15, kBrownDark);
}

void spiralLoopCoaster(Pen& p) {
    grass(p);
    track(
        p, [](double) { return 24; }, 1, 58, kPink, 28);
    // The ring centres are 13 apart while each radius is 8, so the loops interlock. Each later
    // ring paints over the one before it where they cross.
    for (int k = 0; k < 3; ++k) p.ring(16 + k * 13, 14, 8, 2, k % 2 ? kPurple : kPink);
    p.fill(4, 20, 4, 3, kCyan);
    p.fill(9, 20, 4, 3, kCyan);
}

void submarineCoaster(Pen& p) {
    p.fill(0, 0, 60, 30, 0x2868B0);
    p.fill(0, 0, 60, 5, kSky);
    for (int x = 0; x < 60; ++x) p.px(x, 5 + (x / 3) % 2, kWaterLight);
    auto pts = track(
        p, [](double x) { return 8 + 14 * std::sin(x / 19.0); }, 1, 58, kGreyLight, 29);
    (void)pts;
    p.ellipse(22, 18, 8, 3.5, kYellow);
    p.fill(20, 12, 4, 3, kYellow);
    for (int x : {17, 22, 27}) p.disc(x, 18, 1, kWaterLight);
    for (int y : {9, 6}) p.px(24, y, kOffWhite);
    p.ring(45, 24, 2, 1, kWaterLight);
}

void dragonCoaster(Pen& p) {
    grass(p);
    auto pts = track(
        p, [](double x) { return 17 + 6 * std::sin(x / 5.0); }, 1, 58, kGreyDark, 28);
    // The train is the dragon: scaly cars along the track, the head at the front.
    for (std::size_t k = 0; k + 12 < pts.size(); k += 3) {
        auto [x, y] = pts[k];
        p.fill(x - 1, y - 4, 3, 4, kLeaf);
        p.px(x, y - 1, kYellow);
        p.px(x, y - 5, kRed);
    }
    auto [hx, hy] = pts[pts.size() - 12];
    p.map(
        hx - 1, hy - 9,
        {"y..y....", ".yy.....", "gggggg..", "ggwkgggg", "gggggggg", "ggggg...", "gggggrr.", "gggggggg"},
        [](char c) {
            return c == 'y' ? kYellow : c == 'r' ? kRed : c == 'w' ? kOffWhite : c == 'k' ? kInk : kLeafLight;
        });
}

void grandTheatre(Pen& p) {
    grass(p);
    p.fill(4, 54, 52, 5, kGreyLight);
    p.fill(6, 51, 48, 3, kGrey);
    p.fill(6, 24, 48, 27, kOffWhite);
    p.tri(4, 24, 55, 24, 29, 12, kTan);
    p.line(4, 24, 55, 24, kGold);
    p.ellipse(29.5, 11, 9, 8, kGold);
    p.fill(20, 11, 20, 2, kGold);
    p.px(29, 2, kRed);
    // Columns stand at x = 8, 14 … 50, eight in all. The door, drawn after them, covers the lower
    // parts of the columns at 26 and 32.
    for (int x = 8; x < 52; x += 6) {
        p.fill(x, 26, 3, 25, kGreyLight);
        p.px(x + 1, 26, kGrey);
    }
    p.fill(26, 38, 8, 13, kRedDark);
    p.fill(14, 28, 2, 10, kRed);
    p.fill(44, 28, 2, 10, kRed);
}

}  // namespace spritegen
