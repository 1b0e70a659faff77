// The ground pieces and buildings of the other-facilities tab: road, nature, toilet, restaurant, shop and
// castle.
#include "art.h"
#include "sheet.h"

namespace spritegen {

void road(Pen& p) {
    p.speckle(kGrey, {0x909090, 0xA4A4A4}, 20, gRng);
    for (int y = 0; y < 30; y += 10) {
        p.line(0, y, 29, y, 0x828282);
        int off = (y / 10) % 2 ? 5 : 0;
        for (int x = off; x < 30; x += 10) p.line(x, y, x, y + 9, 0x828282);
    }
}

void tree(Pen& p) {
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
    p.ellipse(14.5, 14.5, 14, 12, kTan);
    p.ellipse(14.5, 14.5, 12, 10, kWater);
    p.line(8, 10, 12, 10, kWaterLight);
    p.line(15, 18, 20, 18, kWaterLight);
    p.disc(20, 10, 2, kLeaf);
    p.px(20, 9, kPink);
    for (int x : {3, 6, 24}) p.line(x, 24, x, 21, kLeafDark);
}

void flowers(Pen& p) {
    grass(p);
    // Foliage inside a wooden edge, so the blooms sit on leaves rather than bare soil.
    p.fill(2, 2, 26, 26, kWood);
    p.fill(3, 3, 24, 24, kBrown);
    p.fill(4, 4, 22, 22, kLeafDark);
    for (int y = 4; y < 26; y += 2)
        for (int x = 4 + (y / 2) % 2; x < 26; x += 3) p.px(x, y, kLeaf);
    const Colour colours[] = {kRed, kPink, kYellow, kOffWhite, kOrange, kPurple};
    int n = 0;
    for (int y = 6; y < 26; y += 5)
        for (int x = 6 + (y / 5 % 2) * 2; x < 26; x += 5, ++n) {
            Colour c = colours[n % 6];
            p.map(x - 1, y - 1, {".c.", "cyc", ".c."}, [c](char ch) { return ch == 'y' ? kYellow : c; });
            if (c == kYellow) p.px(x, y, kOrange);
        }
}

void toilet(Pen& p) {
    grass(p);
    house(p, 5, 12, 20, 15, kOffWhite, kBlue, 10);
    // "WC" in the gable: the sign people look for, with the blue and red doors below.
    p.map(10, 6, {"w...w.www", "w...w.w..", "w.w.w.w..", "w.w.w.w..", ".w.w..www"},
          [](char) { return kOffWhite; });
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
    for (int x = 2; x < 28; ++x) p.fill(x, 12, 1, 3, (x / 3) % 2 ? kRed : kOffWhite);
    p.fill(13, 19, 5, 9, kBrownDark);
    p.fill(5, 17, 6, 5, kWaterLight);
    p.fill(20, 17, 6, 5, kWaterLight);
    // A hamburger on a white board says "food" at a glance, whatever the menu inside.
    p.fill(9, 1, 13, 10, kOffWhite);
    p.box(9, 1, 13, 10, kRedDark);
    p.map(11, 3, {"..bbbbb..", ".bbybbbb.", "bbbbbbbbb", "lllllllll", "ppppppppp", ".bbbbbbb."}, [](char c) {
        return c == 'b' ? Colour(0xE09838) : c == 'y' ? kOffWhite : c == 'l' ? kLeaf : kBrownDark;
    });
}

void souvenirShop(Pen& p) {
    grass(p);
    p.fill(3, 6, 24, 22, kPinkLight);
    p.fill(2, 3, 26, 4, kPurple);
    for (int x = 2; x < 28; ++x) {
        Colour c = (x / 3) % 2 ? kPink : kOffWhite;
        p.fill(x, 7, 1, 3 + (x % 3 == 1 ? 1 : 0), c);
    }
    p.fill(4, 13, 10, 8, kWaterLight);
    p.fill(5, 16, 3, 4, kRed);
    p.fill(9, 15, 4, 5, kYellow);
    p.line(6, 16, 6, 19, kYellow);
    p.line(9, 17, 12, 17, kRed);
    p.fill(18, 14, 6, 14, kBrown);
    p.px(19, 21, kGold);
}

void castle(Pen& p) {
    grass(p);
    castleKeep(p, 15, 29, 2);
}

}  // namespace spritegen
