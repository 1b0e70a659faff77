// The facility pass: shares, price responses, distance and density, rivals of the same kind, toilets
// beside restaurants, breakdowns and the idle share, each against numbers worked out by hand.
#include "month_session.h"
#include "sim/accounts.h"
#include "sim/facility_pass.h"

namespace mirandel::testing {
namespace {

class FacilityPass : public MonthTest {
  protected:
    void SetUp() override {
        MonthTest::SetUp();
        state().visitors = 1000;
    }
};

// A carousel (kind 14, level 1, factor 0.8) at road distance 6 from the gate, priced at its fair 100 yen:
// share round(1000 x 0.41) = 410; distance factor F = 100 - 5 x (6 + 2 - 3) = 75: round(307.5) = 308;
// factor 0.8: 246. Two level-1 neighbours make the density D = 3 and F = 75 + 15 = 90: 369, then 295.
TEST_F(FacilityPass, DistanceFactorAndDensity) {
    for (int y = 10; y <= 15; ++y) road(8, y);
    place(14, 8, 9, 10);
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[8][9], 246);
    EXPECT_EQ(state().tileAux[8][15], 6);
    // Crowds: round(246 x 0.033) = 8 and round(246 x 0.02) = 5 give 1 each on the first two roads.
    EXPECT_EQ(state().roadCrowd[8][10], 1);
    EXPECT_EQ(state().roadCrowd[8][11], 1);
    EXPECT_EQ(state().roadCrowd[8][12], 0);

    place(15, 7, 9, 10);
    place(16, 9, 9, 10);
    state().roadCrowd = {};
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[8][9], 295);
    // The neighbours touch no road: idle, no customers.
    EXPECT_EQ(state().tileVisitors[7][9], 0);
    EXPECT_EQ(state().pickState[3], 2);
}

// Identical attractions within three cells share: two get round(410 x 1/2 x 1.2) = 246, three
// round(410 x 1/3 x 1.2) = 164; then factor 0.8: 197 and 131.
TEST_F(FacilityPass, IdenticalAttractionsNearbyShareCustomers) {
    for (int x = 5; x <= 11; ++x) road(x, 15);
    road(8, 14);
    road(8, 13);
    place(14, 7, 14, 10);
    place(14, 9, 14, 10);
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[7][14], 197);
    EXPECT_EQ(state().tileVisitors[9][14], 197);
    place(14, 9, 13, 10);
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[7][14], 131);
    EXPECT_EQ(state().tileVisitors[9][14], 131);
    EXPECT_EQ(state().tileVisitors[9][13], 131);
}

struct ToiletCase {
    int toilets;
    int customers;
};

// A snack bar (kind 6, reference 50) priced 500 yen above the gate: round(1000 x 0.39) = 390, halved by
// each toilet beside it (195, 97). Its crowd on the gate, (round(t x 0.033) div 5), comes back doubled:
// 390 + 2 x 2 = 394, 195 + 2 x 1 = 197, 97 + 0 = 97.
TEST_F(FacilityPass, RestaurantBesideToilets) {
    const ToiletCase cases[] = {{0, 394}, {1, 197}, {2, 97}};
    for (const ToiletCase& c : cases) {
        SCOPED_TRACE(c.toilets);
        newGame(state());
        state().visitors = 1000;
        place(6, 8, 14, 50);
        if (c.toilets >= 1) place(5, 7, 14);
        if (c.toilets >= 2) place(5, 9, 13);
        state().roadCrowd = {};
        state().restaurantCount = 0;
        facilityPass(state(), session().random(), view());
        EXPECT_EQ(state().tileVisitors[8][14], c.customers);
        EXPECT_EQ(state().restaurantCount, 1);
    }
}

// A restaurant (kind 10, reference 1,000 yen) at 1,250 yen: |1 - 100/125| is 0.19999999999999996 in double
// but 0.2 in single precision, so the price response applies: round(390 x 0.8 x 0.7) = 218, then
// round(218 x (1 - 1.25 x 0.01)) = round(215.275) = 215; its crowd round(7.095) = 7 div 5 = 1 on the gate
// comes back doubled: 217.
TEST_F(FacilityPass, StallPriceComparedInSinglePrecision) {
    place(10, 8, 14, 125);
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[8][14], 217);
}

// A shop priced far below its reference would have negative customers: kind 13 (reference 2,200 yen) at
// 10 yen: round(390 x 220 x 0.7) = 60,060, then x (1 - 220 x 0.02) = -204,204. It draws nobody instead,
// leaves no crowd and the month goes on.
TEST_F(FacilityPass, ShopPricedFarBelowItsReferenceDrawsNobody) {
    place(13, 8, 14, 1);
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[8][14], 0);
    EXPECT_EQ(state().roadCrowd[8][15], 0);
    EXPECT_EQ(state().shopCount, 1);
}

// A free restaurant is neither halved by toilets nor counted: 390 x 8 = 3,120, plus its crowd
// round(3120 x 0.033) = 103 div 5 = 20 on the gate, doubled: 3,160.
TEST_F(FacilityPass, FreeRestaurantIgnoresToilets) {
    place(6, 8, 14, 0);
    place(5, 7, 14);
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[8][14], 3160);
    EXPECT_EQ(state().restaurantCount, 0);
}

