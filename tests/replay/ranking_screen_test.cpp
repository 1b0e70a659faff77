// The ranking screens: both pictures against stored references, the presses of the ranking display, and
// tables that only a damaged file could hold. Set MIRANDEL_UPDATE_PICTURES=1 to write the references anew
// after a deliberate change of the drawing (and look at them before committing).
#include "screens/ranking_screen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "month_session.h"
#include "ranking_tables.h"
#include "reference_picture.h"
#include "ui/png.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

using Sounds = std::vector<int>;

class RankingScreen : public MonthTest {
  protected:
    void SetUp() override {
        MonthTest::SetUp();
        if (HasFatalFailure()) return;
        GameState& s = state();
        s.monthsElapsed = 36;
        setTable(s, kFirstYearTable);
        const RankingRow years[] = {
            {6, 31, 7, 21, 4, 40, 8, 44}, {4, 45, 5, 38, 3, 62, 10, 41}, {2, 94, 3, 96, 1, 101, 1, 77}};
        for (std::size_t y = 0; y < 20; ++y)
            for (std::size_t k = 0; k < 8; ++k) s.rankHistory[k][y] = y < 3 ? years[y][k] : 5;
    }

    void expectMapPicture(const std::string& name) { expectPicture(game().surf.P1.img, "ranking", name); }

    // Whether the map shows which screen: the year's table has its dark blue box from x 15, the history
    // from x 75.
    bool showsYearTable() { return game().surf.P1.img.at(20, 20) == paletteRgb(kDarkBlue); }
    bool showsHistory() {
        return game().surf.P1.img.at(20, 20) == paletteRgb(kDarkGreen) &&
               game().surf.P1.img.at(80, 20) == paletteRgb(kDarkBlue);
    }
    // Any white (the rows' text) in the block.
    bool hasWhite(int x, int y, int w, int h) {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (game().surf.P1.img.at(x + dx, y + dy) == paletteRgb(kWhite)) return true;
        return false;
    }
};

// Year 1's table with the player's shared 6th place (framed in yellow), shared category ranks and park
// 6's negative assets, shown through the save menu's ranking button.
TEST_F(RankingScreen, TheYearTableAsDrawn) {
    state().monthsElapsed = 12;
    effects();
    openRankingDisplay(game());
    EXPECT_EQ(state().uiMode, 3);
    EXPECT_EQ(effects(), Sounds{1});
    expectMapPicture("year_ranking.png");
    const Image& m = game().surf.P1.img;
    EXPECT_EQ(m.at(36, 63 + 17 * 5 + 1), paletteRgb(kYellow));
    EXPECT_EQ(m.at(35, 63 + 17 * 5), paletteRgb(kMagenta));
    EXPECT_EQ(m.at(167, 300), paletteRgb(kMagenta));
    // The panel's notice over the save menu, its ranking button left showing below.
    const Image& p = game().surf.P2.img;
    EXPECT_EQ(p.at(6, 116), paletteRgb(kOliveBrown));
    EXPECT_EQ(p.at(141, 353), paletteRgb(kOliveBrown));
}

// Three years ranked: the later years show their labels only, whatever the history holds for them.
TEST_F(RankingScreen, TheHistoryAsDrawn) {
    state().uiMode = 3;
    map(375, 30);
    EXPECT_EQ(effects(), Sounds{2});
    expectMapPicture("yearly_history.png");
    EXPECT_TRUE(hasWhite(160, 63 + 17 * 2 + 2, 280, 14));
    for (int y = 3; y < 20; ++y) EXPECT_FALSE(hasWhite(160, 63 + 17 * y + 2, 280, 14)) << "year " << y + 1;
}

