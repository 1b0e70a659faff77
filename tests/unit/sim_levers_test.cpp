// The levers of the business month one rule at a time, on the core library: advertising points, wear and
// recovery, the multiplier and its display; the event offers, records, result, concert allowance and
// bonuses; the incident table and its money and customer effects. Every expected number is worked out by
// hand from the rules in the comment beside it.
#include <gtest/gtest.h>

#include <deque>
#include <iomanip>
#include <string>

#include "sim/advertising.h"
#include "sim/events.h"
#include "sim/incidents.h"
#include "state/text.h"

namespace mirandel {
namespace {

GameState freshState() {
    GameState s;
    newGame(s);
    return s;
}

// Hands out the queued draws in order; running dry is a fault of the test.
class QueuedRandom : public RandomSource {
  public:
    std::deque<double> draws;
    double next() override {
        if (draws.empty()) throw std::logic_error("no draw queued");
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
    void reseedFromClock() override {}
};

// The draw that gives the integer r of floor(720 x rnd).
double drawOf720(int r) {
    return (r + 0.5) / 720;
}

struct BookingCase {
    const char* what;
    std::array<Byte, 4> orders;
    std::array<Byte, 4> freshness;
    std::array<float, 4> before;
    std::array<float, 4> after;
};

TEST(SimAdvertising, BookingSpreadsEachOrderOverTheComingMonths) {
    const BookingCase cases[] = {
        // TV 4, 3, 2, 1; newspaper 3, 2, 1; magazine 2, 1; posters 1: together 10, 6, 3, 1.
        {"one fresh order of each medium", {1, 1, 1, 1}, {100, 100, 100, 100}, {}, {10, 6, 3, 1}},
        // 10 x 0.7 = 7 a point: 28, 21, 14, 7 on top of what was booked.
        {"ten TV orders at 70", {10, 0, 0, 0}, {70, 100, 100, 100}, {1.5f, 0, 0, 0}, {29.5f, 21, 14, 7}},
        // newspaper 3 x 0.4 = 1.2, posters 5 x 0.15 = 0.75: 3.6 + 0.75, 2.4, 1.2.
        {"worn newspaper and posters", {0, 3, 0, 5}, {100, 40, 100, 15}, {}, {4.35f, 2.4f, 1.2f, 0}},
        // A damaged park: 200 orders at freshness 255 count as 510 fresh ones.
        {"damaged orders and freshness", {200, 0, 0, 0}, {255, 100, 100, 100}, {}, {2040, 1530, 1020, 510}},
    };
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = freshState();
        s.adCount = c.orders;
        s.adFreshness = c.freshness;
        s.adEffect = c.before;
        bookAdvertising(s);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(s.adEffect[k], c.after[k]) << k;
    }
}

// The booking's last bit: each term is (points x orders) x (freshness / 100) in double, the terms added
// television first, the sum added to the stored points and only then rounded to single precision. Another
// order of the products stores another float in some bookings; the expected values are exact.
TEST(SimAdvertising, BookingRoundsOnceInTheRulesOrderOfOperations) {
    const BookingCase cases[] = {
        // (3 x 88) x 0.3 + (2 x 4) x 0.6 = 84 exactly; 88 x 0.3 first, then x 3, gives 83.99999999999999
        // and 126.51958465576172 in [1].
        {"newspaper, TV and posters on a booked month",
         {88, 4, 0, 10},
         {30, 60, 65, 30},
         {0, 42.519588470458984f, 0, 0},
         {115.80000305175781f, 126.51959228515625f, 55.20000076293945f, 26.399999618530273f}},
        // (4 x 14) x 0.6 + (3 x 14) x 0.85 + (1 x 13) x 0.9 on 29.2: 110.19999694824219 in [0], not
        // 110.20000457763672.
        {"this month's points",
         {14, 14, 0, 13},
         {60, 85, 85, 90},
         {29.2f, 0, 0, 33.9f},
         {110.19999694824219f, 49, 28.700000762939453f, 42.30000305175781f}},
        // The freshness enters as its fraction: (3 x 91) x 0.45, not (3 x 91 x 45) / 100, which gives
        // 254.1810302734375 in [1].
        {"freshness as a fraction",
         {91, 16, 66, 0},
         {45, 25, 65, 45},
         {69.20162963867188f, 80.43103790283203f, 31.191802978515625f, 0},
         {330.8016357421875f, 254.18104553222656f, 117.09180450439453f, 40.95000076293945f}},
    };
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = freshState();
        s.adCount = c.orders;
        s.adFreshness = c.freshness;
        s.adEffect = c.before;
        bookAdvertising(s);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(s.adEffect[k], c.after[k])
                << k << ": " << std::setprecision(17) << s.adEffect[k] << " for " << c.after[k];
    }
}

struct FreshnessCase {
    int before;
    bool ordered;
    int afterWear;
    int afterRecovery;
};

TEST(SimAdvertising, MediaWearWhenUsedAndRecoverFivePointsAMonth) {
    const FreshnessCase cases[] = {
        {100, true, 65, 70}, {45, true, 10, 15},   {44, true, 10, 15},     {10, true, 10, 15},
        {40, false, 40, 45}, {98, false, 98, 100}, {255, false, 255, 100}, {255, true, 220, 100},
        {0, true, 10, 15},  // out of range values from a damaged park end up in range
    };
    for (const FreshnessCase& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.ordered);
        GameState s = freshState();
        s.adFreshness = {static_cast<Byte>(c.before), 100, 100, 100};
        s.adCount = {static_cast<Byte>(c.ordered ? 3 : 0), 0, 0, 0};
        wearAdvertising(s);
        EXPECT_EQ(s.adFreshness[0], c.afterWear);
        EXPECT_EQ(s.adFreshness[1], 100);
        recoverAdvertisingFreshness(s);
        EXPECT_EQ(s.adFreshness[0], c.afterRecovery);
    }
}

