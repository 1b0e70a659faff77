// The levers in whole business months: advertising orders wearing out and multiplying the customers, an
// event chosen in the meeting and charged by the month, incidents that destroy, close restaurants or
// refresh the media, the months whose numbers overflow into the catastrophe, and a damaged park's levers.
#include <functional>
#include <string>
#include <vector>

#include "month_session.h"
#include "sim/advertising.h"
#include "sim/incidents.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

class MonthLevers : public MonthTest {
  protected:
    // One level-1 carousel above the gate at 100 yen, admission 500 yen: with no lever 33 customers, the
    // carousel 11 and sales of 17,600 yen in a first month.
    void smallPark() { place(14, 8, 14, 10); }
    // The draw that gives the integer r of floor(720 x rnd), and the one that picks cell coordinate c.
    static double incidentDraw(int r) { return (r + 0.5) / 720; }
    static double cellDraw(int c) { return (c + 0.5) / 16; }
    // True when the panel shows exactly text at (x, y) in colour on background, up to column right.
    bool panelLineIs(int x, int y, std::string_view text, int colour, int background, int right) {
        Surface expected = game().surf.P2;
        fillBox(expected, x, y, right - x, 13, background);
        setTextColour(expected, colour);
        printAt(expected, x, y, text);
        return expected.img.px == game().surf.P2.img.px;
    }
    // The incident box's light-green top edge and the dark-green row below it, clear of the text.
    bool incidentBoxShown() {
        const Image& m = game().surf.P1.img;
        for (int x = 240; x <= 470; ++x)
            if (m.at(x, 109) != paletteRgb(kLightGreen) || m.at(x, 111) != paletteRgb(kDarkGreen))
                return false;
        return true;
    }
    // The meteor: the map dark, the game reset and back at the title.
    void expectCatastrophe() {
        const GameState& s = state();
        EXPECT_EQ(s.incident, 40);
        EXPECT_EQ(s.uiMode, 0);
        EXPECT_EQ(s.monthsElapsed, 0);
        EXPECT_EQ(s.funds, Currency::fromYen(10'000'000));
        EXPECT_EQ(s.tileMap[8][14], 0);
        EXPECT_EQ(s.adFreshness, (std::array<Byte, 4>{100, 100, 100, 100}));
        EXPECT_EQ(game().surf.P1.img.at(5, 5), paletteRgb(kDarkBlue));
        EXPECT_TRUE(incidentBoxShown());
        const std::vector<std::string> log = music();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "CLOSE bgm");
    }
};

