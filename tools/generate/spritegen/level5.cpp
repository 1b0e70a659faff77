// Level-5 attractions.
#include "art.h"
#include "sheet.h"

namespace spritegen {

void giantFerrisWheel(Pen& p) {
    grass(p);
    p.fill(16, 52, 28, 7, kPink);
    p.fill(26, 54, 8, 5, kInk);
    wheel(p, 29.5, 27, 24, 16, 3);
}

void superWoodenCoaster(Pen& p) {
    grass(p);
    // The track height is a V whose smallest y, 6 (the crest), is at x = 20. It rises to 6 + 20 ×
    // 1.6 = 38 at x = 0 and about 52.8 at x = 59, inside the 60-pixel-tall cell.
    auto f = [](double x) { return x < 20 ? 6 + (20 - x) * 1.6 : 6 + (x - 20) * 1.2; };
    for (int x = 2; x < 60; x += 5) p.line(x, int(f(x)) + 2, x, 58, kWood);
    // Cross beams run at y = 56, 50 … 14, each spanning only where the track is more than 2 pixels
    // above it. For y = 20 the searches find xa = 13 and xb = 29, since f(13) = 17.2 and f(29) =
    // 16.8 are under 18 while f(12) and f(30) are not. If no column qualifies, the beam keeps the
    // defaults 2 and 57.
    for (int y = 56; y > 8; y -= 6) {
        int xa = 2, xb = 57;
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
        // Each brace climbs one bay of 5 columns and 6 pixels when the raised end still lies under
        // the track, and runs flat otherwise.
        for (int x = xa; x + 5 <= xb; x += 5) p.line(x, y, x + 5, y - 6 > f(x + 5) ? y - 6 : y, kBrown);
    }
    auto pts = track(p, f, 0, 59, kBrownDark, 58);
    train(p, pts, 24, 4, kRed);
}

// The Last Legend is a drama of fire and flood: a temple set on a stage at night, flames rising on the
// left, a wave breaking over the stage from the right, the hero between them, and full stands in front.
// It takes the same draws from the sheet's generator as before, so the sprites drawn after it keep theirs.
void lastLegendShow(Pen& p) {
    grass(p);
    p.ellipse(29.5, 46, 30, 16, kGreyDark);
    const Colour crowd[] = {kRed, kYellow, kOffWhite, kCyan, kPink};
    // Each of the 160 tries takes its two draws whether or not it paints, so this loop always uses
    // 320 draws. A pixel is kept only inside 0.9 of the stands' ellipse and below y = 42, and
    // colours cycle by k, not by place.
    for (int k = 0; k < 160; ++k) {
        const int x = gRng.below(60), y = gRng.below(60);
        const double u = (x - 29.5) / 30, v = (y - 46) / 16;
        if (u * u + v * v < 0.9 && y > 42) p.px(x, y, crowd[k % 5]);
    }
    p.fill(3, 2, 54, 24, kNight);
    p.fill(3, 24, 54, 17, kTan);
    p.fill(3, 39, 54, 2, kBrown);
    p.fill(10, 9, 40, 15, kStone);
    p.tri(8, 10, 51, 10, 29, 3, kGreyDark);
    for (int x = 13; x < 48; x += 7) p.fill(x, 11, 3, 13, kGreyLight);
    // Tongues of flame, each narrowing and leaning to its tip: yellow at the heart, red at the edges. A
    // hotter colour is never covered by a neighbour's cooler edge.
    const int base = 36;
    struct Tongue {
        double x, halfWidth, height, lean;
    };
    for (const Tongue& f :
         {Tongue{6, 4.5, 30, 2}, Tongue{13, 4.5, 21, -2}, Tongue{19, 4, 27, 3}, Tongue{25, 3, 15, -1}}) {
        // For a row, t runs from 0 at the base to near 1 at the tip. The half-width narrows with 1
        // − t and wobbles by a quarter with sin(9t), while the centre drifts by lean × t². For the
        // first tongue at y = 21, t = 0.5, half ≈ 1.7 and cx = 6.5, so x runs from 4 to 8: column
        // 6 is yellow, 5 and 7 are orange, and 4 and 8 are red.
        for (int y = base; y > base - f.height; --y) {
            const double t = (base - y) / f.height;
            const double half = f.halfWidth * (1 - t) * (1 + 0.25 * std::sin(t * 9));
            const double cx = f.x + f.lean * t * t;
            for (int x = int(cx - half); x <= int(cx + half + 0.5); ++x) {
                const double d = std::abs(x + 0.5 - cx) / (half + 0.5);
                const Colour c = d < 0.45 && t < 0.55 ? kYellow : d < 0.8 && t < 0.8 ? kOrange : kRed;
                // The pixel already there is read in sheet coordinates, which is why the pen's ox
                // and oy are added to the local x and y.
                const Colour under = p.img.at(p.ox + x, p.oy + y);
                if (under == kYellow || (under == kOrange && c == kRed)) continue;
                p.px(x, y, c);
            }
        }
    }
    p.map(32, 2,
          {
              "..........WWWWW...........", "........WWLLLLLWW.........", "......WWLBBBBBBLLW........",
              ".....WLBBBBBBBBBBLW.......", "....WLBBBBBBBBBBBBLW......", "...WLBBBDDDDDDBBBBBLW.....",
              "...WBBBDD....DDBBBBBL.....", "..WBBBD.......DBBBBBBL....", "..WBBD.........DBBBBBBL...",
              "..WBD...........DBBBBBB...", "...W............DBBBBBBL..", ".W..W...........BBBBBBBB..",
              "....W..........DBBBBBBBBL.", "..W...........DBBBBBBBBBB.", "..............BBBBBBBBBBBL",
              ".............BBBBBBBBBBBBB", "............BBBBBBBBBBBBBB", "..........LBBBBBBBBBBBBBBB",
              ".......WWBBBBBBBBBBBBBBBBB", "....WWWBBBBBBBBBBBBBBBBBBB", "..WWBBBBBBBBBBBBBBBBBBBBBB",
              "WWBBBBBBBBBBBBBBBBBBBBBBBB", "LBBBBBBBBBBBBBBBBBBBBBBBBB", "BBBLBBBBBBLBBBBBBLBBBBBLBB",
              "BBBBBBBBBBBBBBBBBBBBBBBBBB",
          },
          [](char c) {
              return c == 'W' ? kOffWhite : c == 'L' ? kWaterLight : c == 'D' ? kBlueDark : kWater;
          });
    // The flood spreading over the stage towards the hero.
    p.fill(40, 27, 17, 11, kWater);
    // The triangle slopes the flood's leading edge down to the stage at x = 31, just right of the
    // hero drawn at x = 28 to 30.
    p.tri(31, 38, 40, 27, 40, 38, kWater);
    // The highlights, one every 4 columns, alternate between y = 35 and y = 33. For x = 34, 34 / 4
    // = 8 is even, so y = 35; for x = 38 it is 9, so y = 33.
    for (int x = 34; x < 57; x += 4) p.px(x, 35 - (x / 4) % 2 * 2, kWaterLight);
    p.map(28, 29, {".s.", "sbs", ".b.", "b.b"}, [](char c) { return c == 's' ? kSkin : kRedDark; });
}

void paoCastle(Pen& p) {
    p.speckle(kGrass, {kGrassDark, kGrassLight}, 12, gRng);
    // A tower's blue roof peaks w + 2 above its top, with a pole 4 higher and a flag to the pole's
    // right. For tower(24, 20, 12, 20), the apex is at (30, 6), the pole reaches y = 2 and the
    // flag covers x = 31 to 34.
    auto tower = [&](int x, int y, int w, int h) {
        p.fill(x, y, w, h, kPinkLight);
        p.tri(x - 1, y, x + w, y, x + w / 2, y - w - 2, kBlue);
        p.line(x + w / 2, y - w - 2, x + w / 2, y - w - 6, kInk);
        p.fill(x + w / 2 + 1, y - w - 6, 4, 2, kYellow);
        p.fill(x + w / 2 - 1, y + 3, 2, 3, kPurpleDark);
    };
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
    for (const Burst& b : bursts) {
        // There are twelve rays, 30 degrees apart, each running from radius 3 out to r, so the
        // centre keeps only its one pixel. In the first burst, k = 0 runs from (19, 14) to (27,
        // 14), with its tip in the second colour.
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
    p.fill(0, 50, 60, 10, kGrassDark);
    for (int x : {10, 28, 46}) {
        p.fill(x, 46, 4, 6, kGreyDark);
        p.px(x + 1, 45, kOrange);
    }
}

}  // namespace spritegen