TEST(SimAdvertising, BigParksGetFewerPointsInProportion) {
    // points x 250 / (customers x 0.05): 10,000 customers halve them.
    const std::pair<int, float> cases[] = {
        {5000, 40}, {5001, static_cast<float>(40 * 250 / (5001 * 0.05))}, {10000, 20}, {20000, 10}};
    for (const auto& [visitors, points] : cases) {
        GameState s = freshState();
        s.visitors = visitors;
        s.adEffect = {40, 7, 7, 7};
        scaleDownAdvertising(s);
        EXPECT_FLOAT_EQ(s.adEffect[0], points) << visitors;
        EXPECT_FLOAT_EQ(s.adEffect[1], 7);
    }
}

struct MultiplierCase {
    float points;
    Long visitors;
    Long after;
    int percent;
};

TEST(SimAdvertising, MultiplierAndItsDisplay) {
    // a = points x 0.05; above 3 the customers are multiplied by 4, else by 1 + a. The display shows
    // floor(100 a) up to a = 4 and 300 beyond.
    const MultiplierCase cases[] = {
        {0, 33, 33, 0},
        {4, 33, 40, 20},     // 33 x 1.2 = 39.6
        {40, 33, 99, 200},   // ten fresh TV orders
        {60, 33, 132, 300},  // a = 3 is not above 3: 33 x 4 by the rounding branch
        {70, 33, 132, 350},
        {80, 33, 132, 400},  // twenty fresh TV orders
        {100, 33, 132, 300},
        {80, 536'870'911, 2'147'483'644, 400},  // the largest count that x 4 keeps in the int32 range
    };
    for (const MultiplierCase& c : cases) {
        SCOPED_TRACE(c.points);
        GameState s = freshState();
        s.adEffect[0] = c.points;
        s.visitors = c.visitors;
        applyAdvertisingMultiplier(s);
        EXPECT_EQ(s.visitors, c.after);
        EXPECT_EQ(advertisingPercent(s), c.percent);
    }
    GameState s = freshState();
    s.adEffect[0] = 80;
    s.visitors = 536'870'912;
    EXPECT_THROW(applyAdvertisingMultiplier(s), OverflowError);
}

struct OfferCase {
    int month;
    std::deque<double> draws;
    int first, second;
};

TEST(SimEvents, OffersFollowTheCalendarThenComeAtRandom) {
    const OfferCase cases[] = {
        {0, {}, 0, 1},
        {25, {}, 25, 26},
        // floor(22 x 0.5) + 1 = 12 twice, so the second is drawn again: floor(0) + 1 = 1.
        {26, {0.5, 0.5, 0.0}, 12, 1},
        {240, {0.999, 0.0}, 22, 1},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.month);
        GameState s = freshState();
        s.monthsElapsed = static_cast<Byte>(c.month);
        QueuedRandom random;
        random.draws = c.draws;
        offerEventPlans(s, random);
        EXPECT_EQ(s.parkFlags[3], c.first);
        EXPECT_EQ(s.parkFlags[4], c.second);
        EXPECT_TRUE(random.draws.empty());
    }
}

