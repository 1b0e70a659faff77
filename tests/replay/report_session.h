// The report screens' fixture: a park reached through the title like a player reaches it, the presses that
// open the finance report and the survey, and a check that a surface shows a text at a place.
#pragma once

#include <string>
#include <string_view>

#include "game_session.h"
#include "park/catalogue.h"
#include "ui/draw.h"

namespace mirandel::testing {

class ReportTest : public GameSessionTest {
  protected:
    // A park named ア in the main menu: a story game (stage 1) or a free one, sounds forgotten.
    void startPark(bool story) {
        run(story ? "press panel left 70 43" : "press panel left 70 18");
        run("press panel left 15 240\npress panel left 25 215");
        ASSERT_EQ(state().uiMode, 4);
        ASSERT_EQ(state().gameMode, story ? 1 : 4);
        effects();
    }
    // One level-1 attraction (kind 14) above the gate, priced 100 yen: a park that trades.
    void layOutSmallPark() {
        state().tileMap[8][14] = 14;
        state().tileFee[8][14] = 10;
    }
    void openFinanceReport() { panel(70, 348); }
    void openSurvey() { panel(70, 323); }
    void back() { panel(70, 106); }
    // "営業開始" from the main menu, then "工事に入る" back to it: one month traded.
    void tradeOneMonth() {
        panel(70, 107);
        ASSERT_EQ(state().uiMode, 1);
        panel(70, 132);
        ASSERT_EQ(state().uiMode, 4);
        effects();
    }

    // The surface shows the text printed at (x, y) in the colour: in the box the text covers, the pixels of
    // that colour are exactly those that printing it there on a blank surface gives.
    ::testing::AssertionResult showsText(const Surface& target, int x, int y, std::string_view text,
                                         int colour) {
        Surface ref(target.img.w, target.img.h, kBlank, target.font);
        ref.text.sizePt = target.text.sizePt;
        setTextColour(ref, colour);
        const int w = textWidth(ref, text);
        printAt(ref, x, y, text);
        const std::uint32_t ink = paletteRgb(colour);
        int refInk = 0, missing = 0, extra = 0;
        for (int py = y; py < std::min(y + kLineHeight, target.img.h); ++py)
            for (int px = std::max(x - 1, 0); px < std::min(x + w + 2, target.img.w); ++px) {
                const bool want = ref.img.at(px, py) == ink;
                const bool have = target.img.at(px, py) == ink;
                refInk += want;
                missing += want && !have;
                extra += have && !want;
            }
        if (!text.empty() && refInk == 0) return ::testing::AssertionFailure() << "the text has no ink";
        if (missing || extra)
            return ::testing::AssertionFailure()
                   << "\"" << text << "\" at (" << x << ", " << y << "): " << missing << " pixels missing, "
                   << extra << " other pixels";
        return ::testing::AssertionSuccess();
    }
    // No pixel of the colour inside the rectangle from (x0, y0) to (x1, y1).
    static int pixelsOf(const Surface& s, int colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += s.img.at(x, y) == paletteRgb(colour);
        return n;
    }

    static constexpr std::uint32_t kBlank = 0x123456;
    // Small text and its bold overstrike stay within these rows below the print position.
    static constexpr int kLineHeight = 14;
};

}  // namespace mirandel::testing
