// The annual ranking: whole tables worked out by hand from queued draws, and the year-end months that
// make them (the funds after the month's costs, the customers before the idle facilities cut them, the
// twentieth year).
#include <string>
#include <vector>

#include "month_session.h"
#include "ranking_tables.h"
#include "sim/ranking.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

// The draw that makes floor(n x r) = k.
double pick(int k, int n) {
    return (k + 0.5) / n;
}

// One rival's draws: floor(spread x r) for its assets, customers and popularity.
struct RivalDraws {
    int assets;
    int customers;
    int popularity;
};

class YearEnd : public MonthTest {
  protected:
    // Queues the rivals' draws in the order they are made: park 0, park 13 (its customers are not drawn),
    // then parks 1..12.
    void queueRivals(const RivalDraws& park0, const RivalDraws& park13,
                     const std::array<RivalDraws, 12>& others) {
        queue({pick(park0.assets, 4), pick(park0.customers, 4), pick(park0.popularity, 10)});
        queue({pick(park13.assets, 4), pick(park13.popularity, 15)});
        for (const RivalDraws& d : others)
            queue({pick(d.assets, 3), pick(d.customers, 3), pick(d.popularity, 10)});
    }
    // The park's row in the table, by park number.
    RankingRow rowOfPark(int park) {
        for (const RankingRow& row : tableOf(state()))
            if (row[0] == park) return row;
        ADD_FAILURE() << "no row for park " << park;
        return {};
    }
    bool announcementShown() {
        const Image& m = game().surf.P1.img;
        return m.at(241, 51) == paletteRgb(kDarkBlue) && m.at(239, 49) == paletteRgb(kLightGreen) &&
               m.at(471, 70) == paletteRgb(kLightGreen);
    }
};

// The view the month uses, watching the order of the year end's last two calls and the place it hands on.
class WatchedView : public TradingView {
  public:
    using TradingView::TradingView;
    std::vector<std::string> calls;
    int position = -1;
    void announceRanking() override {
        calls.emplace_back("announce");
        TradingView::announceRanking();
    }
    void showStoryVerdict(const StoryJudgement& j) override {
        calls.emplace_back("goal");
        position = j.position;
        TradingView::showStoryVerdict(j);
    }
};

// Year 1, every rival's draw 0 but park 8's (2, 2, 1):
//   park 0:  a 120, c 60, q 68            overall (360 + 120 + 68) div 6 = 91
//   park 13: a 2, c 1, q 20               (6 + 2 + 20) div 6 = 4
//   parks 1..12: a = round(A(p)), c = round(C(p)), q = 63 - 3p:
//     1: 106 54 60 -> 81   2: 58 50 57 -> 55   3: 47 23 54 -> 40   4: 25 31 51 -> 31
//     5: 23 12 48 -> 23   6: -2 32 45 -> 17   7: 21 29 42 -> 27
//     8: 12 + 2 = 14, 26 + 2 = 28, 39 + 1 = 40 -> 138 div 6 = 23
//     9: round(13.9) = 14, round(18.5) = 18 (half to even), 36 -> 19
//    10: 10 15 33 -> 15  11: round(6.1) = 6, round(11.5) = 12, 30 -> 12  12: round(2.2) = 2, 8, 27 -> 8
// The player:
//   assets: A = 12 x 70 + 40 x 5 + 1 x 250 + 2 x 120 + 5,700,000 / 10,000 = 2,100 -> round(21.0) = 21
//   customers: 2,459 div 60 = 40
//   popularity: P = 31 - 10 div 2 = 26, + 5 (fee rating 105) + 12 (prices) + 2 x 2 (variety) + 5 (no event)
//               + 4 x (1 + 0 + 0 + 0) = 56 -> 100 - 56 = 44
//   overall (63 + 80 + 44) div 6 = 31, the same as park 4.
// Ranks: the player and park 7 both have assets 21 and are both 7th (the next, 14, is 9th); parks 8 and 9
// share 9th, parks 12 and 13 share 13th, parks 5 and 11 share 12th for customers; park 6's -2 is last.
// Sort: only strictly better rows move up, so the player stays behind park 4 (6th). At i = 5 park 7 (27)
// and then the player (31) are swapped in, sending park 7 to the end; at i = 6 park 5 (23) comes in and
// is swapped back to the end by park 7; at i = 7 park 8 (23) is taken and park 5 stays behind it, though
// its number is smaller: a stable sort would have put park 5 first.
TEST_F(YearEnd, OneYearRankedByHand) {
    GameState& s = state();
    s.monthsElapsed = 12;
    s.levelSum = 12;
    s.devInvested = 40;
    s.pickState = {0, 1, 2, 0};
    s.funds = Currency::fromYen(5'700'000);
    s.visitors = 2'459;
    computeCustomersScore(s);
    s.attractionCount = 10;
    s.surveyScore = {250, 2, 1, 0, 0, 0, 105, 12};
    s.parkFlags[2] = 0;
    // What a damaged file might have left: the ranking writes every entry afresh.
    for (auto& entry : s.parkStats) entry.fill(99);
    s.parkStats[0][3] = -7;
    s.rankHistory[0][1] = 77;
    queueRivals({0, 0, 0}, {0, 0, 0},
                {{{0, 0, 0},
                  {0, 0, 0},
                  {0, 0, 0},
                  {0, 0, 0},
                  {0, 0, 0},
                  {0, 0, 0},
                  {0, 0, 0},
                  {2, 2, 1},
                  {0, 0, 0},
                  {0, 0, 0},
                  {0, 0, 0},
                  {0, 0, 0}}});
    WatchedView view(game());
    runYearlyRanking(s, session().random(), view);

    EXPECT_EQ(tableOf(s), kFirstYearTable);
    EXPECT_EQ(historyOf(s, 1), (RankingRow{6, 31, 7, 21, 4, 40, 8, 44}));
    EXPECT_EQ(s.rankHistory[0][1], 77);  // the other years are not touched
    EXPECT_EQ(view.calls, (std::vector<std::string>{"announce", "goal"}));
    EXPECT_EQ(view.position, 5);
    EXPECT_TRUE(announcementShown());
}

