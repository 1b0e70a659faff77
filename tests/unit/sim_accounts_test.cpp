// Sales and running costs: the staff cost table month by month, the other costs, and the int32 limits
// of the admission and facility sales.
#include <gtest/gtest.h>

#include "sim/accounts.h"

namespace mirandel {
namespace {

GameState freshState() {
    GameState s;
    newGame(s);
    return s;
}

// 500,000 yen a head, 40 % more each year, capped at 2,000,000 (1.4^5 = 5.38 is above 4).
std::int64_t expectedCostPerHead(int m) {
    constexpr std::int64_t kByYear[] = {500'000, 700'000, 980'000, 1'372'000, 1'920'800};
    return m < 60 ? kByYear[m / 12] : 2'000'000;
}

TEST(SimRunningCosts, PersonnelCostMonthByMonth) {
    for (int m = 1; m <= 240; ++m) {
        EXPECT_EQ(personnelCostPerHead(m), Currency::fromYen(expectedCostPerHead(m))) << "month " << m;
        GameState s = freshState();
        s.monthsElapsed = static_cast<Byte>(m);
        s.staffCount = {100, 100, 100, 100};
        chargeRunningCosts(s);
        EXPECT_EQ(s.staffTotal, 400);
        EXPECT_EQ(s.funds, Currency::fromYen(10'000'000 - 400 * expectedCostPerHead(m))) << "month " << m;
    }
}

TEST(SimRunningCosts, AdvertisingDevelopmentAndEvent) {
    GameState s = freshState();
    s.monthsElapsed = 1;
    s.adCount = {100, 100, 100, 100};  // 2,120,000,000 yen: still inside int32
    s.devBudget = 100;                 // 5,000,000 yen
    s.monthCosts[1] = 300;             // an event of 3,000,000 yen
    s.funds = Currency::fromYen(3'000'000'000);
    chargeRunningCosts(s);
    EXPECT_EQ(s.adCost, Currency::fromYen(2'120'000'000));
    EXPECT_EQ(s.monthCosts[0], 100);
    EXPECT_EQ(s.funds, Currency::fromYen(3'000'000'000 - 2'120'000'000 - 5'000'000 - 3'000'000));
}

TEST(SimSales, HistoryAndUpkeepRemembered) {
    GameState s = freshState();
    s.monthHistory = {
        {{Currency::fromYen(1), Currency::fromYen(2)}, {Currency::fromYen(3), Currency::fromYen(4)}}};
    s.visitors = 100;
    s.attractionCount = 1;
    s.toiletCount = 2;
    s.staffCount = {3, 4, 5, 6};
    s.parkFlags[2] = 33;
    const MonthSales sales = countSales(s);
    EXPECT_EQ(sales.admission, Currency::fromYen(50'000));
    EXPECT_EQ(s.monthHistory[0][0], Currency::fromYen(2));
    EXPECT_EQ(s.monthHistory[0][1], Currency::fromYen(100));
    EXPECT_EQ(s.monthHistory[1][0], Currency::fromYen(4));
    EXPECT_EQ(s.monthHistory[1][1], Currency::fromYen(50'000));
    EXPECT_EQ(s.lastUpkeep, (std::array<Byte, 3>{2, 3, 5}));
    EXPECT_EQ(s.parkFlags[5], 33);
}

// Customers x price x 10 is an int32: at the meeting's top admission fee of 3,000 that is 71,583
// customers; at a facility's top price of 250, 858,994.
TEST(SimSales, SalesAboveTheInt32RangeOverflow) {
    GameState s = freshState();
    s.attractionCount = 1;
    s.admissionFee = 3000;
    s.visitors = 71'582;
    EXPECT_EQ(countSales(s).admission, Currency::fromYen(2'147'460'000));
    s.visitors = 71'583;
    EXPECT_THROW(countSales(s), OverflowError);

    GameState t = freshState();
    t.attractionCount = 1;
    t.tileMap[3][3] = 57;
    t.tileFee[3][3] = 250;
    t.tileVisitors[3][3] = 858'993;
    countSales(t);
    EXPECT_EQ(t.salesByKind[0], Currency::fromYen(2'147'482'500));
    t.tileVisitors[3][3] = 858'994;
    EXPECT_THROW(countSales(t), OverflowError);
}

TEST(SimMoney, FloorOfFunds) {
    EXPECT_EQ(Currency::fromRaw(12'345'678).floorYen(), Currency::fromYen(1234));
    EXPECT_EQ(Currency::fromRaw(-1).floorYen(), Currency::fromYen(-1));
    EXPECT_EQ(Currency::fromYen(-5).floorYen(), Currency::fromYen(-5));
    EXPECT_THROW(mulLong(46'341, 46'341), OverflowError);
    EXPECT_EQ(mulLong(-46'340, 46'340), -2'147'395'600);
}

}  // namespace
}  // namespace mirandel
