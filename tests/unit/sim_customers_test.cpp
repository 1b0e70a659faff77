// The park-level customer chain link by link, each case worked out by hand from the game's rules.
#include <gtest/gtest.h>

#include "sim/census.h"
#include "sim/customers.h"

namespace mirandel {
namespace {

GameState freshState() {
    GameState s;
    newGame(s);
    return s;
}

struct VarietyCase {
    const char* what;
    int attractions;
    int kinds;
    int rating;
    int visitors;  // from 1,000
};

TEST(SimVariety, RatioOfAttractionsToKinds) {
    const VarietyCase cases[] = {
        {"4 of 4 kinds: ratio 1, fewer than 5", 4, 4, 9, 1000},
        {"8 of 8 kinds: fewer than 10", 8, 8, 8, 1000},
        {"12 of 4 kinds: ratio 3", 12, 4, 7, 333},
        {"13 of 10 kinds: 1.3 is not above 1.3", 13, 10, 0, 1000},
        {"6 of 4 kinds: ratio 1.5, (1.5 - 1.1) / 0.2 = 2, divisor round(1.5) = 2", 6, 4, 2, 500},
        {"10 of 4 kinds: ratio 2.5 is not above 2.5, rating 7", 10, 4, 7, 333},
        {"4 of 3 kinds: ratio 1.33, rating round(1.17) = 1, divisor 1", 4, 3, 1, 1000},
    };
    for (const VarietyCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = freshState();
        s.attractionCount = static_cast<Byte>(c.attractions);
        s.kindCount = static_cast<Byte>(c.kinds);
        s.visitors = 1000;
        varietyFactor(s);
        EXPECT_EQ(s.surveyScore[1], c.rating);
        EXPECT_EQ(s.visitors, c.visitors);
    }
}

TEST(SimVariety, CensusCountsKindsAndLevels) {
    GameState s = freshState();
    // Three carousels (14, L1), one castle tour (9, L3, 2x2), one castle (8), two trees, one toilet.
    s.tileMap[0][0] = 14;
    s.tileMap[1][0] = 14;
    s.tileMap[2][0] = 14;
    s.tileMap[4][4] = 9;
    s.tileMap[5][4] = 69;
    s.tileMap[4][5] = 129;
    s.tileMap[5][5] = 189;
    s.tileMap[7][7] = 8;
    s.tileMap[9][9] = 2;
    s.tileMap[9][10] = 2;
    s.tileMap[3][3] = 5;
    s.tileFee[0][0] = 10;
    s.tileFee[1][0] = 20;
    s.tileFee[4][4] = 30;
    s.tileVisitors[0][0] = 99;
    resetCensus(s);
    takeCensus(s);
    EXPECT_EQ(s.attractionCount, 4);
    EXPECT_EQ(s.kindCount, 2);
    EXPECT_EQ(s.levelSum, 1 + 3 + 3);
    EXPECT_EQ(s.attractionFeeSum, 60);
    // gate, castle, two trees, toilet (1 each), carousels 3, castle tour 4
    EXPECT_EQ(s.parkArea, 12);
    EXPECT_EQ(s.natureCount, 2);
    EXPECT_EQ(s.toiletCount, 1);
    EXPECT_EQ(s.castleScore, 4);
    EXPECT_EQ(s.pickState[2], 1);
    EXPECT_EQ(s.tileVisitors[0][0], 0);
}

TEST(SimCharacters, FactorByNumberOfCharacters) {
    const std::pair<int, int> cases[] = {{0, 1000},  {10, 1300}, {11, 1275}, {20, 1500},
                                         {21, 1420}, {30, 1600}, {100, 1600}};
    for (auto [n, expected] : cases) {
        GameState s = freshState();
        s.staffCount[3] = static_cast<Byte>(n);
        s.visitors = 1000;
        characterFactor(s);
        EXPECT_EQ(s.visitors, expected) << n << " characters";
    }
}

// With no customers last month none of the upkeep penalties applies, however short the staff.
TEST(SimUpkeep, NoPenaltiesAfterAMonthWithoutCustomers) {
    GameState s = freshState();
    s.parkArea = 200;
    s.popularity = 1;
    upkeepPenalties(s);
    EXPECT_EQ(s.popularity, 1.0f);
}

struct UpkeepCase {
    const char* what;
    int lastCustomers, toilets, sweepers, guards, area;
    float popularity;
};

TEST(SimUpkeep, ShortageOfToiletsSweepersAndGuards) {
    const UpkeepCase cases[] = {
        // 1000 div 500 = 2 >= 1 sweeper, area 20 div 10 = 2 not below: q = (2 + 1) / 2 = 1.5, x 0.85;
        // guards q = (1000/600 + 1) / 2 = 1.3333, x 0.8666667
        {"sweepers and guards", 1000, 0, 1, 1, 20, 0.73666668f},
        // toilets: 5200 div 2600 = 2 > 0: x (1 - 0.015 x (5200/2800 + 1)) = 0.95714286; enough staff
        {"toilets only", 5200, 0, 11, 9, 20, 0.95714285f},
        // small quiet park: sweepers skipped, guards need 600 customers
        {"small park", 400, 0, 0, 0, 9, 1.0f},
        // q above 9 costs 90 %: sweepers (5000/500 + 1) / 1 = 11, guards (5000/600 + 1) = 9.33, toilets
        // 5000 div 2600 = 1 > 0: 1 - 0.015 x 2.7857 = 0.95821
        {"no staff at all", 5000, 0, 0, 0, 20, 0.0095821f},
    };
    for (const UpkeepCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = freshState();
        s.monthHistory[0][1] = Currency::fromYen(c.lastCustomers);
        s.lastUpkeep = {static_cast<Byte>(c.toilets), static_cast<Byte>(c.sweepers),
                        static_cast<Byte>(c.guards)};
        s.parkArea = static_cast<Short>(c.area);
        s.popularity = 1;
        upkeepPenalties(s);
        EXPECT_NEAR(s.popularity, c.popularity, 1e-6);
    }
}

TEST(SimPrices, AdmissionAndAttractionSatisfaction) {
    GameState s = freshState();
    s.levelSum = 26;  // fair admission 104, fair attraction sum 260
    s.admissionFee = 103;
    s.attractionFeeSum = 259;
    admissionSatisfaction(s);
    EXPECT_EQ(s.popularity, 1.0f);
    EXPECT_EQ(s.surveyScore[6], 100);  // a fee at fair - 1 rates 100
    attractionPriceSatisfaction(s);
    EXPECT_EQ(s.popularity, 1.0f);
    EXPECT_EQ(s.surveyScore[7], 100);

    // Cheap: fee 9 against fair 104: a = 10.4, popularity 1.104, rating round(9.4 x 30) = 282 -> 99.
    s.admissionFee = 9;
    admissionSatisfaction(s);
    EXPECT_FLOAT_EQ(s.popularity, 1.104f);
    EXPECT_EQ(s.surveyScore[6], 99);
    // Attraction sum 130 against 260: |1 - 260/131| > 0.2, x ((1 - 0.5) x 0.2 + 1) = 1.1;
    // rating round((260/131 - 1) x 30) = round(29.54) = 30.
    s.attractionFeeSum = 130;
    attractionPriceSatisfaction(s);
    EXPECT_FLOAT_EQ(s.popularity, 1.2144f);
    EXPECT_EQ(s.surveyScore[7], 30);
}

TEST(SimNature, TooLittleNatureLowersPopularity) {
    GameState s = freshState();
    s.parkArea = 30;  // 30 div 7 = 4 nature points wanted
    s.natureCount = 1;
    s.popularity = 1;
    natureFactor(s);
    // round((30/7 + 1) / 2) = round(2.64) = 3; x (1 - 0.45)
    EXPECT_EQ(s.surveyScore[5], 3);
    EXPECT_FLOAT_EQ(s.popularity, 0.55f);
    s.natureCount = 4;
    natureFactor(s);
    EXPECT_EQ(s.surveyScore[5], 0);
}

struct RatingCase {
    const char* what;
    int visitors, toilets, sweepers, guards, area;
    int toiletRating, cleanRating, safetyRating;
};

TEST(SimServiceRatings, ToiletsCleanlinessSafety) {
    const RatingCase cases[] = {
        {"small quiet park", 400, 0, 0, 0, 5, 1, 1, 1},
        {"enough of everything", 6000, 3, 13, 11, 100, 0, 0, 0},
        // toilets round((6000/2800 + 1) / 2) = round(1.57) = 2; sweepers customers decide:
        // (12 + 1) / 3 = 4.33 -> 4; guards (10 + 1) / 1 = 11 -> 9
        {"short of everything", 6000, 1, 2, 0, 50, 2, 4, 9},
        // area decides: (25.5 + 1) / 1 = 26.5 above 9 -> 9
        {"big empty park", 100, 0, 0, 0, 255, 1, 9, 1},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = freshState();
        s.visitors = c.visitors;
        s.toiletCount = static_cast<Byte>(c.toilets);
        s.staffCount = {static_cast<Byte>(c.sweepers), 0, static_cast<Byte>(c.guards), 0};
        s.parkArea = static_cast<Short>(c.area);
        serviceRatings(s);
        EXPECT_EQ(s.surveyScore[2], c.toiletRating);
        EXPECT_EQ(s.surveyScore[3], c.cleanRating);
        EXPECT_EQ(s.surveyScore[4], c.safetyRating);
    }
}

// The toilet rating is a byte: (V / 2800 + 1) rounds to 256 from 712,600 customers without a toilet.
TEST(SimServiceRatings, ToiletRatingOverflowsInAHugeParkWithoutToilets) {
    GameState s = freshState();
    s.visitors = 712'599;
    serviceRatings(s);
    EXPECT_EQ(s.surveyScore[2], 255);
    s.visitors = 712'600;  // 255.5 rounds to even 256
    EXPECT_THROW(serviceRatings(s), OverflowError);
}

}  // namespace
}  // namespace mirandel