// Year 3: the rivals grow by (Y - 1) x g (g = 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2 for parks 0..13) and
// parks 1..12 gain Y - 1 = 2 in popularity:
//   park 0 (3, 3, 9):  a 123 + 10 = 133, c 63 + 10 = 73, q 77         -> (399 + 146 + 77) div 6 = 103
//   park 13 (3, -, 14): a 5 + 4 = 9, c 1 + 4 = 5, q 34                 -> 71 div 6 = 11
//   park 1 (1, 0, 5):  107 + 10, 54 + 10, 60 + 5 + 2 = 117, 64, 67      -> 546 div 6 = 91
//   park 2 (0, 2, 0):  68, 62, 59 -> 64        park 3 (2, 1, 3): 57, 32, 59 -> 49
//   park 4 (1, 1, 1):  34, 40, 54 -> 39        park 5 (0, 0, 7): 31, 20, 57 -> 31
//   park 6 (2, 2, 2):  round(-2 + 2) + 8 = 8, 34 + 8 = 42, 49 -> 157 div 6 = 26
//   park 7 (1, 0, 4):  28, 35, 48 -> 33        park 8 (0, 1, 6): 18, 33, 47 -> 27
//   park 9 (2, 1, 9):  round(15.9) + 6 = 22, round(19.5) + 6 = 26, 36 + 9 + 2 = 47 -> 27
//   park 10 (1, 2, 8): 17, 23, 43 -> 23
//   park 11 (0, 1, 0): 6 + 4 = 10, round(12.5) + 4 = 16 (half to even), 32 -> 15
//   park 12 (2, 0, 0): round(4.2) + 4 = 8, 12, 29 -> 12
// The player:
//   assets: A = 80 x 70 + 300 x 5 + 1 x 500 + 4 x 250 + 10 x 120 + 12,700 = 22,500 -> round(95.5) = 96
//   customers: (10,900 - 10,500) div 400 + 100 = 101
//   popularity: 31 - 15 + 3 + 1 + 0 + (10 - 7, event 4 held again) = 23 -> 77, tied with park 0 for 1st
//   overall (288 + 202 + 77) div 6 = 94: 2nd. Parks 8 and 9 tie at 27 and park 9 comes first.
TEST_F(YearEnd, RivalsGrowInTheThirdYear) {
    GameState& s = state();
    s.monthsElapsed = 36;
    s.levelSum = 80;
    s.devInvested = 300;
    s.pickState = {1, 4, 10, 0};
    s.funds = Currency::fromYen(127'000'000);
    s.visitors = 10'900;
    computeCustomersScore(s);
    s.attractionCount = 30;
    s.surveyScore = {7, 0, 0, 0, 0, 0, 3, 101};
    s.parkFlags[2] = 34;
    s.rankHistory[0][0] = 12;
    queueRivals({3, 3, 9}, {3, 0, 14},
                {{{1, 0, 5},
                  {0, 2, 0},
                  {2, 1, 3},
                  {1, 1, 1},
                  {0, 0, 7},
                  {2, 2, 2},
                  {1, 0, 4},
                  {0, 1, 6},
                  {2, 1, 9},
                  {1, 2, 8},
                  {0, 1, 0},
                  {2, 0, 0}}});
    runYearlyRanking(s, session().random(), view());

    struct Expected {
        int park, overall, assets, customers, popularity;
    };
    const std::vector<Expected> rivals = {
        {0, 103, 133, 73, 77}, {13, 11, 9, 5, 34},  {1, 91, 117, 64, 67}, {2, 64, 68, 62, 59},
        {3, 49, 57, 32, 59},   {4, 39, 34, 40, 54}, {5, 31, 31, 20, 57},  {6, 26, 8, 42, 49},
        {7, 33, 28, 35, 48},   {8, 27, 18, 33, 47}, {9, 27, 22, 26, 47},  {10, 23, 17, 23, 43},
        {11, 15, 10, 16, 32},  {12, 12, 8, 12, 29},
    };
    for (const Expected& e : rivals) {
        SCOPED_TRACE("park " + std::to_string(e.park));
        const RankingRow row = rowOfPark(e.park);
        EXPECT_EQ(row[1], e.overall);
        EXPECT_EQ(row[3], e.assets);
        EXPECT_EQ(row[5], e.customers);
        EXPECT_EQ(row[7], e.popularity);
    }
    std::vector<int> order;
    for (const RankingRow& row : tableOf(s)) order.push_back(row[0]);
    EXPECT_EQ(order, (std::vector<int>{0, 14, 1, 2, 3, 4, 7, 5, 9, 8, 6, 10, 11, 12, 13}));
    EXPECT_EQ(historyOf(s, 3), (RankingRow{2, 94, 3, 96, 1, 101, 1, 77}));
    EXPECT_EQ(s.rankHistory[0][0], 12);
}