TEST_F(RankingScreen, PressesOfTheRankingDisplay) {
    GameState& s = state();
    // Before a year has been ranked the save menu's button does nothing.
    s.monthsElapsed = 11;
    effects();
    openRankingDisplay(game());
    EXPECT_EQ(s.uiMode, 4);
    EXPECT_EQ(effects(), Sounds{});
    EXPECT_FALSE(showsYearTable());

    s.monthsElapsed = 12;
    openRankingDisplay(game());
    ASSERT_EQ(s.uiMode, 3);
    EXPECT_TRUE(showsYearTable());
    effects();

    struct Step {
        const char* what;
        const char* surface;
        bool right;
        double x, y;
        Sounds sounds;
        bool history;  // which screen shows afterwards
    };
    const std::vector<Step> steps = {
        {"the history button", "map", false, 375, 30, {2}, true},
        {"the ranking button's top edge", "panel", false, 70, 361, {}, true},
        {"the ranking button's bottom edge", "panel", false, 70, 379, {}, true},
        {"the ranking button", "panel", false, 70, 370, {1}, false},
        {"the history button with the right button", "map", true, 375, 30, {}, false},
        {"the history button's left edge", "map", false, 310, 30, {}, false},
        {"the history button's right edge", "map", false, 440, 30, {}, false},
        {"the history button's top edge", "map", false, 375, 21, {}, false},
        {"the history button's bottom edge", "map", false, 375, 40, {}, false},
        {"elsewhere on the map", "map", false, 200, 200, {}, false},
        {"the history button again", "map", false, 439.5, 39.5, {2}, true},
        {"elsewhere on the panel", "panel", false, 70, 200, {}, true},
        {"the ranking button, right", "panel", true, 70, 362, {1}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        press(step.surface, step.right, step.x, step.y);
        EXPECT_EQ(effects(), step.sounds);
        EXPECT_EQ(s.uiMode, 3);
        EXPECT_EQ(showsHistory(), step.history);
        EXPECT_EQ(showsYearTable(), !step.history);
    }

    // Back to the main menu and the park's map.
    panel(70, 106);
    EXPECT_EQ(s.uiMode, 4);
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_FALSE(showsYearTable());
    EXPECT_FALSE(showsHistory());
}

TEST_F(RankingScreen, TheStoryCanHideTheHistoryButton) {
    showYearRanking(game());
    EXPECT_EQ(game().surf.P1.img.at(311, 22), paletteRgb(kOliveBrown));
    hideYearlyRankingButton(game());
    for (auto [x, y] : {std::pair{310, 21}, {375, 30}, {440, 40}})
        EXPECT_EQ(game().surf.P1.img.at(x, y), paletteRgb(kDarkBlue)) << x << ", " << y;
}

TEST(RivalNames, FourteenRivalsAndNothingElse) {
    EXPECT_EQ(rivalName(0), "東京ﾃﾞｨｽﾞﾐｰﾗﾝﾄﾞ");
    EXPECT_EQ(rivalName(7), "メムコ・ナンジャタウン");
    EXPECT_EQ(rivalName(13), "関ヶ原メメードランド");
    for (int park : {-1, 14, 15, 255, -32768}) EXPECT_TRUE(rivalName(park).empty()) << park;
}

// A name too long for its column is cut before the column's first line; the longest rival's fits.
TEST_F(RankingScreen, ALongNameStopsBeforeThePositionColumn) {
    state().slotLabels[3] = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ";
    showYearRanking(game());
    const int player = 63 + 17 * 5;
    EXPECT_TRUE(hasWhite(150, player + 2, 17, 14));
    EXPECT_FALSE(hasWhite(167, player + 2, 6, 14));
    for (int y = player + 2; y < player + 16; ++y)
        EXPECT_EQ(game().surf.P1.img.at(167, y), paletteRgb(kMagenta)) << y;
    const int seventh = 63 + 17 * 6;  // park 7
    EXPECT_TRUE(hasWhite(120, seventh + 2, 40, 14));
    EXPECT_FALSE(hasWhite(167, seventh + 2, 6, 14));
}

// A damaged file: park numbers without a park draw no name (not the row before's), values beyond their
// ranges print as they are, and a month count past 240 shows all twenty years.
TEST_F(RankingScreen, DamagedTablesDrawWithoutCrashingOrNames) {
    GameState& s = state();
    s.parkStats[0][1] = 99;
    s.parkStats[0][2] = -1;
    s.parkStats[0][3] = 15;
    s.parkStats[1][3] = -32768;
    s.parkStats[7][14] = 32767;
    s.rankHistory[3][19] = -32768;
    s.rankHistory[7][19] = 32767;
    s.monthsElapsed = 250;
    s.uiMode = 3;
    panel(70, 370);
    EXPECT_TRUE(hasWhite(37, 63 + 2, 120, 14));  // park 0 has its name
    for (int r : {1, 2, 3}) EXPECT_FALSE(hasWhite(37, 63 + 17 * r + 2, 120, 14)) << "row " << r;
    EXPECT_TRUE(hasWhite(188, 63 + 17 * 3 + 2, 40, 14));  // the overall score is still printed
    map(375, 30);
    ASSERT_TRUE(showsHistory());
    EXPECT_TRUE(hasWhite(160, 63 + 17 * 19 + 2, 280, 14));  // year 20 is filled
}

}  // namespace
}  // namespace mirandel::testing
