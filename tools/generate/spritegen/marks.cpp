// The textures, the walking figures, the breakdown spanner, the investor's face and the gate.
#include "art.h"
#include "sheet.h"

namespace spritegen {

void drawTextures(Image& img) {
    Pen ground{img, 0, 0, 30, 15};
    ground.speckle(kGrass, {kGrassDark, kGrassLight, kGrassMid}, 14, gRng);
    Pen frame{img, 0, 15, 30, 15};
    frame.speckle(0xA8A060, {0x948C50, 0xBCB478, 0x9C9458}, 22, gRng);
}

// The figures walk over the map with the OR / AND trick; no shape pixel may be pure white, or it would be
// mistaken for background in the AND part.
void drawFigures(Image& img) {
    Pen cell{img, 30, 0, 30, 30};
    cell.fill(0, 0, 30, 30, kBlack);
    const std::vector<std::vector<std::string>> figures = {
        {"..hhh..", ".hhhhh.", ".hsssh.", "..sss..", ".bbbbb.", "bbbbbbb", "sbbbbbs", "sbbbbbs", "s.bbb.s",
         "..ppp..", ".pp.pp.", ".pp.pp.", ".p...p.", ".p...p.", "kk...kk"},
        {"..hhh..", ".hhhhh.", ".hsssh.", ".hsssh.", ".hrrrh.", ".rrrrr.", "srrrrrs", "srrrrrs", ".rrrrr.",
         "rrrrrrr", "rrrrrrr", "..s.s..", "..s.s..", "..s.s..", ".kk.kk."},
        {".......", "..ccc..", ".ccccc.", "cccccc.", "..sss..", "..sss..", ".yyyyy.", "syyyyys", "syyyyys",
         ".ggggg.", ".gg.gg.", ".s...s.", ".s...s.", ".s...s.", "kk...kk"}};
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
    for (int f = 0; f < 3; ++f) {
        int x = 3 + 9 * f;
        cell.fill(x, 0, 7, 15, kWhite);
        cell.map(x, 0, figures[std::size_t(f)], key);
        cell.map(x, 15, figures[std::size_t(f)], [](char) { return kWhite; });
    }
}

void drawSpanner(Image& img) {
    // The shape as a mask first, so the AND and OR halves cannot disagree.
    bool mask[30][30] = {};
    auto put = [&](double cx, double cy, double r, bool on) {
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (std::hypot(x - cx, y - cy) <= r) mask[y][x] = on;
    };
    for (int t = 0; t <= 24; ++t) put(7 + t * 0.55, 23 - t * 0.55, 2.2, true);  // the handle
    put(21.5, 8.5, 6, true);                                                    // the open jaw
    for (int t = 0; t <= 8; ++t) put(23 + t * 0.6, 7 - t * 0.6, 2.3, false);    // the jaw's gap
    put(6.5, 23.5, 4.5, true);                                                  // the ring end
    put(6.5, 23.5, 1.8, false);
    Pen andPart{img, 60, 450, 30, 30}, orPart{img, 90, 450, 30, 30};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool edge = mask[y][x] && (x == 0 || y == 29 || !mask[y][x - 1] || !mask[y + 1][x]);
            andPart.px(x, y, mask[y][x] ? (edge ? kRedDark : kRed) : kWhite);
            orPart.px(x, y, mask[y][x] ? kWhite : kBlack);
        }
}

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

const std::vector<std::string> kMouthCalm = {"..............", "..............", "..............",
                                             "..k........k..", "...kkkkkkkk...", "..............",
                                             "..............", ".............."};

const std::vector<std::vector<std::string>> kEyeVariants = {
    {".gggg....gggg.", "..............", "...kk.....kk..", "..k..k...k..k.", ".k....k.k....k",
     "..............", ".............."},
    {"..ggg....ggg..", "...kk.....kk..", "..kWkk...kWkk.", "..kkkk...kkkk.", "..kkkk...kkkk.",
     "...kk.....kk..", ".............."},
    {"....gg..gg....", "..gg......gg..", "..............", "..kkkk...kkkk.", "...kk.....kk..",
     "..............", ".............."},
    {"..............", ".ggg......ggg.", "..............", ".kkkk....kkkk.", "..............",
     "...........b..", "...........b.."}};

