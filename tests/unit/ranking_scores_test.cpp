// The player's three scores in the annual ranking, each across the bands and edges of its table.
#include <gtest/gtest.h>

#include <vector>

#include "sim/ranking.h"

namespace mirandel {
namespace {

TEST(RankingScores, CustomersScoreByBand) {
    struct Case {
        Long visitors;
        int score;
    };
    const std::vector<Case> cases = {
        {0, 0},        {59, 0},       {60, 1},        {3'000, 50},    {3'001, 50},      {3'150, 51},
        {10'500, 100}, {10'899, 100}, {10'900, 101},  {30'500, 150},  {31'300, 151},    {70'500, 200},
        {71'999, 200}, {72'000, 201}, {150'500, 253}, {150'501, 255}, {2'000'000, 255},
    };
    for (const Case& c : cases) {
        GameState s;
        s.visitors = c.visitors;
        computeCustomersScore(s);
        EXPECT_EQ(s.customersScore, c.score) << c.visitors << " customers";
    }
}

// A = levelSum x 70 + devInvested x 5 + level-5 x 500 + level-4 x 250 + level-3 x 120 + funds / 10,000.
// Within each band a value whose quotient ends in .5 shows the band's own formula and the rounding half
// to even; the last band ends where anything above 110,000,000 jumps to 999.
TEST(RankingScores, AssetsScoreByBand) {
    struct Case {
        double assets;  // A, from funds alone
        int score;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {250, 2},                 // 2.5
        {350, 4},                 // 3.5
        {5'000, 50},              // the first band's last whole value
        {5'150, 50},              // 50 + 150 / 300 = 50.5
        {5'450, 52},              // 51.5
        {17'500, 90},             // 90 + 500 / 1,000 = 90.5
        {18'500, 92},             // 91.5
        {58'750, 130},            // 130 + 1,750 / 3,500 = 130.5
        {62'250, 132},            // 131.5
        {202'000, 170},           // 170 + 5,000 / 10,000 = 170.5
        {212'000, 172},           // 171.5
        {622'000, 210},           // 210 + 25,000 / 50,000 = 210.5
        {672'000, 212},           // 211.5
        {2'172'000, 240},         // 240 + 75,000 / 150,000 = 240.5
        {2'322'000, 242},         // 241.5
        {110'000'000, 959},       // 240 + 107,903,000 / 150,000 = 959.35
        {110'000'000.0001, 999},  // above the last band
    };
    for (const Case& c : cases) {
        GameState s;
        s.funds = Currency::fromDouble(c.assets * 10'000);
        EXPECT_EQ(assetsScore(s), c.score) << "A = " << c.assets;
    }
    // Every term with its own weight: 12 x 70 + 40 x 5 + 1 x 500 + 2 x 250 + 3 x 120 + 570.43215 rounded to
    // 570.4322 = 2,970.4322 -> 29.7 -> 30. Any weight
    // taken for its neighbour's would move it off 30.
    GameState s;
    s.levelSum = 12;
    s.devInvested = 40;
    s.pickState = {1, 2, 3, 0};
    s.funds = Currency::fromDouble(5'704'321.5);
    EXPECT_EQ(assetsScore(s), 30);
}

// P = 31 - attractions div 2 below 61 attractions (0 from 61), the price ratings without their hundreds
// (at most 30 each), twice the variety rating, 5 without an event or the event's shortfall below 10, and
// four times the toilet, cleanliness, safety and nature ratings; the score is 100 - P, 0 once P passes 100.
TEST(RankingScores, PopularityScore) {
    struct Case {
        const char* what;
        int attractions;
        std::array<Byte, 8> survey;
        Byte event;
        int score;
    };
    const std::vector<Case> cases = {
        {"60 attractions, a full event", 60, {10, 0, 0, 0, 0, 0, 0, 0}, 5, 99},
        {"61 attractions start from 0", 61, {10, 0, 0, 0, 0, 0, 0, 0}, 5, 100},
        {"one attraction", 1, {10, 0, 0, 0, 0, 0, 0, 0}, 5, 69},
        {"no event", 60, {250, 0, 0, 0, 0, 0, 0, 0}, 0, 94},
        {"an event repeated, result 7", 60, {7, 0, 0, 0, 0, 0, 0, 0}, 35, 96},
        {"prices too dear by 50, too cheap by 29", 60, {10, 0, 0, 0, 0, 0, 150, 29}, 5, 40},
        {"variety and the four services", 60, {10, 12, 1, 2, 3, 4, 0, 0}, 5, 35},
        {"P of 100", 60, {0, 12, 3, 4, 4, 4, 105, 100}, 5, 0},
        {"P of 99", 60, {1, 12, 3, 4, 4, 4, 105, 100}, 5, 1},
        {"P far above 100", 1, {0, 14, 9, 9, 9, 9, 199, 99}, 0, 0},
    };
    for (const Case& c : cases) {
        GameState s;
        s.attractionCount = static_cast<Byte>(c.attractions);
        s.surveyScore = c.survey;
        s.parkFlags[2] = c.event;
        EXPECT_EQ(popularityScore(s), c.score) << c.what;
    }
}

}  // namespace
}  // namespace mirandel
