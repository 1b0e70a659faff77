// Drawing conventions: inclusive boxes and lines, clipping at every edge, OR/AND masking, scaled copies,
// and the map's picture at the window's scale kept only where text lies.
#include "ui/draw.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frontends/common/glyph_runs.h"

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

namespace {
// Glyphs of varied ink that reach a row above and below the line, as real faces do, so that the rows a
// 1x glyph and its scaled glyph lie on differ.
class StripeFont : public Font {
  public:
    const Glyph& glyph(char32_t c, int px, FontWeight) override {
        Glyph& g = made_[{c, px}];
        if (g.advance) return g;
        g.advance = px / 2 + 1;
        g.w = px / 2;
        g.h = px + 2 + int(c % 3);
        g.top = px - 1 + int(c % 2);
        g.coverage.assign(std::size_t(g.w * g.h), 0);
        for (int row = 0; row < g.h; ++row)
            for (int col = 0; col < g.w; ++col)
                if ((row + col + int(c)) % 3 != 0) g.coverage[std::size_t(row * g.w + col)] = 255;
        findRuns(g);
        return g;
    }
    int ascent(int px) override { return px - 2; }
    int lineHeight(int px) override { return px + 3; }

  private:
    std::map<std::pair<char32_t, int>, Glyph> made_;
};

// The same drawings on the map, text first near the middle and then above and below it, so that the kept
// band grows both ways, with fills, lines and masked copies across its edges.
void drawAcrossTheBand(Surfaces& s) {
    for (int x = 0; x < s.P3.img.w; ++x)
        for (int y = 0; y < s.P3.img.h; ++y) s.P3.img.at(x, y) = std::uint32_t(x * 2654435761u ^ y * 40503u);
    setTextColour(s.P1, kYellow);
    for (const int y : {230, 200, 300, 250}) printAt(s.P1, 30 + y / 4, y, "ABCDE");
    fillBox(s.P1, 100, 190, 60, 300, kRed);
    drawLine(s.P1, 0, 225, 479, 20, kBlue);
    copyCell(s.P1, s.P3, 300, 180, 40, 100, 0, 0, CopyMode::Or);
    copyCell(s.P1, s.P3, 320, 400, 40, 100, 40, 0, CopyMode::And);
    copyCell(s.P1, s.P3, 10, 0, 40, 40, 80, 0);
    setFontSize(s.P1, 20);
    printAt(s.P1, 200, 300, "CBA");
}
}  // namespace

// The map keeps its picture at the window's scale only for the rows that text was drawn in, and repeats
// img's pixels elsewhere: the window must show what a picture kept whole shows.
TEST(Draw, TheScaledBandShowsWhatAWholeScaledPictureShows) {
    StripeFont font;
    for (const int scale : {2, 3}) {
        SCOPED_TRACE(std::to_string(scale) + "x");
        Surfaces band(&font), whole(&font);
        band.setScale(scale);
        whole.setScale(scale);
        whole.P1.keepScaled(0, whole.P1.img.h - 1);
        drawAcrossTheBand(band);
        drawAcrossTheBand(whole);
        EXPECT_LT(band.P1.keptRows(), band.P1.img.h);
        EXPECT_EQ(band.P1.img.px, whole.P1.img.px);
        EXPECT_EQ(band.P1.scaledPicture().px, whole.P1.scaled.px);
        EXPECT_EQ(composeScaledWindow(band).px, composeScaledWindow(whole).px);
    }
}