TEST(SimEvents, RecordsAndTheirLookup) {
    std::string text = "before";
    for (int n : {-1, 28, 29, 255}) {
        lookupEvent(n, text);
        EXPECT_EQ(text, "before") << n;
    }
    lookupEvent(0, text);
    EXPECT_EQ(text, "      イベントはなし");
    EXPECT_EQ(eventCost(text), 0);
    // Every record: six cost digits, a name field of 14 characters, then a description.
    for (int n = 1; n <= kEventCount; ++n) {
        SCOPED_TRACE(n);
        lookupEvent(n, text);
        EXPECT_GT(charCount(text), 20u);
        EXPECT_EQ(text.find_first_not_of("0123456789"), 6u);
        EXPECT_GT(eventCost(text), 0);
    }
    lookupEvent(16, text);
    EXPECT_EQ(midChars(text, 7, 14), "スターウェーズ 特別試写会 ");
    EXPECT_EQ(eventCost(text), 500);
    lookupEvent(2, text);  // one blank more than the others: its description starts with it
    EXPECT_EQ(midChars(text, 21, 3), " ５ヶ");
    lookupEvent(27, text);
    EXPECT_EQ(eventCost(text), 230);
}

struct EventCase {
    const char* what;
    int plan;  // parkFlags[2]
    void (*park)(GameState& s);
    int score;
    Long visitors;  // from 1,000
};

void place(GameState& s, int kind, int x, int y) {
    s.tileMap[x][y] = static_cast<Byte>(kind);
}

TEST(SimEvents, ResultCountsWhatTheEventNeedsAndMovesTheCustomers) {
    // Score s < 3: x (1 + 0.012 s - (2.2 - s) x 0.1); else x (1 + 0.012 s), then x (1 + (e div 5) x 0.013),
    // and for the concerts 13..18 also x (1.02 + (e - 12) x 0.013); each step rounded.
    const EventCase cases[] = {
        {"flowers with none: -22 %", 1, [](GameState&) {}, 0, 780},
        {"flowers, three cells: x 1.036", 1,
         [](GameState& s) {
             for (int y : {0, 1, 2}) place(s, 4, 0, y);
         },
         3, 1036},
        // 1120, then x 1.013 = 1134.56
        {"ten characters", 5, [](GameState& s) { s.staffCount[3] = 10; }, 10, 1135},
        // 10 - 1 = 9: 1108, then x 1.013 = 1122.40
        {"ten characters again", 35, [](GameState& s) { s.staffCount[3] = 10; }, 9, 1122},
        {"three characters again: 3 - 1 = 2", 35, [](GameState& s) { s.staffCount[3] = 3; }, 2, 1004},
        {"two characters again: not above 2, no loss", 35, [](GameState& s) { s.staffCount[3] = 2; }, 2,
         1004},
        // w = 1 + 2 x 1 = 3, round(3 x 1.74) = 5: 1060, x 1.039 = 1101.34, x 1.059 = 1165.96
        {"band concert, a show space and a grand theatre", 15,
         [](GameState& s) {
             place(s, 33, 0, 0);
             s.tileMap[1][0] = 93;
             place(s, 52, 4, 4);
             s.tileMap[5][4] = 112;
             s.tileMap[4][5] = 172;
             s.tileMap[5][5] = 232;
         },
         5, 1166},
        {"one mini-golf course: round(2.5) = 2", 26, [](GameState& s) { place(s, 23, 0, 0); }, 2, 1004},
        // round(7.5) = 8: 1096, x 1.065 = 1167.24
        {"three mini-golf courses", 26,
         [](GameState& s) {
             for (int y : {0, 1, 2}) place(s, 23, 0, y);
         },
         8, 1167},
        {"gardening, two flowers and a tree: (3 + 1) div 2", 6,
         [](GameState& s) {
             place(s, 4, 0, 0);
             place(s, 4, 0, 1);
             place(s, 2, 0, 2);
         },
         2, 1004},
        // round(1.3 x 2) = 3: 1036, x 1.052 = 1089.87
        {"cooking battle, two restaurants", 24,
         [](GameState& s) {
             place(s, 6, 0, 0);
             place(s, 12, 0, 1);
         },
         3, 1090},
        // 2 x 2 = 4: 1048, x 1.039 = 1088.87
        {"castle fair", 19, [](GameState& s) { s.castleScore = 2; }, 4, 1089},
        {"parade, the gate and ten more roads: 11 div 5", 7,
         [](GameState& s) {
             for (int y = 0; y < 10; ++y) place(s, 1, 3, y);
         },
         2, 1004},
        // kinds 44, 46 (2 wide) and 54 (2x2): 3, 1036, x 1.052 = 1089.87
        {"coaster fair counts the water coaster too", 20,
         [](GameState& s) {
             place(s, 44, 0, 0);
             s.tileMap[1][0] = 104;
             place(s, 46, 0, 2);
             s.tileMap[1][2] = 106;
             place(s, 54, 4, 4);
             s.tileMap[5][4] = 114;
             s.tileMap[4][5] = 174;
             s.tileMap[5][5] = 234;
         },
         3, 1090},
        {"a plan no event has (damaged): nothing counted", 28, [](GameState& s) { s.staffCount[3] = 10; }, 0,
         780},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = freshState();
        c.park(s);
        s.parkFlags[2] = static_cast<Byte>(c.plan);
        s.visitors = 1000;
        applyEventEffect(s);
        EXPECT_EQ(s.surveyScore[0], c.score);
        EXPECT_EQ(s.visitors, c.visitors);
    }
    GameState s = freshState();
    s.visitors = 1000;
    applyEventEffect(s);
    EXPECT_EQ(s.surveyScore[0], 250);
    EXPECT_EQ(s.visitors, 1000);
}

