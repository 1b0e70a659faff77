// Level-1 attractions.
#include "art.h"
#include "sheet.h"

namespace spritegen {

// A purple tent rises from row 28 to its apex at (15, 3), with a dark doorway and a cyan disc
// inside it, and yellow shapes above it for a star and a moon.
void fortuneTeller(Pen& p) {
    grass(p);
    p.tri(2, 28, 27, 28, 15, 3, kPurple);
    // Each seam runs from the apex down to row 28, at x = 5 + 6k: k = 0 lands at 5 and k = 3 at
    // 23, both inside the tent's base from 2 to 27.
    for (int k = 0; k < 4; ++k) p.line(15, 3, 5 + k * 6, 28, kPurpleDark);
    // The doorway comes after the seams, so it covers the parts of them that cross it.
    p.tri(11, 28, 19, 28, 15, 18, kInk);
    p.disc(15, 25, 2, kCyan);
    p.map(13, 0, {"..y..", ".yyy.", "yyyyy", ".y.y."}, [](char) { return kYellow; });
    p.map(5, 10, {".yy", "y..", "y..", ".yy"}, [](char) { return kYellow; });  // a moon
}

void hauntedHouse(Pen& p) {
    p.speckle(0x1E4E1E, {0x163E16, 0x2A5A2A}, 12, gRng);
    house(p, 4, 13, 20, 15, 0x6A5A7A, kPurpleDark, 9);
    p.fill(6, 6, 3, 7, kPurpleDark);  // a leaning chimney
    p.fill(6, 16, 4, 4, kYellow);
    p.fill(17, 16, 4, 4, kYellow);
    p.line(17, 16, 20, 19, kInk);
    p.fill(11, 20, 5, 8, kInk);
    p.map(21, 1, {".www.", "wwwww", "wkwkw", "wwwww", "wwwww", "w.w.w"},
          [](char c) { return c == 'k' ? kInk : kOffWhite; });
    p.map(2, 2, {"k...k", "kk.kk", ".kkk."}, [](char) { return kInk; });  // a bat
}

// Each character of the ten-by-ten plan becomes a three-pixel cell, so the plan covers exactly the
// 30-by-30 sand fill. Each '#' turns its cell into hedge, and every other character leaves sand
// for the path. The border has openings at the top of column 1 and at the right end of row 7.
void maze(Pen& p) {
    p.fill(0, 0, 30, 30, 0xD8C890);
    const std::vector<std::string> plan = {"#.########", "#....#...#", "#.##.#.#.#", "#.#..#.#.#",
                                           "#.#.##.#.#", "#.#....#.#", "#.####.#.#", "#......#..",
                                           "#.######.#", "##########"};
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i)
            if (plan[std::size_t(j)][std::size_t(i)] == '#') {
                p.fill(i * 3, j * 3, 3, 3, kLeafDark);
                // A lighter pixel marks the top middle of each hedge cell: the cell at i = 2, j =
                // 0 lights (7, 0).
                p.px(i * 3 + 1, j * 3, kLeaf);
            }
}

void gameCorner(Pen& p) {
    grass(p);
    p.fill(2, 8, 26, 20, 0x283888);
    p.fill(2, 3, 26, 6, kInk);
    const Colour lights[] = {kRed, kYellow, kLeafLight, kCyan, kPink};
    // The bulbs sit at every other x and swap between rows 4 and 7 as x / 2 changes parity. For x
    // = 3, x / 2 = 1 gives row 7 and yellow; for x = 5, x / 2 = 2 gives row 4 and the third
    // colour.
    for (int x = 3; x < 27; x += 2) p.px(x, 4 + (x / 2) % 2 * 3, lights[(x / 2) % 5]);
    // The sign is drawn after the bulbs, so it covers the row-4 bulbs between x = 9 and 20.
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
    p.fill(3, 12, 24, 16, 0x4A3020);
    p.tri(0, 13, 29, 13, 15, 3, 0x202028);
    p.line(0, 13, 29, 13, kGreyDark);
    for (int x : {5, 19}) {
        p.fill(x, 16, 6, 6, kOffWhite);
        p.line(x + 3, 16, x + 3, 21, kBrown);
        p.line(x, 19, x + 5, 19, kBrown);
    }
    p.fill(13, 20, 4, 8, kInk);
    p.map(12, 5, {"..s..", ".sks.", "skkks", ".sks.", "..s.."},
          [](char c) { return c == 's' ? kSilver : kInk; });
}