// Price far from fair: a carousel at 300 yen against 100: round(410 x 1/3 x 0.8) = 109, then
// round(109 x (1 - 3 x 0.001)) = round(108.67) = 109; factor 0.8: round(87.2) = 87.
TEST_F(FacilityPass, AttractionPricedAboveFair) {
    place(14, 8, 14, 30);
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().tileVisitors[8][14], 87);
}

// With customers last month and no mechanics, each attraction rolls: k = round(K x rnd), K = 1000 div
// 500 div 1 + 16 = 18; above 16 it breaks down.
TEST_F(FacilityPass, BreakdownRoll) {
    place(14, 7, 15, 10);
    place(15, 9, 15, 10);
    state().monthHistory[0][1] = Currency::fromYen(1000);
    queue({0.99, 0.5});  // 17.82 -> 18 breaks; 9 runs
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().breakdownCount, 1);
    EXPECT_EQ(state().pickState[3], 1);
    EXPECT_EQ(state().tileVisitors[7][15], 0);
    EXPECT_GT(state().tileVisitors[9][15], 0);
    // Two mechanics: 1000 div 500 = 2 >= 2 still rolls, K = 2 div 3 + 16 = 16, never above 16.
    state().staffCount[1] = 2;
    state().breakdownCount = 0;
    queue({0.99, 0.99});
    facilityPass(state(), session().random(), view());
    EXPECT_EQ(state().breakdownCount, 0);
}

TEST_F(FacilityPass, BreakdownRollAboveAByteOverflows) {
    place(14, 8, 14, 10);
    state().visitors = 200'000;  // K = 400 + 16; 416 x 0.75 = 312 does not fit a byte
    state().monthHistory[0][1] = Currency::fromYen(1000);
    queue({0.75});
    EXPECT_THROW(facilityPass(state(), session().random(), view()), OverflowError);
}

struct IdleCase {
    const char* what;
    int idle, attractions;
    int visitors, rating, idleAfter;
};

TEST_F(FacilityPass, IdleShare) {
    const IdleCase cases[] = {
        {"2 of 5: 40 %", 2, 5, 600, 11, 2},
        {"1 of 5: 20 % is not above 20 %", 1, 5, 1000, 3, 0},
        {"3 idle of 2 attractions: taken as 1", 3, 2, 500, 12, 1},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState& s = state();
        s.visitors = 1000;
        s.surveyScore[1] = 3;
        s.pickState[3] = static_cast<Byte>(c.idle);
        s.attractionCount = static_cast<Byte>(c.attractions);
        idleFacilities(s);
        EXPECT_EQ(s.visitors, c.visitors);
        EXPECT_EQ(s.surveyScore[1], c.rating);
        EXPECT_EQ(s.pickState[3], c.idleAfter);
    }
}

// The idle share cuts every facility's customers before the sales: 2 of 5 idle leave 60 %.
TEST_F(FacilityPass, IdleShareCutsSales) {
    GameState& s = state();
    place(14, 2, 2, 10);
    place(6, 4, 4, 50);
    place(7, 6, 6, 30);
    s.tileVisitors[2][2] = 101;  // round(60.6) = 61
    s.tileVisitors[4][4] = 50;   // 30
    s.tileVisitors[6][6] = 25;   // 15
    s.pickState[3] = 2;
    s.attractionCount = 5;
    s.visitors = 600;
    s.admissionFee = 50;
    const MonthSales sales = countSales(s);
    EXPECT_EQ(s.tileVisitors[2][2], 61);
    EXPECT_EQ(s.salesByKind[0], Currency::fromYen(61 * 100));
    EXPECT_EQ(s.salesByKind[1], Currency::fromYen(30 * 500));
    EXPECT_EQ(s.salesByKind[2], Currency::fromYen(15 * 300));
    EXPECT_EQ(sales.admission, Currency::fromYen(300'000));
    EXPECT_EQ(sales.total, Currency::fromYen(6100 + 15000 + 4500 + 300'000));
}

// v div 8 figures (at most 30) on each crowded road, two draws each (figure type and jitter), painted
// on the road's own cell (the densest rows reach two pixels into the next cell).
TEST_F(FacilityPass, WalkingFiguresOnCrowdedRoads) {
    struct Case {
        int crowd;
        int figures;
    };
    const Case cases[] = {{7, 0}, {16, 2}, {100, 12}, {240, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crowd);
        state().roadCrowd = {};
        state().roadCrowd[4][4] = static_cast<Byte>(c.crowd);
        const Image before = game().surf.P1.img;
        for (int i = 0; i < c.figures; ++i) queue({0.0, 0.0});
        queue({0.625});
        walkingFigures(state(), session().random(), view());
        EXPECT_EQ(session().random().next(), 0.625);
        const Image& after = game().surf.P1.img;
        bool changedInside = false, changedOutside = false;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 480; ++x) {
                if (after.at(x, y) == before.at(x, y)) continue;
                const bool inside = x >= 120 && x < 155 && y >= 115 && y < 165;
                (inside ? changedInside : changedOutside) = true;
            }
        EXPECT_EQ(changedInside, c.figures > 0);
        EXPECT_FALSE(changedOutside);
    }
}

}  // namespace
}  // namespace mirandel::testing