struct ConcertCase {
    int plan;
    int showSpacePrice;  // 0: none on the map
    int theatrePrice;
    Long feeSum;
};

TEST(SimEvents, ConcertMonthsCountCheapStagesAtTheirBasePrice) {
    // Show space: r_s = 20e - 209, minus (p - 24) below it, else (r_s - 24), for p above 23. Grand theatre:
    // r_g = 30e - 289, minus (p - 48) or (r_g - 48) for p above 47. Sum 100 before; never below 0.
    const ConcertCase cases[] = {
        {13, 30, 0, 94},     {13, 100, 0, 73},    {13, 23, 0, 100},  {13, 24, 0, 100},
        {18, 0, 100, 48},    {18, 0, 250, 0},     {46, 120, 48, 13},  // event 16 repeated: r_s 111
        {12, 100, 100, 100}, {19, 100, 100, 100},
    };
    for (const ConcertCase& c : cases) {
        SCOPED_TRACE(c.plan);
        SCOPED_TRACE(c.showSpacePrice);
        GameState s = freshState();
        if (c.showSpacePrice != 0) {
            place(s, 33, 0, 0);
            s.tileFee[0][0] = static_cast<Byte>(c.showSpacePrice);
        }
        if (c.theatrePrice != 0) {
            place(s, 52, 4, 4);
            s.tileFee[4][4] = static_cast<Byte>(c.theatrePrice);
        }
        s.parkFlags[2] = static_cast<Byte>(c.plan);
        s.attractionFeeSum = 100;
        applyConcertAllowance(s);
        EXPECT_EQ(s.attractionFeeSum, c.feeSum);
    }
}

struct BonusCase {
    int kind;
    int plan;
    Long t;
    Long after;
};

TEST(SimEvents, FacilitiesThatSuitTheEventGetMoreCustomers) {
    const BonusCase cases[] = {
        {42, 12, 100, 125}, {42, 22, 100, 130}, {16, 22, 100, 100}, {50, 27, 100, 140},
        {50, 20, 100, 135}, {46, 20, 100, 100},  // the water coaster has no coaster-fair bonus
        {48, 27, 101, 141},                      // 141.4
        {51, 20, 100, 135}, {51, 22, 100, 135}, {33, 13, 100, 140}, {33, 17, 100, 180},  // 1.4 + 4 x 0.1
        {33, 18, 100, 120}, {33, 4, 100, 120},  {52, 17, 100, 204},                      // 1.6 + 4 x 0.11
        {52, 11, 100, 140}, {56, 19, 100, 133}, {9, 19, 100, 133},  {53, 23, 100, 136},
        {12, 24, 101, 131},                                          // 131.3
        {23, 26, 100, 130}, {17, 3, 100, 120},  {17, 33, 100, 120},  // a repeated plan is the same event
        {14, 20, 100, 100}, {33, 0, 100, 100},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.plan);
        GameState s = freshState();
        s.parkFlags[2] = static_cast<Byte>(c.plan);
        EXPECT_EQ(applyEventBonus(s, c.kind, c.t), c.after);
    }
}

TEST(SimIncidents, RolledOnlyAfterThirteenMonthsAndNeverInAMonthThatClosesAYear) {
    // monthsElapsed before the month: it must be above 12 and one more must not be a multiple of 12.
    const std::pair<int, bool> months[] = {{0, false},  {12, false}, {13, true},  {22, true},
                                           {23, false}, {24, true},  {238, true}, {239, false}};
    for (const auto& [month, rolls] : months) {
        SCOPED_TRACE(month);
        GameState s = freshState();
        s.monthsElapsed = static_cast<Byte>(month);
        QueuedRandom random;
        random.draws = {drawOf720(1)};
        SilentMonthView view;
        rollIncident(s, random, view);
        EXPECT_EQ(s.incident, rolls ? 1 : 0);
        EXPECT_EQ(random.draws.empty(), rolls);
    }
}

