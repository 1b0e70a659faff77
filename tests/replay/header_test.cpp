// The top of the side panel: the caption centred on its park name, the stage box's text inside its box in
// every game mode, and the status box's numbers clear of their labels and inside the box.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game_session.h"
#include "state/text.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"

namespace mirandel::testing {
namespace {

class HeaderTest : public GameSessionTest {
  protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        if (HasFatalFailure()) return;
        run("redraw");
    }
    // The side panel, painted over in a colour the game never draws there.
    Image& clearedPanel() {
        Image& panel = game().surf.P2.img;
        std::fill(panel.px.begin(), panel.px.end(), kBackground);
        return panel;
    }
    static constexpr std::uint32_t kBackground = 0x123456;
};

TEST_F(HeaderTest, StageTextStaysInsideItsBox) {
    struct Case {
        int gameMode;
        int storyProgress;
    };
    for (Case c : {Case{1, 1}, {2, 2}, {3, 3}, {4, 1}, {4, 3}, {4, 4}}) {
        SCOPED_TRACE(::testing::Message()
                     << "gameMode " << c.gameMode << ", storyProgress " << c.storyProgress);
        state().gameMode = static_cast<Byte>(c.gameMode);
        state().storyProgress = static_cast<Byte>(c.storyProgress);
        Image& panel = clearedPanel();
        drawHeader(game());
        // Between the stage box (x 53..95) and the data label (from x 100) nothing may be drawn.
        for (int x = 96; x <= 99; ++x)
            for (int y = 35; y <= 53; ++y) ASSERT_EQ(panel.at(x, y), kBackground) << x << "," << y;
        // The text is there: the box holds black pixels.
        int ink = 0;
        for (int x = 54; x <= 94; ++x)
            for (int y = 36; y <= 52; ++y) ink += panel.at(x, y) == paletteRgb(kBlack);
        EXPECT_GT(ink, 20);
    }
}

TEST_F(HeaderTest, CaptionCentresAParkNameOfEightCharacters) {
    // Each character is taken as 16 pixels wide: eight fill x 10..137 (the shadow one pixel right), so the
    // name is centred on the 150-pixel panel whatever the widths of its glyphs.
    for (const char* name : {"ミランデルパ－ク", "イイイイイイイイ", "ア"}) {
        SCOPED_TRACE(name);
        state().slotLabels[3] = name;
        const int n = static_cast<int>(charCount(name));
        Image& panel = clearedPanel();
        drawCaption(game());
        int left = 150, right = -1;
        std::vector<int> perCell(std::size_t(n), 0);
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 150; ++x) {
                if (panel.at(x, y) == kBackground) continue;
                left = std::min(left, x), right = std::max(right, x);
                const int cell = (x - (74 - 8 * n)) / 16;
                if (cell >= 0 && cell < n) ++perCell[std::size_t(cell)];
            }
        EXPECT_GE(left, 74 - 8 * n);
        EXPECT_LE(right, 75 + 8 * n);
        // Balanced: the blank margins at both ends differ by a few pixels at most.
        EXPECT_LE(std::abs((left - (74 - 8 * n)) - (75 + 8 * n - right)), 3);
        for (int i = 0; i < n; ++i) EXPECT_GT(perCell[std::size_t(i)], 0) << "cell " << i;
    }
}

TEST_F(HeaderTest, StatusNumbersLeaveTheLabelsClean) {
    // The ink boxes of the labels' glyphs, printed in yellow at (7, 60) and (7, 77).
    struct Box {
        int x0, y0, x1, y1;
    };
    std::vector<Box> labels;
    Font& font = *game().pf.font;
    auto addLabel = [&](int x, int y, std::u32string_view text) {
        const int baseline = y + font.ascent(Font::kSmallPixels);
        for (char32_t c : text) {
            const Glyph& g = font.glyph(c, Font::kSmallPixels, FontWeight::Bold);
            if (g.w > 0)
                labels.push_back(
                    {x + g.left, baseline - g.top, x + g.left + g.w - 1, baseline - g.top + g.h - 1});
            x += g.advance;
        }
    };
    addLabel(7, 60, U"営業日数    年     ヶ月");
    addLabel(7, 77, U"資金");
    ASSERT_EQ(labels.size(), 9u);
    // Months 9 to 11 and a year end; nine, ten and twenty years, with one- and two-digit months.
    for (int months : {9, 10, 11, 12, 119, 120, 131, 240}) {
        SCOPED_TRACE("monthsElapsed " + std::to_string(months));
        state().monthsElapsed = static_cast<Byte>(months);
        Image& panel = clearedPanel();
        drawStatus(game());
        int white = 0, yellow = 0;
        for (const Box& b : labels)
            for (int y = b.y0; y <= b.y1; ++y)
                for (int x = b.x0; x <= b.x1; ++x) {
                    white += panel.at(x, y) == paletteRgb(kWhite);
                    yellow += panel.at(x, y) == paletteRgb(kYellow);
                }
        EXPECT_EQ(white, 0);
        EXPECT_GT(yellow, 9 * 10);
        // Both numbers are drawn: white ink left of 年 and left of ヶ.
        auto whiteIn = [&](int x0, int x1) {
            int n = 0;
            for (int y = 60; y < 72; ++y)
                for (int x = x0; x <= x1; ++x) n += panel.at(x, y) == paletteRgb(kWhite);
            return n;
        };
        EXPECT_GT(whiteIn(58, labels[4].x0 - 1), 0);
        EXPECT_GT(whiteIn(labels[4].x1 + 1, labels[5].x0 - 1), 0);
    }
}

TEST_F(HeaderTest, ExtremeFundsStayInsideTheStatusBox) {
    // Funds from a damaged file, the largest and the smallest the currency holds.
    for (std::int64_t raw :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(raw);
        state().funds = Currency::fromRaw(raw);
        Image& panel = clearedPanel();
        drawStatus(game());
        for (int y = 0; y < panel.h; ++y)
            for (int x = 0; x < panel.w; ++x)
                if (x < 3 || x > 144 || y < 58 || y > 89) {
                    ASSERT_EQ(panel.at(x, y), kBackground) << x << "," << y;
                }
        // The figure runs to the box's edge.
        int white = 0;
        for (int y = 77; y < 89; ++y)
            white += panel.at(140, y) == paletteRgb(kWhite) || panel.at(143, y) == paletteRgb(kWhite);
        EXPECT_GT(white, 0);
    }
}

}  // namespace
}  // namespace mirandel::testing
