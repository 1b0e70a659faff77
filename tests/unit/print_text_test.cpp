// Printing text: where small text sits below its print position, the rule that keeps bold text inside its
// box, the cut at the box's edge, and characters laid out in cells of a fixed width.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "shared_font.h"
#include "state/text.h"
#include "ui/draw.h"

namespace mirandel {
namespace {

class PrintTextTest : public ::testing::Test {
  protected:
    // A black 200 x 40 surface with white text.
    Surface blank() {
        Surface s(200, 40, 0, &font());
        setTextColour(s, kWhite);
        return s;
    }
    static Font& font() { return sharedFont(); }

    struct Ink {
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, count = 0;
    };
    // Every pixel the text touched on the black surface.
    static Ink inkOf(const Surface& s) {
        Ink k;
        for (int y = 0; y < s.img.h; ++y)
            for (int x = 0; x < s.img.w; ++x)
                if (s.img.at(x, y) != 0) {
                    k.left = std::min(k.left, x), k.right = std::max(k.right, x);
                    k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
                    ++k.count;
                }
        return k;
    }
    // The ink of the text's glyphs in one weight, summed.
    static int glyphInk(std::string_view text, FontWeight weight) {
        int n = 0;
        for (char32_t c : decodeUtf8(text)) {
            const Glyph& g = font().glyph(c, Font::kSmallPixels, weight);
            n += static_cast<int>(std::count(g.coverage.begin(), g.coverage.end(), 255));
        }
        return n;
    }
};

TEST_F(PrintTextTest, SmallTextFillsTheTwelveRowsBelowItsPrintPosition) {
    // Tall kanji, a descender and bracket marks between them reach the top and the bottom of the cell.
    Surface s = blank();
    setCursor(s, 10, 20);
    printText(s, "営業gｹ「」");
    const Ink k = inkOf(s);
    EXPECT_EQ(k.top, 20);
    EXPECT_LE(k.bottom, 31);
    EXPECT_GE(k.bottom, 29);
    // The print position moves to the start of the next line.
    EXPECT_EQ(s.text.x, 0);
    EXPECT_EQ(s.text.y, 32);
}

TEST_F(PrintTextTest, BoldWhenItsInkEndsInsideTheBoxOtherwiseRegularAndCut) {
    const std::string text = "施設設置 ";  // the trailing blank has no ink and does not count
    Surface wide = blank();
    setCursor(wide, 10, 10);
    printText(wide, text);
    const Ink bold = inkOf(wide);
    ASSERT_EQ(bold.count, glyphInk(text, FontWeight::Bold));
    struct Case {
        const char* what;
        int rightEdge;
        FontWeight weight;
    };
    const Case cases[] = {
        {"the box ends where the bold ink ends", bold.right, FontWeight::Bold},
        {"one column short", bold.right - 1, FontWeight::Regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface s = blank();
        setCursor(s, 10, 10);
        printText(s, text, c.rightEdge);
        const Ink k = inkOf(s);
        EXPECT_LE(k.right, c.rightEdge);
        EXPECT_EQ(k.count, glyphInk(text, c.weight));
    }
    // A box far too narrow: regular, and not one pixel past its edge.
    Surface s = blank();
    setCursor(s, 10, 10);
    printText(s, text, 30);
    const Ink k = inkOf(s);
    EXPECT_EQ(k.right, 30);
    EXPECT_LT(k.count, glyphInk(text, FontWeight::Regular));
}

TEST_F(PrintTextTest, CellsCentreEachCharacterWhateverItsWidth) {
    // In 16-pixel cells at 12 points, each character's ink stays inside its own cell, narrow or wide.
    const std::u32string name = U"ミランデルパ－ク";
    Surface s = blank();
    setFontSize(s, 12);
    setCursor(s, 10, 5);
    printInCells(s, encodeUtf8(name), 16);
    for (std::size_t i = 0; i < name.size(); ++i) {
        Surface one = blank();
        setFontSize(one, 12);
        setCursor(one, 10 + 16 * int(i), 5);
        printInCells(one, encodeUtf8(name.substr(i, 1)), 16);
        const Ink k = inkOf(one);
        SCOPED_TRACE(i);
        EXPECT_GE(k.left, 10 + 16 * int(i));
        EXPECT_LE(k.right, 10 + 16 * int(i) + 15);
        // Centred: the blank columns left and right of the ink differ by at most one pixel and a rounding.
        EXPECT_LE(std::abs((k.left - (10 + 16 * int(i))) - (10 + 16 * int(i) + 15 - k.right)), 2);
    }
    const Ink all = inkOf(s);
    EXPECT_GE(all.left, 10);
    EXPECT_LE(all.right, 10 + 16 * int(name.size()) - 1);
}

}  // namespace
}  // namespace mirandel