// A whole year-end month of the one-carousel park (100 yen, admission 500 yen: 33 customers and 17,600 yen
// of sales, as worked out for its first month), with one sweeper, who costs 500,000 x 1.4 = 700,000 yen in
// the second year. No incident closes a year and no event is offered this early, so the month draws only
// its base chance (0) before the ranking's. Funds 9,682,400 + 17,600 - 700,000 = 9,000,000.
//   assets A = 2 x 70 + 9,000,000 / 10,000 = 1,040 -> 10 (before the costs it would have been 1,110 -> 11)
//   customers 33 div 60 = 0; popularity: P = 31 + 30 + 25 + 2 x 9 + 5 + 4 x 3 = 121 > 100 -> 0
//   overall 30 div 6 = 5: only park 13 (4) is below. Assets 10 shares 10th with park 10; nobody has
//   fewer customers or less popularity, so both are 15th.
TEST_F(YearEnd, AYearEndMonthScoresTheFundsLeftAfterItsCosts) {
    place(14, 8, 14, 10);
    GameState& s = state();
    s.monthsElapsed = 11;
    s.staffCount[0] = 1;
    s.funds = Currency::fromYen(9'682'400);
    queue({0.0});
    queueRivals({0, 0, 0}, {0, 0, 0}, {});
    startBusiness(game());

    ASSERT_EQ(s.monthsElapsed, 12);
    EXPECT_EQ(s.funds, Currency::fromYen(9'000'000));
    EXPECT_EQ(s.visitors, 33);
    EXPECT_EQ(historyOf(s, 1), (RankingRow{14, 5, 10, 10, 15, 0, 15, 0}));
    EXPECT_EQ(rowOfPark(10)[2], 10);
    EXPECT_EQ(rowOfPark(13)[1], 4);
    EXPECT_TRUE(announcementShown());
}

// Two level-5 attractions of two kinds, fairly priced, one of them cut off from the roads: levelSum 11,
// base 930 (up to 934 with chance), every factor 1, so the customers score is 930..934 div 60 = 15. Then
// the idle attraction halves the customers to about 466, which would have scored 7.
TEST_F(YearEnd, TheCustomersScoreIsTakenBeforeIdleFacilitiesCutTheCount) {
    place(53, 8, 13, 50);
    place(54, 0, 0, 50);
    place(2, 0, 15);
    place(2, 1, 15);
    GameState& s = state();
    s.admissionFee = 43;
    s.monthsElapsed = 11;
    run("seed 7");
    startBusiness(game());

    ASSERT_EQ(s.monthsElapsed, 12);
    EXPECT_GE(s.visitors, 465);
    EXPECT_LE(s.visitors, 467);
    EXPECT_EQ(s.customersScore, 15);
    EXPECT_EQ(historyOf(s, 1)[5], 15);
}

// The month that makes 240 ends operation and still ranks the twentieth year: the history's last line is
// the player's row, and the rivals have grown for nineteen years.
TEST_F(YearEnd, TheTwentiethYearIsRankedInMonth240) {
    place(14, 8, 14, 10);
    GameState& s = state();
    s.monthsElapsed = 239;
    for (auto& entry : s.rankHistory) entry[19] = -1;
    run("seed 11");
    startBusiness(game());

    ASSERT_EQ(s.monthsElapsed, 240);
    const RankingRow line = historyOf(s, 20);
    const RankingTable table = tableOf(s);
    const std::size_t q = static_cast<std::size_t>(line[0] - 1);
    ASSERT_LT(q, table.size());
    EXPECT_EQ(table[q][0], 14);
    for (std::size_t k = 1; k < 8; ++k) EXPECT_EQ(line[k], table[q][k]) << k;
    // Park 0: assets 120..123 + 19 x 5; park 1: popularity 60..69 + 19; park 13: customers 1 + 19 x 2.
    EXPECT_GE(rowOfPark(0)[3], 215);
    EXPECT_LE(rowOfPark(0)[3], 218);
    EXPECT_GE(rowOfPark(1)[7], 79);
    EXPECT_LE(rowOfPark(1)[7], 88);
    EXPECT_EQ(rowOfPark(13)[5], 39);
    // The end-of-operation box and the announcement, both on the map.
    EXPECT_EQ(game().surf.P1.img.at(121, 121), paletteRgb(kDarkBlue));
    EXPECT_TRUE(announcementShown());
}

}  // namespace
}  // namespace mirandel::testing
