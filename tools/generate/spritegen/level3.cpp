// Level-3 attractions, the castle tour among them.
#include "art.h"
#include "sheet.h"

namespace spritegen {

void ferrisWheel(Pen& p) {
    grass(p);
    p.fill(5, 27, 20, 2, kGrey);
    wheel(p, 14.5, 13, 11, 8, 3);
}

void pirateShip(Pen& p) {
    grass(p);
    p.line(15, 3, 4, 28, kBrownDark);
    p.line(15, 3, 26, 28, kBrownDark);
    p.line(15, 3, 5, 17, kGreyDark);
    p.line(15, 3, 25, 17, kGreyDark);
    p.tri(2, 17, 28, 17, 8, 24, kBrown);
    p.tri(28, 17, 8, 24, 22, 24, kBrown);
    p.line(3, 17, 27, 17, kTan);
    p.line(15, 8, 15, 17, kInk);
    p.fill(16, 8, 6, 5, kInk);
    p.px(18, 10, kOffWhite);
    p.px(19, 10, kOffWhite);
    p.disc(15, 3, 1, kGold);
}

void spaceShip(Pen& p) {
    grass(p);
    p.fill(4, 26, 22, 3, kGrey);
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
    for (int r = 9; r > 0; r -= 2) p.disc(15, 13, r, (r / 2) % 2 ? kRed : kOffWhite);
    p.fill(2, 23, 26, 5, kWood);
    p.line(2, 23, 27, 23, kBrownDark);
    p.map(5, 19, {"kkkkkk", "..k..."}, [](char) { return kInk; });  // a ray gun
}

void freeFall(Pen& p) {
    grass(p);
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
        p.fill(x, 6, 2, 21, kTan);
        p.disc(x + 0.5, 4.5, 2, kGold);
        p.px(x, 1, kGold);
        p.px(x + 1, 2, kGold);
    }
    p.line(4, 6, 8, 14, kGreyDark);
    p.line(25, 6, 21, 14, kGreyDark);
    for (int x = 7; x <= 22; ++x) {
        int y = (x < 9 || x > 20) ? 13 : 14;  // the ends curl up as it flies
        p.fill(x, y - 1, 1, 5, kRed);
        p.px(x, y - 1, kGold);
        p.px(x, y + 3, kGold);
        if (x % 3 == 0) p.px(x, y + 1, kYellow);
        if (x % 3 == 1 && x > 7 && x < 22) p.px(x, y - 2, kSkin);
    }
    for (int y = 13; y <= 17; y += 2) {  // tassels at both ends
        p.px(6, y, kYellow);
        p.px(23, y + 1, kYellow);
    }
    p.fill(1, 27, 28, 2, kGrey);
}

// Top Spin turns its riders upside down: its gondola is shown at the top of its turn, the riders hanging
// head down beneath it with their feet in the air, between the two towers that carry its arms.
void topSpin(Pen& p) {
    grass(p);
    const double pi = 3.14159265358979;
    // The circle the gondola turns on, faint behind everything, with an arrow head low on the right.
    for (int k = 0; k < 56; ++k) {
        if (k % 4 == 3) continue;
        const double a = 2 * pi * k / 56;
        p.px(int(std::lround(14.5 + 11 * std::cos(a))), int(std::lround(14 + 11 * std::sin(a))), kLightGreen);
    }
    p.map(22, 22, {"www", ".ww", "..w"}, [](char) { return kOffWhite; });
    for (int x : {1, 26}) {
        p.fill(x, 12, 3, 15, kPurple);
        p.fill(x + 2, 12, 1, 15, kPurpleDark);
        p.disc(x + 1, 12, 1.6, kGreyLight);
    }
    p.thick(3, 12, 5, 6, kGreyLight);
    p.thick(26, 12, 24, 6, kGreyLight);
    p.fill(0, 26, 30, 3, kGrey);
    p.fill(4, 4, 22, 3, kBlue);
    p.fill(4, 6, 22, 1, kBlueDark);
    const Colour shirts[] = {kRed, kYellow, kPink, kLeafLight};
    for (int i = 0; i < 4; ++i) {
        const int x = 6 + 5 * i;
        p.px(x, 2, kBlueDark);  // feet in the air
        p.px(x + 2, 2, kBlueDark);
        p.px(x, 3, kWater);
        p.px(x + 2, 3, kWater);
        p.fill(x, 7, 3, 2, shirts[i]);
        p.fill(x, 9, 3, 2, kSkin);
        p.fill(x, 11, 3, 1, kHair);  // hair hanging down
        p.px(x + 1, 12, kHair);
    }
    // Swish marks at the gondola's ends: it is turning.
    p.map(0, 1, {".w", "w.", "w.", ".w"}, [](char) { return kOffWhite; });
    p.map(28, 1, {"w.", ".w", ".w", "w."}, [](char) { return kOffWhite; });
}

void loopingShip(Pen& p) {
    grass(p);
    p.ring(14.5, 13, 12, 2, kGreyLight);
    p.line(14, 13, 14, 25, kGreyDark);
    p.tri(7, 22, 22, 22, 10, 26, kBrown);
    p.tri(22, 22, 10, 26, 19, 26, kBrown);
    p.line(14, 14, 14, 21, kInk);
    p.fill(15, 14, 4, 3, kRed);
    p.disc(14.5, 13, 1, kGold);
    p.fill(2, 27, 26, 2, kGrey);
}

void lastDungeon(Pen& p) {
    p.speckle(0x284828, {0x1C3C1C, 0x305030}, 12, gRng);
    p.fill(2, 6, 26, 22, kStone);
    for (int y = 7; y < 28; y += 3)
        for (int x = 2 + (y % 2) * 3; x < 28; x += 6) p.px(x, y, 0x3A3A42);
    for (int x = 2; x < 28; x += 4) p.fill(x, 3, 2, 3, kStone);
    p.ellipse(14.5, 20, 5, 7, kInk);
    p.fill(10, 20, 10, 8, kInk);
    p.px(12, 18, kRed);
    p.px(17, 18, kRed);
    for (int x : {5, 24}) {
        p.fill(x, 14, 1, 4, kBrown);
        p.px(x, 13, kOrange);
        p.px(x, 12, kYellow);
    }
}

void goKart(Pen& p) {
    grass(p);
    p.ellipse(29.5, 14.5, 28, 13.5, kOffWhite);
    p.ellipse(29.5, 14.5, 27, 12.5, kGreyDark);
    p.ellipse(29.5, 14.5, 18, 5, kOffWhite);
    p.ellipse(29.5, 14.5, 17, 4, kGrass);
    for (int y = 20; y < 28; ++y) {  // the chequered start line
        p.px(29 + (y % 2), y, kOffWhite);
        p.px(30 - (y % 2), y, kInk);
    }
    const Colour karts[] = {kRed, kYellow, kBlue};
    p.fill(10, 21, 4, 2, karts[0]);
    p.fill(44, 4, 4, 2, karts[1]);
    p.fill(50, 17, 2, 4, karts[2]);
}

void castleTour(Pen& p) {
    grass(p);
    p.fill(0, 46, 60, 14, kWater);
    p.line(4, 52, 12, 52, kWaterLight);
    p.fill(6, 44, 48, 12, kStone);
    for (int y = 46; y < 56; y += 3)
        for (int x = 8 + (y % 2) * 3; x < 52; x += 6) p.fill(x, y, 4, 1, 0x3A3A42);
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

}  // namespace spritegen
