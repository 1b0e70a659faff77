// Drawing conventions: inclusive boxes and lines, clipping at every edge, OR/AND masking, scaled copies.
#include "ui/draw.h"

#include <gtest/gtest.h>

using namespace mirandel;

namespace {
int countColour(const Surface& s, int colour) {
    int n = 0;
    for (auto p : s.img.px) n += p == paletteRgb(colour);
    return n;
}
}  // namespace

TEST(Draw, BoxesIncludeBothCorners) {
    Surface s(20, 20, 0);
    fillBox(s, 2, 3, 4, 5, kRed);
    EXPECT_EQ(countColour(s, kRed), 5 * 6);
    EXPECT_EQ(s.img.at(2, 3), paletteRgb(kRed));
    EXPECT_EQ(s.img.at(6, 8), paletteRgb(kRed));
    EXPECT_NE(s.img.at(7, 8), paletteRgb(kRed));
    Surface f(20, 20, 0);
    frameBox(f, 0, 0, 29, 29, kDarkBlue);  // a cell outline reaching past the surface
    EXPECT_EQ(countColour(f, kDarkBlue), 20 + 19);
}

TEST(Draw, LinesIncludeBothEnds) {
    Surface s(200, 40, 0);
    drawLine(s, 14, 18, 121, 0, kBlack + 15);  // the button's bottom edge reaches x 135
    EXPECT_EQ(s.img.at(14, 18), paletteRgb(kWhite));
    EXPECT_EQ(s.img.at(135, 18), paletteRgb(kWhite));
    EXPECT_EQ(countColour(s, kWhite), 122);
    drawLine(s, 5, 5, 0, 0, kRed);
    EXPECT_EQ(countColour(s, kRed), 1);
}

TEST(Draw, EverythingClipsAndNothingWraps) {
    struct Case {
        int x, y, w, h, expected;
    };
    // A 10 x 10 surface; boxes hanging over each edge keep only their inside part.
    for (Case c :
         {Case{-3, -3, 5, 5, 9}, {8, 8, 5, 5, 4}, {-20, 0, 5, 0, 0}, {9, 0, 0, 9, 10}, {0, 9, 100, 5, 10}}) {
        Surface s(10, 10, 0);
        fillBox(s, c.x, c.y, c.w, c.h, kYellow);
        EXPECT_EQ(countColour(s, kYellow), c.expected) << c.x << "," << c.y;
    }
    Surface src(30, 30, paletteRgb(kRed));
    Surface dst(10, 10, 0);
    copyCell(dst, src, 5, 5, 30, 30, 0, 0);
    EXPECT_EQ(countColour(dst, kRed), 25);
    copyCell(dst, src, -3, 0, 10, 1, 25, 0);  // the source runs off its right edge too: 2 pixels land
    EXPECT_EQ(dst.img.at(0, 0), paletteRgb(kRed));
    EXPECT_EQ(dst.img.at(1, 0), paletteRgb(kRed));
    EXPECT_EQ(dst.img.at(2, 0), 0u);
}

TEST(Draw, OrThenAndLeavesOnlyTheShape) {
    // A 3-pixel "sprite": the middle pixel is the shape, coloured red.
    Surface sheet(6, 1, 0);
    sheet.img.at(0, 0) = 0xFFFFFF;  // AND part: white background, red shape
    sheet.img.at(1, 0) = paletteRgb(kRed);
    sheet.img.at(2, 0) = 0xFFFFFF;
    sheet.img.at(3, 0) = 0x000000;  // OR part: black background, white shape
    sheet.img.at(4, 0) = 0xFFFFFF;
    sheet.img.at(5, 0) = 0x000000;
    for (std::uint32_t ground : {0x008000u, 0x123456u, 0xFFFFFFu, 0u}) {
        Surface map(3, 1, ground);
        copyCell(map, sheet, 0, 0, 3, 1, 3, 0, CopyMode::Or);
        copyCell(map, sheet, 0, 0, 3, 1, 0, 0, CopyMode::And);
        EXPECT_EQ(map.img.at(0, 0), ground);
        EXPECT_EQ(map.img.at(1, 0), paletteRgb(kRed));
        EXPECT_EQ(map.img.at(2, 0), ground);
    }
}

TEST(Draw, ScaledCopyDoublesEachPixel) {
    Image sheet(2, 1);
    sheet.at(0, 0) = 1;
    sheet.at(1, 0) = 2;
    Surface s(5, 3, 0);
    paintScaled(s, sheet, 1, 1, 4, 2, 0, 0, 2, 1);
    EXPECT_EQ(s.img.at(1, 1), 1u);
    EXPECT_EQ(s.img.at(2, 2), 1u);
    EXPECT_EQ(s.img.at(3, 1), 2u);
    EXPECT_EQ(s.img.at(4, 2), 2u);
    EXPECT_EQ(s.img.at(0, 0), 0u);
}
