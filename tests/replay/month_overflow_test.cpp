// A month whose numbers leave their types ends in the meteor catastrophe: the map goes dark, the game is
// reset and the title menu returns, and nothing crashes.
#include <filesystem>
#include <string>
#include <vector>

#include "month_session.h"
#include "save/resume_file.h"
#include "screens/trading_screen.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

using MonthOverflow = MonthTest;

// A park packed with 219 level-3 attractions of 8 kinds priced 10 yen, 36 trees, 30 characters and an
// admission of 10 yen. levelSum 658: base 52,690, variety rating 7 divides by 3 (17,563), characters
// x 1.6 (28,101); the fee is far below fair (a = 2632 / 2), popularity 14.16 x 1.19 = 16.9: about
// 475,000 customers. With customers last month and no mechanics, the first attraction joined to the
// gate rolls K = 475,000 div 500 + 16 = 965 and 965 x 0.5 does not fit the byte.
TEST_F(MonthOverflow, BreakdownRollAboveAByteEndsInTheCatastrophe) {
    GameState& s = state();
    int kind = 34;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const bool tree = y == 15 || (y == 14 && x != 8) || (y == 13 && x >= 10);
            if (x == kEntranceX && y == kEntranceY) continue;
            if (tree) {
                place(2, x, y);
            } else {
                place(kind, x, y, 1);
                kind = kind == 41 ? 34 : kind + 1;
            }
        }
    s.admissionFee = 1;
    s.staffCount = {0, 0, 0, 30};
    // Last month had customers, and enough sweepers for the area (25 div 10 is below 26).
    s.monthHistory[0][1] = Currency::fromYen(1);
    s.lastUpkeep[1] = 26;
    s.uiMode = 1;
    queue({0.0, 0.5});
    continueBusiness(game());

    EXPECT_EQ(s.incident, 40);
    EXPECT_EQ(s.uiMode, 0);
    EXPECT_EQ(s.monthsElapsed, 0);
    EXPECT_EQ(s.funds, Currency::fromYen(10'000'000));
    EXPECT_EQ(s.tileMap[0][0], 0);
    EXPECT_EQ(s.tileMap[8][15], 1);
    EXPECT_EQ(s.staffCount[3], 0);
    const std::vector<std::string> music = session().music().takeLog();
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music.back(), "CLOSE bgm");
    // The map is dark blue with the message box of the meteor on it.
    EXPECT_EQ(game().surf.P1.img.at(5, 5), paletteRgb(kDarkBlue));
    EXPECT_EQ(game().surf.P1.img.at(241, 111), paletteRgb(kDarkGreen));
    EXPECT_EQ(game().surf.P1.img.at(239, 109), paletteRgb(kLightGreen));

    // The game goes on from the title: a new park trades normally.
    s.gameMode = 4;
    s.uiMode = 4;
    place(14, 8, 14, 10);
    queue({0.0});
    startBusiness(game());
    EXPECT_EQ(s.monthsElapsed, 1);
    EXPECT_EQ(s.visitors, 33);
}

// Any failure inside the month ends the same way, for example a tile code no facility has (58, as a
// damaged saved game could hold) met by the census. The game is over: nothing is left to continue.
TEST_F(MonthOverflow, UnknownTileCodeEndsInTheCatastrophe) {
    place(14, 8, 14, 10);
    ASSERT_TRUE(writeResumeFile(kResumeFileName, resumePointOf(state(), {"ＮＥＷ", false})));
    state().tileMap[3][3] = 58;
    queue({0.0});
    startBusiness(game());
    EXPECT_EQ(state().incident, 40);
    EXPECT_EQ(state().uiMode, 0);
    EXPECT_EQ(state().tileMap[3][3], 0);
    EXPECT_FALSE(std::filesystem::exists(kResumeFileName));
}

}  // namespace
}  // namespace mirandel::testing
