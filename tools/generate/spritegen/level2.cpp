// Level-2 attractions.
#include "art.h"
#include "sheet.h"

namespace spritegen {

void reverseBungee(Pen& p) {
    grass(p);
    for (int x : {3, 24}) {
        p.fill(x, 2, 3, 25, kGreyLight);
        for (int y = 3; y < 27; y += 3) p.line(x, y, x + 2, y + 2, kGreyDark);
        p.px(x + 1, 1, kRed);
    }
    // Stretched yellow cords and speed lines below: the ball has just been shot upwards.
    p.line(5, 2, 15, 10, kYellow);
    p.line(24, 2, 15, 10, kYellow);
    for (int x : {12, 15, 18}) p.line(x, 19, x, x == 15 ? 25 : 23, kOffWhite);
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
    for (int x : {4, 9, 20, 25}) p.line(x, 12, x, 24, kSilver);
    // Horses at different heights, as if going up and down.
    const std::vector<std::string> horse = {"ww....", "www...", ".wwwww", ".wrwww", ".w...w"};
    const int horseX[] = {2, 7, 18, 23}, horseY[] = {16, 19, 18, 15};
    for (int k = 0; k < 4; ++k) {
        Colour saddle = k % 2 ? kBlue : kRed;
        p.map(horseX[k], horseY[k], horse, [saddle](char c) { return c == 'r' ? saddle : kOffWhite; });
    }
    // The conical striped roof with a scalloped valance and a flag.
    for (int y = 3; y <= 11; ++y) {
        double half = (y - 2) * 1.45;
        for (int x = int(std::ceil(15 - half)); x <= int(std::floor(14 + half)); ++x) {
            int stripe = int(std::floor((x - 14.5) / (y - 1.5) * 2.5 + 10));
            p.px(x, y, stripe % 2 ? kRed : kOffWhite);
        }
    }
    for (int x = 1; x < 29; ++x) p.px(x, 12, (x % 4 == 1 || x % 4 == 2) ? kGold : kYellow);
    for (int x = 2; x < 28; x += 4) p.fill(x, 13, 2, 1, kGold);
    p.line(14, 0, 14, 2, kInk);
    p.fill(15, 0, 3, 2, kYellow);
}

void coffeeCups(Pen& p) {
    grass(p);
    p.disc(14.5, 14.5, 14, kWaterLight);
    p.ring(14.5, 14.5, 14, 1, kBlue);
    const Colour cups[] = {kPink, kYellow, kLeafLight, kOrange};
    const int pos[4][2] = {{8, 8}, {21, 8}, {8, 21}, {21, 21}};
    for (int k = 0; k < 4; ++k) {
        p.disc(pos[k][0], pos[k][1], 4.5, cups[k]);
        p.disc(pos[k][0], pos[k][1], 2.5, kBrownDark);
        p.fill(pos[k][0] + 5, pos[k][1] - 1, 2, 2, cups[k]);
    }
    p.disc(14.5, 14.5, 2, kOffWhite);
}

// Switchbacks stacked above each other with tight hairpins, ridden by a car shaped like a mouse.
void madMouse(Pen& p) {
    grass(p);
    p.fill(1, 27, 28, 2, kGrey);
    for (int x = 5; x <= 25; x += 5) p.line(x, 10, x, 26, kGreyLight);
    auto hairpin = [&](double cx, double cy, bool right) {
        for (int y = int(cy) - 4; y <= int(cy) + 4; ++y)
            for (int x = int(cx) - 5; x <= int(cx) + 5; ++x) {
                double d = std::hypot(x - cx, y - cy);
                if ((right ? x >= cx : x <= cx) && d <= 3.6 && d > 1.9) p.px(x, y, kRed);
            }
    };
    for (int y : {9, 15, 21}) p.thick(4, y, 25, y, kRed);
    hairpin(25, 12.5, true);
    hairpin(4, 18.5, false);
    p.thick(25, 21, 28, 26, kRed);  // the last drop into the station
    // The mouse: grey body, big round ears, pink nose and a curly tail, running to the right.
    p.map(7, 3, {"....oo.oo..", "...oeeoee..", "t.gggggggg.", ".tggggggkgn", "..ggggggggg", "...y..y...."},
          [](char c) {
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
    for (int k = -2; k <= 2; ++k) p.line(0, 27 + k, 29, 15 + k, kTan);
    roundTree(p, 6, 7, 5);
    roundTree(p, 25, 25, 3);
    const std::vector<std::string> person = {".h.", ".s.", "ccc", "scs", "c.c", "k.k"};
    const Colour clothes[] = {kPink, kYellow, kCyan, kRed};
    for (int k = 0; k < 4; ++k) {
        Colour c = clothes[k];
        int x = 2 + 5 * k, y = 19 - 2 * k;
        p.map(x, y, person, [c](char ch) {
            return ch == 'h' ? kHair : ch == 's' ? kSkin : ch == 'k' ? kInk : c;
        });
    }
    // The guide: a uniform, a cap and the flag on a pole.
    p.map(22, 9, {"yyy.", ".s..", "bbbs", "bbb.", "b.b.", "k.k."}, [](char ch) {
        return ch == 'y' ? kYellow : ch == 's' ? kSkin : ch == 'k' ? kInk : kBlue;
    });
    p.line(25, 1, 25, 11, kInk);
    p.tri(26, 1, 26, 6, 29, 3, kOrange);
    p.px(26, 3, kRed);
}

void waveSwing(Pen& p) {
    grass(p);
    p.ellipse(15, 27, 11, 2, kGrey);
    p.fill(14, 7, 2, 20, kGreyLight);
    for (int x = 3; x < 27; ++x) {
        int top = 2 + std::abs(x - 15) / 3;
        p.fill(x, top, 1, 7 - top + 2, (x / 3) % 2 ? kBlue : kOffWhite);
    }
    for (int x = 3; x < 27; x += 3) p.px(x + 1, 9, kBlue);
    const Colour seats[] = {kYellow, kRed, kPink, kLeafLight};
    int k = 0;
    for (int x : {5, 10, 20, 25}) {
        int sx = x < 15 ? x - 3 : x + 3;
        p.line(x, 9, sx, 20, kGreyDark);
        p.fill(sx - 1, 20, 3, 2, seats[k++]);
    }
}

void theatre3d(Pen& p) {
    grass(p);
    p.fill(2, 6, 26, 22, 0x404858);
    p.fill(4, 8, 22, 12, kOffWhite);
    p.map(7, 11, {"kkkkk.kkkkk", "krrrkkkbbbk", "krrrk.kbbbk", "kkkkk.kkkkk"}, [](char c) {
        return c == 'r' ? kRed : c == 'b' ? kCyan : kInk;
    });
    for (int x = 3; x < 28; x += 3) p.px(x, 7, kYellow);
    p.fill(12, 22, 6, 6, kInk);
}

void skyCircle(Pen& p) {
    grass(p);
    p.fill(20, 27, 20, 2, kGrey);
    p.fill(28, 2, 4, 25, kGreyLight);
    for (int y = 3; y < 27; y += 3) p.line(28, y, 31, y + 2, kGreyDark);
    p.disc(29.5, 2, 2, kRed);
    p.ellipse(29.5, 12, 18, 4, kBlue);
    p.ellipse(29.5, 11, 15, 2.5, kWaterLight);
    p.fill(28, 9, 4, 3, kGreyLight);
    const Colour seats[] = {kYellow, kPink, kRed, kLeafLight, kOrange};
    for (int k = 0; k < 5; ++k) p.fill(14 + k * 7, 14, 3, 2, seats[k]);
}

void bobsleigh(Pen& p) {
    grass(p);
    for (int x = 0; x < 60; ++x) {
        int y = int(std::lround(13 + 8 * std::sin(x / 7.0)));
        p.line(x, y - 3, x, y + 3, kSnow);
        p.px(x, y - 4, kBlue);
        p.px(x, y + 4, kBlue);
    }
    p.map(20, 7, {".rrrr.", "rrkrrr", ".yyyy."}, [](char c) {
        return c == 'k' ? kInk : c == 'y' ? kGreyDark : kRed;
    });
    pine(p, 6, 1);
    pine(p, 45, 20);
    pine(p, 54, 1);
    pine(p, 30, 20);
}

void showSpace(Pen& p) {
    grass(p);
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
    for (int y = 22; y < 29; y += 3)
        for (int x = 8; x < 52; x += 3) p.fill(x, y, 2, 2, y == 22 ? kGrey : kGreyDark);
}

}  // namespace spritegen