// One TV order every month: the booking uses freshness 100, 70, 40, 15, 15 (35 lost at each use while
// above 44, else down to 10, then 5 back at the month's end), so the order's last point, booked three
// months ahead, is 1, 0.7, 0.4, 0.15, 0.15.
TEST_F(MonthLevers, RepeatedOrdersWearTheMediumOut) {
    smallPark();
    state().funds = Currency::fromYen(1'000'000'000);
    const float lastPoint[] = {1, 0.7f, 0.4f, 0.15f, 0.15f};
    const int freshness[] = {70, 40, 15, 15, 15};
    for (int month = 0; month < 5; ++month) {
        SCOPED_TRACE(month);
        if (month > 0) monthStartReset(game());
        state().adCount[0] = 1;
        queue({0.0});
        tradeMonth(game());
        ASSERT_EQ(state().monthsElapsed, month + 1);
        EXPECT_FLOAT_EQ(state().adEffect[3], lastPoint[month]);
        EXPECT_EQ(state().adFreshness[0], freshness[month]);
        EXPECT_EQ(state().adFreshness[1], 100);
    }
    // This month's points, from the orders of months 2 to 5: 0.7 + 2 x 0.4 + 3 x 0.15 + 4 x 0.15.
    EXPECT_FLOAT_EQ(state().adEffect[0], 2.55f);
}

struct OrdersCase {
    int orders;
    Long visitors;
    const char* shown;
};

// Ten fresh TV orders give 40 points, a = 2: customers x 3. Twenty give a = 4, above 3: x 4, shown as
// + 400 %. Twenty-five give a = 5: still x 4, and the display stops at + 300 %.
TEST_F(MonthLevers, TelevisionOrdersMultiplyTheCustomers) {
    const OrdersCase cases[] = {{10, 99, "+ 200%"}, {20, 132, "+ 400%"}, {25, 132, "+ 300%"}};
    for (const OrdersCase& c : cases) {
        SCOPED_TRACE(c.orders);
        TearDown();
        SetUp();
        smallPark();
        state().funds = Currency::fromYen(1'000'000'000);
        state().adCount[0] = static_cast<Byte>(c.orders);
        queue({0.0});
        startBusiness(game());
        EXPECT_EQ(state().visitors, c.visitors);
        EXPECT_TRUE(panelLineIs(72, 327, c.shown, kWhite, kOliveBrown, 141));
        EXPECT_EQ(state().adCost, Currency::fromYen(c.orders * 10'000'000LL));
    }
}

// The flower festival chosen in the meeting of month 0, in a park without flowers: score 0, customers
// x 0.78: round(25.74) = 26; the carousel round(26 x 0.41) = 11, x 0.8 = 8.8: 9. Sales 900, admission
// 13,000; the event costs 200万.
TEST_F(MonthLevers, EventChosenInTheMeetingIsHeldAndChargedByTheMonth) {
    smallPark();
    panel(70, 298);  // the meeting
    panel(70, 373);  // its event-plan row
    map(250, 325);   // the second offer, the flower festival
    map(400, 254);   // OK
    panel(70, 105);  // back to the main menu
    ASSERT_EQ(state().parkFlags[2], 1);
    queue({0.0});
    panel(70, 107);  // "      営業開始"
    const GameState& s = state();
    ASSERT_EQ(s.monthsElapsed, 1);
    EXPECT_EQ(s.surveyScore[0], 0);
    EXPECT_EQ(s.visitors, 26);
    EXPECT_EQ(s.tileVisitors[8][14], 9);
    EXPECT_EQ(s.monthCosts[1], 200);
    EXPECT_EQ(s.funds, Currency::fromYen(10'000'000 + 900 + 13'000 - 2'000'000));
    EXPECT_EQ(s.parkFlags[5], 1);
    // The figures frame names the event: characters 7..16 of its record, then 17..20 below.
    EXPECT_TRUE(panelLineIs(13, 355, "フラワー祭り    ", kWhite, kOliveBrown, 141));
    EXPECT_TRUE(panelLineIs(13, 369, "    ", kWhite, kOliveBrown, 141));
    // The month offers the next two events; the plan is gone at the next month's start.
    EXPECT_EQ(s.parkFlags[3], 1);
    EXPECT_EQ(s.parkFlags[4], 2);
    panel(70, 110);  // "      営業続行"
    EXPECT_EQ(s.parkFlags[2], 0);
    EXPECT_EQ(s.surveyScore[0], 250);
}

// An earthquake in month 14 hits the gate and four cells in the top row: the tree and the toilet there
// go, the gate is a road again, the carousel trades on and the message shows.
TEST_F(MonthLevers, EarthquakeOnTheGate) {
    smallPark();
    place(2, 2, 0);
    place(5, 3, 0);
    GameState& s = state();
    s.monthsElapsed = 13;
    s.uiMode = 1;
    queue({incidentDraw(2), cellDraw(8), cellDraw(15)});
    for (int x = 0; x < 4; ++x) queue({cellDraw(x), cellDraw(0)});
    queue({0.0});
    continueBusiness(game());
    EXPECT_EQ(s.incident, 2);
    EXPECT_EQ(s.monthsElapsed, 14);
    EXPECT_EQ(s.tileMap[8][15], 1);
    EXPECT_EQ(s.tileMap[2][0], 0);
    EXPECT_EQ(s.tileMap[3][0], 0);
    EXPECT_EQ(s.tileMap[8][14], 14);
    EXPECT_EQ(s.visitors, 33);
    EXPECT_TRUE(incidentBoxShown());
    // The map was redrawn: the tree's cell is empty ground like any other.
    const Image& m = game().surf.P1.img;
    for (int dx = 0; dx < 30; ++dx)
        for (int dy = 0; dy < 30; ++dy)
            ASSERT_EQ(m.at(60 + dx, dy), m.at(150 + dx, dy + 30)) << dx << " " << dy;
}

// A time bomb (two hits) picks the covered right half of a swan-boat pier (kind 21, 2 wide) and the
// covered corner of a grand theatre (2x2): both picked again, uncounted. Then the pier's anchor takes its
// right half with it and the theatre's anchor its three other cells.
TEST_F(MonthLevers, HitsOnCoveredCellsArePickedAgain) {
    place(21, 3, 3);
    place(52, 10, 10);
    place(14, 12, 12);
    state().monthsElapsed = 20;
    queue({incidentDraw(17)});
    for (const Cell c : {Cell{4, 3}, Cell{11, 11}, Cell{3, 3}, Cell{10, 10}})
        queue({cellDraw(c.x), cellDraw(c.y)});
    queue({0.25});  // not drawn by the incident
    rollIncident(state(), session().random(), view());
    const GameState& s = state();
    EXPECT_EQ(s.incident, 7);
    for (const Cell c : {Cell{3, 3}, Cell{4, 3}, Cell{10, 10}, Cell{11, 10}, Cell{10, 11}, Cell{11, 11}})
        EXPECT_EQ(s.tileMap[c.x][c.y], 0) << c.x << " " << c.y;
    EXPECT_EQ(s.tileMap[12][12], 14);
    EXPECT_EQ(session().random().next(), 0.25);
}

// A damaged park can hold a wide facility whose anchor is on the map's last column or row: its hit clears
// what is on the map and nothing beyond.
TEST_F(MonthLevers, DestructionNeverReachesOffTheMap) {
    GameState& s = state();
    s.tileMap[15][15] = 56;
    s.tileMap[15][3] = 22;
    s.monthsElapsed = 13;
    queue({incidentDraw(18), cellDraw(15), cellDraw(15), cellDraw(15), cellDraw(3)});
    rollIncident(s, session().random(), view());
    EXPECT_EQ(s.tileMap[15][15], 0);
    EXPECT_EQ(s.tileMap[15][3], 0);
}

// A fire that burns the only attraction leaves a month that cannot earn. What came before the count
// stays: the cells burnt, the gate a road again, one TV order booked at freshness 70 (2.8, 2.1, 1.4, 0.7
// points). Nothing after it happens: no month passes, the medium neither wears nor recovers, nothing is
// charged, no further draw is made and the fire is never announced.
TEST_F(MonthLevers, AMonthRefusedAfterItsIncidentKeepsOnlyTheDestructionAndTheBooking) {
    smallPark();
    GameState& s = state();
    s.monthsElapsed = 13;
    s.adCount[0] = 1;
    s.adFreshness[0] = 70;
    const Currency funds = s.funds;
    queue({incidentDraw(8)});
    for (const Cell c : {Cell{8, 14}, Cell{8, 15}, Cell{0, 0}}) queue({cellDraw(c.x), cellDraw(c.y)});
    queue({0.25});  // not drawn by the refused month
    startBusiness(game());
    EXPECT_EQ(s.incident, 4);
    EXPECT_EQ(s.uiMode, 4);
    EXPECT_EQ(s.monthsElapsed, 13);
    EXPECT_EQ(s.tileMap[8][14], 0);
    EXPECT_EQ(s.tileMap[8][15], 1);
    EXPECT_FLOAT_EQ(s.adEffect[0], 2.8f);
    EXPECT_FLOAT_EQ(s.adEffect[1], 2.1f);
    EXPECT_FLOAT_EQ(s.adEffect[2], 1.4f);
    EXPECT_FLOAT_EQ(s.adEffect[3], 0.7f);
    EXPECT_EQ(s.adFreshness, (std::array<Byte, 4>{70, 100, 100, 100}));
    EXPECT_EQ(s.funds, funds);
    EXPECT_FALSE(incidentBoxShown());
    EXPECT_EQ(session().random().next(), 0.25);
}

// A free restaurant beside the road under a big Ferris wheel (kind 53, level 5, 60 pixels: 600 yen).
// Admission 230 yen is the fair fee (levelSum 6 x 4 = 24 against 23 + 1), so 530 customers. The
// restaurant's own are round(530 x 0.39) = 207, x 8 for a free one: 1656. Crowds: the wheel (about 503)
// leaves 3 on the road below it and 2 on the gate; the restaurant adds its own, round(1656 x 0.033) = 55
// div 5 = 11 and round(1656 x 0.02) = 33 div 5 = 6, before it counts them: 2 x (14 + 8) = 44 more.
// Food poisoning costs 15,000,000 yen and that bonus, but closes no free restaurant, and its message is
// not shown.
TEST_F(MonthLevers, FoodPoisoningWithOnlyFreeRestaurants) {
    struct Run {
        Long restaurant;
        Currency funds;
        int incident;
        Byte restaurants;
        bool message;
    };
    auto trade = [&](int monthsBefore, std::initializer_list<double> draws, std::int64_t funds) {
        TearDown();
        SetUp();
        place(53, 7, 12, 60);
        road(8, 14);
        place(6, 9, 14);
        place(2, 0, 0);
        state().admissionFee = 23;
        state().monthsElapsed = static_cast<Byte>(monthsBefore);
        state().funds = Currency::fromYen(funds);
        state().uiMode = 1;
        queue(draws);
        continueBusiness(game());
        return Run{state().tileVisitors[9][14], state().funds, state().incident, state().restaurantCount,
                   incidentBoxShown()};
    };
    const Run calm = trade(12, {0.0}, 100'000'000);
    const Run poisoned = trade(13, {incidentDraw(41), 0.0}, 100'000'000);
    EXPECT_EQ(calm.restaurant, 1700);
    EXPECT_EQ(poisoned.restaurant, 1656);
    EXPECT_EQ(poisoned.funds, calm.funds - Currency::fromYen(15'000'000));
    EXPECT_EQ(poisoned.restaurants, 0);
    EXPECT_EQ(poisoned.incident, 0);
    EXPECT_FALSE(poisoned.message);
    EXPECT_FALSE(calm.message);

    // When it leaves the park bankrupt, the bankruptcy screen shows its message all the same.
    const Run bankrupt = trade(13, {incidentDraw(41), 0.0}, 10'000'000);
    EXPECT_EQ(state().uiMode, 0);
    EXPECT_TRUE(bankrupt.message);
}

// The advertising prize: one TV order booked at freshness 40 (1.6 points: 33 x 1.08 = 35.64, 36
// customers), the medium worn to 10, then every medium fresh again, and the month's recovery keeps them
// at 100. The carousel round(36 x 0.41) = 15, x 0.8 = 12: 1,200 yen; admission 18,000 yen; the prize
// 5,000,000 yen; the order 10,000,000 yen.
TEST_F(MonthLevers, AdvertisingPrizeRefreshesEveryMedium) {
    smallPark();
    GameState& s = state();
    s.monthsElapsed = 13;
    s.uiMode = 1;
    s.adFreshness = {40, 40, 40, 40};
    monthStartReset(game());
    s.adCount[0] = 1;
    queue({incidentDraw(63), 0.0});
    tradeMonth(game());
    EXPECT_EQ(s.incident, 25);
    EXPECT_EQ(s.visitors, 36);
    EXPECT_EQ(s.adFreshness, (std::array<Byte, 4>{100, 100, 100, 100}));
    EXPECT_EQ(s.funds, Currency::fromYen(10'000'000 + 5'000'000 + 1'200 + 18'000 - 10'000'000));
    EXPECT_TRUE(incidentBoxShown());
}

// The souvenir boom names the park: its first five characters lead the message.
TEST_F(MonthLevers, SouvenirBoomNamesThePark) {
    smallPark();
    place(7, 9, 14, 4);
    state().slotLabels[3] = "ミランデルパーク";
    state().monthsElapsed = 13;
    queue({incidentDraw(72), 0.0});
    startBusiness(game());
    EXPECT_EQ(state().incident, 28);
    EXPECT_EQ(state().shopCount, 1);
    Surface expected = game().surf.P1;
    drawMapNotice(expected, 110, "ミランデル土産 がばか売れ。", kWhite, kDarkGreen);
    EXPECT_EQ(expected.img.px, game().surf.P1.img.px);
}

struct OverflowCase {
    const char* what;
    void (*setup)(GameState& s);
    std::vector<double> draws;  // before the base count's
};

// Every place of these rules where a month's number can leave its type ends in the meteor.
TEST_F(MonthLevers, OverflowsEndInTheCatastrophe) {
    const std::vector<OverflowCase> cases = {
        // 33 x (1 - 5e8) does not fit a long.
        {"advertising multiplier with damaged negative points",
         [](GameState& s) { s.adEffect[0] = -1e10f; },
         {}},
        // 700 trillion x 1.5 is beyond the currency's 922 trillion yen.
        {"a fortune multiplied past the currency's range",
         [](GameState& s) {
             s.funds = Currency::fromYen(700'000'000'000'000);
             s.monthsElapsed = 13;
         },
         {incidentDraw(50)}},
        {"a gift added past the currency's range",
         [](GameState& s) {
             s.funds = Currency::fromYen(922'337'200'000'000);
             s.monthsElapsed = 13;
         },
         {incidentDraw(81)}},
        // Plan 250 is the nature walk (250 mod 30 = 10) marked as held 8 times over: six trees score 3,
        // and 3 - 8 does not fit the survey's byte.
        {"an event score below zero from a damaged plan",
         [](GameState& s) {
             for (int y = 0; y < 6; ++y) s.tileMap[0][y] = 2;
             s.parkFlags[2] = 250;
         },
         {}},
    };
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        smallPark();
        c.setup(state());
        for (double r : c.draws) queue({r});
        queue({0.0});
        music();
        startBusiness(game());
        expectCatastrophe();
    }
}

// Levers a damaged park file can hold: 101 TV orders and 200 magazine orders, freshness 0, 255, 5 and 101,
// points of 1e30, -5, 3e38 and -1, an event plan of 88 (no event has 28) after a last month of 200.
//   booking: 101 x 0 TV, 200 x 0.05 = 10 magazine: 1e30, 5, 3e38, -1; the two media worn to 10
//   a = 5e28 > 3: 33 x 4 = 132; no event to count: score 0, x 0.78: 102.96, 103 customers
//   carousel round(103 x 0.41) = 42, x 0.8: 34; sales 3,400, admission 51,500
//   orders 101 x 10,000,000 + 200 x 3,500,000 = 1,710,000,000 yen; the plan finds no record: no cost
//   recovery: 15, 100, 15, 100
TEST_F(MonthLevers, DamagedLeversComputeAsTheRulesSay) {
    smallPark();
    GameState& s = state();
    s.funds = Currency::fromYen(5'000'000'000);
    s.adCount = {101, 0, 200, 0};
    s.adFreshness = {0, 255, 5, 101};
    s.adEffect = {1e30f, -5, 3e38f, -1};
    s.parkFlags[2] = 88;
    s.parkFlags[5] = 200;
    queue({0.0});
    startBusiness(game());
    ASSERT_EQ(s.uiMode, 1);
    EXPECT_EQ(s.visitors, 103);
    EXPECT_EQ(s.surveyScore[0], 0);
    EXPECT_EQ(s.tileVisitors[8][14], 34);
    EXPECT_EQ(s.monthCosts[1], 0);
    EXPECT_EQ(s.funds, Currency::fromYen(5'000'000'000 + 3'400 + 51'500 - 1'710'000'000));
    EXPECT_EQ(s.adFreshness, (std::array<Byte, 4>{15, 100, 15, 100}));
    EXPECT_FLOAT_EQ(s.adEffect[1], 5);
    EXPECT_FLOAT_EQ(s.adEffect[2], 3e38f);
    EXPECT_EQ(advertisingPercent(s), 300);
    EXPECT_EQ(s.parkFlags[5], 88);
    EXPECT_TRUE(panelLineIs(13, 355, "", kWhite, kOliveBrown, 141));
}

}  // namespace
}  // namespace mirandel::testing
