// The header line: the stage box's text stays inside its box in every game mode.
#include <algorithm>

#include "game_session.h"
#include "ui/money_display.h"

namespace mirandel::testing {
namespace {

class HeaderTest : public GameSessionTest {};

TEST_F(HeaderTest, StageTextStaysInsideItsBox) {
    run("redraw");
    struct Case {
        int gameMode;
        int storyProgress;
    };
    for (Case c : {Case{1, 1}, {2, 2}, {3, 3}, {4, 1}, {4, 3}, {4, 4}}) {
        SCOPED_TRACE(::testing::Message()
                     << "gameMode " << c.gameMode << ", storyProgress " << c.storyProgress);
        state().gameMode = static_cast<Byte>(c.gameMode);
        state().storyProgress = static_cast<Byte>(c.storyProgress);
        Image& panel = game().surf.P2.img;
        std::fill(panel.px.begin(), panel.px.end(), paletteRgb(kRed));
        drawHeader(game());
        // Between the stage box (x 53..95) and the data label (from x 100) nothing may be drawn.
        for (int x = 96; x <= 99; ++x)
            for (int y = 35; y <= 53; ++y) ASSERT_EQ(panel.at(x, y), paletteRgb(kRed)) << x << "," << y;
        // The text is there: the box holds black pixels.
        int ink = 0;
        for (int x = 54; x <= 94; ++x)
            for (int y = 36; y <= 52; ++y) ink += panel.at(x, y) == paletteRgb(kBlack);
        EXPECT_GT(ink, 20);
    }
}

}  // namespace
}  // namespace mirandel::testing