void topSwinger(Pen& p) {
    grass(p);
    p.ellipse(15, 27, 12, 2.5, kGrey);
    p.fill(14, 6, 2, 21, kGreyLight);
    p.line(3, 8, 26, 8, kRed);
    p.disc(15, 5, 3, kRed);
    p.px(15, 1, kYellow);
    const Colour seats[] = {kYellow, kBlue, kPink, kCyan};
    int k = 0;
    // Each seat swings three pixels away from the mast: x = 4 gives a seat centred on 1, and x =
    // 26 gives one centred on 29.
    for (int x : {4, 9, 21, 26}) {
        int sx = x < 15 ? x - 3 : x + 3;
        p.line(x, 9, sx, 19, kGreyDark);
        p.fill(sx - 1, 19, 3, 2, seats[k++]);
    }
}

void fishingPond(Pen& p) {
    grass(p);
    p.fill(3, 3, 24, 24, kWood);
    p.fill(5, 5, 20, 20, kWater);
    // Posts stand at x = 3, 7, ..., 23 along the top edge of the wooden rim.
    for (int x = 3; x < 27; x += 4) p.line(x, 3, x, 4, kBrown);
    p.line(9, 11, 13, 11, kWaterLight);
    auto fish = [&](int x, int y) { p.map(x, y, {".oo.o", "ooooo", ".oo.o"}, [](char) { return kOrange; }); };
    fish(8, 16);
    fish(15, 8);
    fish(17, 19);
    // The rod runs from (27, 28) to (16, 14), and the line hangs from its tip. The red pixel comes
    // last so that it covers the line's lowest point.
    p.line(27, 28, 16, 14, kBrownDark);
    p.line(16, 14, 16, 17, kOffWhite);
    p.px(16, 17, kRed);
}

void athleticPlayground(Pen& p) {
    grass(p);
    p.fill(3, 5, 2, 22, kWood);
    p.fill(17, 5, 2, 22, kWood);
    p.fill(3, 5, 16, 2, kWood);
    // Each pair of ropes crosses the frame. At k = 0 one runs from (5, 8) to (11, 26) and the
    // other from (17, 8) to (11, 26), so they meet at the bottom.
    for (int k = 0; k < 6; ++k) {
        p.line(5 + k * 2, 8, 5 + k * 2 + 6, 26, kTan);
        p.line(17 - k * 2, 8, 11 - k * 2, 26, kTan);
    }
    p.fill(24, 8, 8, 3, kWood);
    p.fill(24, 11, 2, 16, kBrown);
    p.fill(30, 11, 2, 16, kBrown);
    p.tri(32, 8, 32, 11, 45, 26, kBlue);
    p.line(24, 14, 31, 14, kBrown);
    p.line(24, 20, 31, 20, kBrown);
    p.fill(48, 6, 10, 2, kBrownDark);
    p.line(50, 8, 50, 18, kGreyDark);
    p.line(55, 8, 55, 18, kGreyDark);
    p.ring(50, 20, 2, 1.2, kInk);
    p.ring(55, 20, 2, 1.2, kInk);
    p.ellipse(48, 26, 8, 2.5, kTan);
}

void swanBoats(Pen& p) {
    grass(p);
    p.ellipse(31.5, 14.5, 29, 13.5, kWater);
    p.line(18, 6, 26, 6, kWaterLight);
    p.line(36, 23, 46, 23, kWaterLight);
    p.fill(0, 11, 7, 7, kWood);
    // All four swans come from one map, placed at different points on the pond. 'k' is drawn in
    // ink, 'n' in orange and every other character in off-white.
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
    // Each green gets a one-pixel wooden border around a lighter green inside.
    auto green = [&](int x, int y, int w, int h) {
        p.fill(x, y, w, h, kWood);
        p.fill(x + 1, y + 1, w - 2, h - 2, 0x58C858);
    };
    green(2, 3, 24, 10);
    green(14, 16, 26, 11);
    green(32, 3, 26, 12);
    p.fill(44, 15, 6, 4, 0x58C858);
    // The pole runs from y to y + 4, the cup sits at y + 5, and the three-by-two flag hangs right
    // of the pole's top.
    auto hole = [&](int x, int y, Colour flag) {
        p.px(x, y + 5, kInk);
        p.line(x, y, x, y + 4, kOffWhite);
        p.fill(x + 1, y, 3, 2, flag);
    };
    hole(21, 4, kRed);
    hole(35, 18, kYellow);
    hole(52, 5, kBlue);
    p.px(6, 8, kOffWhite);
    p.px(20, 22, kOffWhite);
}

}  // namespace spritegen