const std::vector<std::vector<std::string>> kMouthVariants = {
    {"..............", ".k..........k.", ".kkkkkkkkkkkk.", "..kRRRRRRRRk..", "..kRRRRRRRRk..",
     "...kRRRRRRk...", "....kkkkkk....", ".............."},
    {"..............", "..............", ".kkkkkkkkkkkk.", ".kWWWWWWWWWWk.", "..kWWWWWWWWk..",
     "...kkkkkkkk...", "..............", ".............."},
    {"..............", "..............", "..............", "....kkkkkk....", "...k......k...",
     "..k........k..", "..............", ".............."},
    {"..............", "..............", ".....kkkk.....", "....kRRRRk....", "....kRRRRk....",
     ".....kkkk.....", "..............", ".............."}};

void drawFace(Image& img) {
    Pen p{img, 120, 450, 30, 30};
    p.fill(0, 0, 30, 30, 0x88B8E0);
    p.fill(3, 27, 24, 3, kBlue);  // jacket
    p.tri(11, 27, 18, 27, 14, 29, kOffWhite);
    p.ellipse(1.5, 14.5, 2.2, 3.2, kSkin);  // ears
    p.ellipse(27.5, 14.5, 2.2, 3.2, kSkin);
    p.ellipse(14.5, 14.0, 12.5, 14.0, kSkin);
    // The eye and mouth areas must be plain skin, as the variants pasted over them are.
    p.fill(8, 9, 14, 19, kSkin);
    // Grey hair only at the sides and back: a friendly, balding elder.
    p.ellipse(3.5, 9.5, 2.5, 5, 0xB0B0B0);
    p.ellipse(25.5, 9.5, 2.5, 5, 0xB0B0B0);
    p.line(10, 3, 19, 3, 0xE8BC94);  // a shine on the bald head
    p.fill(4, 17, 3, 2, 0xF0A8A0);   // cheeks
    p.fill(23, 17, 3, 2, 0xF0A8A0);
    p.map(13, 16, {".kk.", "k..k"}, faceKey);                 // nose
    p.map(9, 18, {".gggg..gggg.", "gggggggggggg"}, faceKey);  // moustache
    p.map(8, 9, kEyesCalm, faceKey);
    p.map(8, 20, kMouthCalm, faceKey);
    // Variants: the top pair pleased, the bottom pair disappointed.
    for (int v = 0; v < 4; ++v) {
        Pen part{img, 150 + 15 * (v % 2), 450 + 15 * (v / 2), 15, 15};
        part.fill(0, 0, 15, 15, kSkin);
        part.map(0, 0, kEyeVariants[std::size_t(v)], faceKey);
        part.map(0, 7, kMouthVariants[std::size_t(v)], faceKey);
    }
}

void drawGate(Image& img) {
    Pen top{img, 60, 0, 30, 15};
    top.fill(0, 0, 30, 15, kSky);
    top.disc(24, 3, 2, 0xFFF0A0);  // the sun
    for (int x : {4, 22}) {
        top.fill(x, 3, 4, 12, kRed);
        top.fill(x + 3, 3, 1, 12, kRedDark);
        top.fill(x - 1, 13, 6, 2, kGreyDark);
        top.disc(x + 1.5, 2, 2, kGold);
    }
    top.fill(8, 4, 14, 5, kYellow);  // the name board
    top.box(8, 4, 14, 5, kOrange);
    for (int x = 10; x < 20; x += 3) top.fill(x, 6, 2, 1, kRed);
    for (int x = 8; x < 22; ++x) top.px(x, 9, x % 2 ? kPink : kBlue);  // bunting
    Pen button{img, 60, 15, 30, 15};
    button.speckle(kLightGreen, {0xA0DC90, 0xC0F0B0}, 10, gRng);
}

}  // namespace spritegen
