// The business month as the player meets it: a whole first month worked out by hand, refused months,
// bankruptcy at the edge of zero, the end after 240 months and the ways in and out of trading.
#include <string>
#include <vector>

#include "month_session.h"
#include "screens/trading_screen.h"
#include "sim/customers.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

using MonthFlow = MonthTest;

// One level-1 carousel (kind 14) above the gate, priced 100 yen, admission 500 yen, no staff.
//   census: levelSum 2, parkArea 2 (gate and carousel), fees 10
//   base 2 x 80 + 50 = 210 (chance 0); one attraction of one kind: variety rating 9, no division
//   admission: fair 8, a = 8 / 51, too dear: popularity 0.9a = 0.14117648 (single)
//   attraction prices: fairA 20, |1 - 20 / 11| > 0.2: x ((1 - 10/20) x 0.2 + 1) = 0.15529412
//   customers round(210 x 0.15529412) = round(32.61) = 33
//   carousel: round(33 x 0.41) = 14, price fair, gate 1 road away, no density, factor 0.8: 11
//   sales 11 x 10 x 10 = 1,100, admission 33 x 50 x 10 = 16,500, total 17,600
TEST_F(MonthFlow, FirstMonthOfASmallParkWorkedByHand) {
    place(14, 8, 14, 10);
    queue({0.0});
    startBusiness(game());
    const GameState& s = state();
    EXPECT_EQ(s.uiMode, 1);
    EXPECT_EQ(s.monthsElapsed, 1);
    EXPECT_EQ(s.levelSum, 2);
    EXPECT_EQ(s.parkArea, 2);
    EXPECT_EQ(s.attractionCount, 1);
    EXPECT_EQ(s.kindCount, 1);
    EXPECT_FLOAT_EQ(s.popularity, 0.15529412f);
    EXPECT_EQ(s.visitors, 33);
    EXPECT_EQ(s.tileVisitors[8][14], 11);
    EXPECT_EQ(s.salesByKind[0], Currency::fromYen(1100));
    EXPECT_EQ(s.funds, Currency::fromYen(10'017'600));
    EXPECT_EQ(s.monthHistory[0][1], Currency::fromYen(33));
    EXPECT_EQ(s.monthHistory[1][1], Currency::fromYen(17'600));
    EXPECT_EQ(s.feeLastMonth, 50);
    const std::vector<int> scores(s.surveyScore.begin(), s.surveyScore.end());
    // No event was held: rating 0 is 250.
    EXPECT_EQ(scores, (std::vector<int>{250, 9, 1, 1, 1, 0, 199, 25}));
    EXPECT_EQ(s.incident, 0);
    EXPECT_EQ(session().effects().takeLog(), std::vector<int>{1});
    // The trading state, the olive figures frame with its dark green sales box, and the business music.
    const Image& panel = game().surf.P2.img;
    EXPECT_EQ(panel.at(6, 36), paletteRgb(kLightGreen));
    EXPECT_EQ(panel.at(6, 100), paletteRgb(kOliveBrown));
    EXPECT_EQ(panel.at(13, 300), paletteRgb(kDarkGreen));
    const std::vector<std::string> music = session().music().takeLog();
    ASSERT_GE(music.size(), 2u);
    EXPECT_NE(music[music.size() - 2].find("A_084gmw.Mid alias bgm"), std::string::npos);
}

// The same park after a month of 5,200 customers with 11 sweepers and 9 guards but no toilet joined to
// the gate: only the toilet penalty applies, x (1 - 0.015 x (5200/2800 + 1)) = 0.9571: popularity
// 0.14863865, round(210 x 0.14863865) = 31 customers. The carousel: round(31 x 0.41) = 13, x 0.8: 10;
// its breakdown roll (K = 0 div 1 + 16 = 16) can never break it. Of the two new toilets only the one
// beside the gate counts, for the ratings and for next month.
TEST_F(MonthFlow, LastMonthsUpkeepLowersPopularity) {
    place(14, 8, 14, 10);
    place(5, 9, 15);
    place(5, 0, 0);
    GameState& s = state();
    s.monthHistory[0][1] = Currency::fromYen(5200);
    s.lastUpkeep = {0, 11, 9};
    queue({0.0, 0.99});
    startBusiness(game());
    EXPECT_FLOAT_EQ(s.popularity, 0.14863865f);
    EXPECT_EQ(s.visitors, 31);
    EXPECT_EQ(s.tileVisitors[8][14], 10);
    EXPECT_EQ(s.breakdownCount, 0);
    EXPECT_EQ(s.toiletCount, 1);
    EXPECT_EQ(s.surveyScore[2], 0);
    EXPECT_EQ(s.lastUpkeep, (std::array<Byte, 3>{1, 0, 0}));
    EXPECT_EQ(s.monthHistory[0][0], Currency::fromYen(5200));
    EXPECT_EQ(s.funds, Currency::fromYen(10'000'000 + 1000 + 15'500));
}

// Base count levelSum x 80 + 50, grown by 0.1 % per point of floor(5 x rnd).
TEST_F(MonthFlow, BaseCountWithChance) {
    struct Case {
        int levelSum;
        double rnd;
        int visitors;
    };
    const Case cases[] = {{2, 0.0, 210}, {2, 0.99, 211}, {100, 0.5, 8066}, {100, 0.99, 8082}};
    for (const Case& c : cases) {
        state().levelSum = c.levelSum;
        queue({c.rnd});
        baseCustomers(state(), session().random());
        EXPECT_EQ(state().visitors, c.visitors) << c.levelSum << " " << c.rnd;
    }
}

// The next month sees last month's customers in the history and shifts the pair.
TEST_F(MonthFlow, ContinuingShiftsTheHistory) {
    place(14, 8, 14, 10);
    queue({0.0, 0.0});
    startBusiness(game());
    continueBusiness(game());
    EXPECT_EQ(state().monthsElapsed, 2);
    EXPECT_EQ(state().monthHistory[0][0], Currency::fromYen(33));
    EXPECT_EQ(state().monthHistory[1][0], Currency::fromYen(17'600));
    EXPECT_EQ(state().funds, Currency::fromYen(10'035'200));
}

struct Refusal {
    const char* why;
    int attractionFee;
    int admissionFee;
    bool withAttraction;
};

TEST_F(MonthFlow, AMonthThatCannotEarnIsRefusedSilently) {
    const Refusal cases[] = {
        {"all attractions free", 0, 50, true},
        {"no admission fee", 10, 0, true},
        {"only a restaurant", 10, 50, false},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.why);
        newGame(state());
        state().uiMode = 1;
        state().admissionFee = static_cast<Short>(c.admissionFee);
        place(c.withAttraction ? 14 : 6, 8, 14, c.attractionFee);
        session().effects().takeLog();
        tradeMonth(game());
        EXPECT_EQ(state().uiMode, 4);
        EXPECT_EQ(state().monthsElapsed, 0);
        EXPECT_EQ(state().funds, Currency::fromYen(10'000'000));
        EXPECT_TRUE(session().effects().takeLog().empty());
    }
}

TEST_F(MonthFlow, StartingNeedsAnAttraction) {
    place(6, 8, 14, 5);
    startBusiness(game());
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().monthsElapsed, 0);
}

// The small park earns 17,600 yen; one sweeper costs 500,000 yen in the first month.
TEST_F(MonthFlow, FundsOfExactlyZeroAreNotABankruptcy) {
    place(14, 8, 14, 10);
    state().staffCount[0] = 1;
    state().funds = Currency::fromYen(500'000 - 17'600);
    queue({0.0});
    startBusiness(game());
    EXPECT_EQ(state().funds, Currency());
    EXPECT_EQ(state().uiMode, 1);
    EXPECT_EQ(state().monthsElapsed, 1);
    EXPECT_EQ(state().staffTotal, 1);
}

TEST_F(MonthFlow, OneYenShortIsBankruptcyAndTheTitle) {
    place(14, 8, 14, 10);
    state().staffCount[0] = 1;
    state().funds = Currency::fromYen(500'000 - 17'600 - 1);
    queue({0.0});
    startBusiness(game());
    const GameState& s = state();
    EXPECT_EQ(s.uiMode, 0);  // the title menu
    // The new-game reset follows the bankruptcy screen.
    EXPECT_EQ(s.funds, Currency::fromYen(10'000'000));
    EXPECT_EQ(s.monthsElapsed, 0);
    EXPECT_EQ(s.tileMap[8][14], 0);
    EXPECT_EQ(s.tileMap[8][15], 1);
    EXPECT_EQ(s.staffCount[0], 0);
    // The "破産！" box covers the middle of the map.
    EXPECT_EQ(game().surf.P1.img.at(95, 155), paletteRgb(kDarkBlue));
    const std::vector<std::string> music = session().music().takeLog();
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music.back(), "CLOSE bgm");
}

TEST_F(MonthFlow, TradingStopsAfterTwentyYears) {
    place(14, 8, 14, 10);
    state().monthsElapsed = 239;
    state().uiMode = 1;
    continueBusiness(game());
    EXPECT_EQ(state().monthsElapsed, 240);
    // The end-of-operation box over the map.
    EXPECT_EQ(game().surf.P1.img.at(121, 121), paletteRgb(kDarkBlue));
    const Currency funds = state().funds;
    continueBusiness(game());
    EXPECT_EQ(state().monthsElapsed, 240);
    EXPECT_EQ(state().funds, funds);
    goToConstruction(game());
    EXPECT_EQ(state().uiMode, 4);
    startBusiness(game());
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().monthsElapsed, 240);
}

TEST_F(MonthFlow, MonthStartResetDropsOrdersAndMovesThePipeline) {
    GameState& s = state();
    s.adCount = {1, 2, 3, 4};
    s.parkFlags[2] = 35;
    s.adEffect = {1.5f, 2.5f, 3.5f, 4.5f};
    monthStartReset(game());
    EXPECT_EQ(s.adCount, (std::array<Byte, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.parkFlags[2], 0);
    EXPECT_EQ(s.adEffect, (std::array<float, 4>{2.5f, 3.5f, 4.5f, 0}));
}

TEST_F(MonthFlow, BackToConstruction) {
    place(14, 8, 14, 10);
    queue({0.0});
    startBusiness(game());
    session().effects().takeLog();
    state().adCount[0] = 3;
    goToConstruction(game());
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().adCount[0], 0);
    EXPECT_EQ(session().effects().takeLog(), std::vector<int>{1});
    EXPECT_EQ(state().monthsElapsed, 1);
}

}  // namespace
}  // namespace mirandel::testing