struct EffectCase {
    int incident;
    std::int64_t funds;
    Long visitors;
    Currency fundsAfter;
    Long visitorsAfter;
};

Currency yen(std::int64_t y) {
    return Currency::fromYen(y);
}

TEST(SimIncidents, EffectsOnMoneyAndCustomers) {
    const EffectCase cases[] = {
        {0, 10'000'000, 1001, yen(10'000'000), 1001},
        {1, 10'000'000, 1001, yen(3'500'000), 1001},
        {2, 10'000'000, 1001, yen(10'000'000), 1001},  // the earthquake's harm is done at the roll
        {3, 10'000'001, 1001, Currency::fromRaw(75'000'007'500), 1001},   // 7,500,000.75: four decimals kept
        {5, 10'000'000, 1001, yen(10'000'000), 500},                      // halved, truncating
        {6, 12'345'679, 1001, Currency::fromRaw(102'469'135'700), 1001},  // 10,246,913.57
        {9, 10'000'000, 1001, yen(10'000'000), 751},                      // 750.75
        {12, 10'000'000, 1000, yen(10'000'000), 740},
        {14, 10'000'000, 1001, yen(10'000'000), 851},  // 850.85
        {15, 10'000'000, 1001, yen(-5'000'000), 1001},
        {16, 10'000'000, 1001, yen(-2'000'000), 1001},
        {20, 10'000'000, 1001, yen(15'000'000), 1001},
        {23, 10'000'000, 1000, yen(10'000'000), 1750},
        {26, 10'000'000, 1001, yen(19'000'000), 1502},  // 1501.5 to the even 1502
        {29, 10'000'000, 1003, yen(10'000'000), 1504},  // 1504.5 to the even 1504
        {30, 10'000'000, 1000, yen(10'000'000), 1300},
        {31, 10'000'000, 1001, yen(20'000'000), 1001},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.incident);
        GameState s = freshState();
        s.incident = static_cast<Byte>(c.incident);
        s.funds = yen(c.funds);
        s.visitors = c.visitors;
        s.adFreshness = {10, 40, 70, 100};
        applyIncidentEffects(s);
        EXPECT_EQ(s.funds, c.fundsAfter);
        EXPECT_EQ(s.visitors, c.visitorsAfter);
        EXPECT_EQ(s.adFreshness[0], 10);
    }
    GameState s = freshState();
    s.incident = incident::kAdvertisingPrize;
    s.adFreshness = {10, 40, 70, 100};
    applyIncidentEffects(s);
    EXPECT_EQ(s.funds, yen(15'000'000));
    EXPECT_EQ(s.adFreshness, (std::array<Byte, 4>{100, 100, 100, 100}));
}

TEST(SimIncidents, TheDrawDecidesTheIncident) {
    // floor(720 x rnd) against the table; draws not listed bring nothing.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},   {4, 0},   {5, 3},   {6, 3},   {7, 0},
                                         {11, 5}, {46, 16}, {47, 0},  {49, 0},  {50, 20}, {53, 0},
                                         {56, 0}, {57, 23}, {63, 25}, {83, 31}, {84, 0},  {719, 0}};
    for (const auto& [draw, number] : cases) {
        SCOPED_TRACE(draw);
        GameState s = freshState();
        s.monthsElapsed = 13;
        QueuedRandom random;
        random.draws = {drawOf720(draw)};
        SilentMonthView view;
        rollIncident(s, random, view);
        EXPECT_EQ(s.incident, number);
    }
}

TEST(SimIncidents, Messages) {
    struct Case {
        int incident;
        const char* park;
        const char* message;
    };
    const Case cases[] = {
        {0, "", ""},
        {2, "", "Ｍ８．０の地震発生！"},
        {28, "ミランデルパーク", "ミランデル土産 がばか売れ。"},  // the park name's first five characters
        {28, "テスト", "テスト土産 がばか売れ。"},
        {40, "", "巨大隕石が落下した。( THE END）"},
    };
    for (const Case& c : cases) {
        GameState s = freshState();
        s.incident = static_cast<Byte>(c.incident);
        s.slotLabels[3] = c.park;
        EXPECT_EQ(incidentMessage(s), c.message) << c.incident;
    }
}

}  // namespace
}  // namespace mirandel
