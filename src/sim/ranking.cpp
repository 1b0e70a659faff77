// The annual ranking: every twelfth month the fourteen rival parks get their figures for the year, the
// player's park is scored on assets, customers and popularity, all fifteen are ranked and sorted, and the
// player's line goes into the year-by-year history.
#include "sim/ranking.h"

#include <algorithm>
#include <cstdint>

#include "state/shared_fields.h"

namespace mirandel {

namespace {

// What a row of the table holds: parkStats[entry][row].
enum Entry : std::size_t {
    kPark = 0,
    kOverall = 1,
    kAssetsRank = 2,
    kAssets = 3,
    kCustomersRank = 4,
    kCustomers = 5,
    kPopularityRank = 6,
    kPopularity = 7,
};
constexpr int kParks = 15;
constexpr int kPlayer = 14;

// A rival's year: assets = round(assetBase + floor(assetSpread x rnd)), customers likewise (no draw when its
// spread is 0), popularity = popularityBase + floor(popularitySpread x rnd), plus the years gone by for the
// parks that keep improving; assets and customers then grow by `growth` a year. The rows are in the order
// the draws are made.
struct Rival {
    int park;
    double assetBase;
    int assetSpread;
    double customerBase;
    int customerSpread;
    int popularityBase;
    int popularitySpread;
    bool popularityGrows;
    int growth;
};

// clang-format off
constexpr Rival kRivals[] = {
    // park  assets      customers   popularity        growth
    { 0,    120,   4,    60,   4,    68, 10, false,    5},
    {13,      2,   4,     1,   0,    20, 15, false,    2},
    { 1,    106,   3,    54,   3,    60, 10, true,     5},
    { 2,     58,   3,    50,   3,    57, 10, true,     5},
    { 3,     47,   3,    23,   3,    54, 10, true,     4},
    { 4,     25,   3,    31,   3,    51, 10, true,     4},
    { 5,     23,   3,    12,   3,    48, 10, true,     4},
    { 6,     -2,   3,    32,   3,    45, 10, true,     4},
    { 7,     21,   3,    29,   3,    42, 10, true,     3},
    { 8,     12,   3,    26,   3,    39, 10, true,     3},
    { 9,     13.9, 3,    18.5, 3,    36, 10, true,     3},
    {10,     10,   3,    15,   3,    33, 10, true,     3},
    {11,      6.1, 3,    11.5, 3,    30, 10, true,     2},
    {12,      2.2, 3,     8,   3,    27, 10, true,     2},
};
// clang-format on

// Up to `upTo` customers: (v - from) div per + base.
struct CustomersBand {
    Long upTo;
    Long from;
    Long per;
    int base;
};
constexpr CustomersBand kCustomersBands[] = {
    {3'000, 0, 60, 0},          {10'500, 3'000, 150, 50},      {30'500, 10'500, 400, 100},
    {70'500, 30'500, 800, 150}, {150'500, 70'500, 1'500, 200},
};
constexpr int kMostCustomers = 255;

// Below `below` (in yen of assets): round(base + (A - from) / per).
struct AssetsBand {
    std::int64_t below;
    double from;
    double per;
    double base;
};
constexpr AssetsBand kAssetsBands[] = {
    {5'001, 0, 100, 0},
    {17'001, 5'000, 300, 50},
    {57'000, 17'000, 1'000, 90},
    {197'000, 57'000, 3'500, 130},
    {597'000, 197'000, 10'000, 170},
    {2'097'000, 597'000, 50'000, 210},
};
constexpr std::int64_t kRichest = 110'000'000;  // assets above this score the most there is
constexpr int kMostAssets = 999;
constexpr AssetsBand kRichBand = {0, 2'097'000, 150'000, 240};

Short& at(GameState& s, Entry e, int row) {
    return s.parkStats[e][static_cast<std::size_t>(row)];
}

Short overallOf(int assets, int customers, int popularity) {
    return static_cast<Short>(divInt(3 * assets + 2 * customers + popularity, 6));
}

void rivalFigures(GameState& s, RandomSource& random, int year) {
    for (const Rival& r : kRivals) {
        const int assetDraw = random.below(r.assetSpread);
        const int customerDraw = r.customerSpread > 0 ? random.below(r.customerSpread) : 0;
        const int popularityDraw = random.below(r.popularitySpread);
        const int grown = (year - 1) * r.growth;
        const int assets = toShort(r.assetBase + assetDraw) + grown;
        const int customers = toShort(r.customerBase + customerDraw) + grown;
        const int popularity = r.popularityBase + popularityDraw + (r.popularityGrows ? year - 1 : 0);
        at(s, kAssets, r.park) = toShort(assets);
        at(s, kCustomers, r.park) = toShort(customers);
        at(s, kPopularity, r.park) = toShort(popularity);
        at(s, kOverall, r.park) = overallOf(assets, customers, popularity);
    }
}

}  // namespace

int popularityScore(const GameState& s) {
    const std::array<Byte, 8>& v = s.surveyScore;
    int p = s.attractionCount < 61 ? 31 - s.attractionCount / 2 : 0;
    p += std::min(v[6] % 100, 30);
    p += std::min(v[7] % 100, 30);
    p += 2 * v[1];
    if (s.parkFlags[2] == 0)
        p += 5;
    else if (v[0] < 10)
        p += 10 - v[0];
    p += 4 * (v[2] + v[3] + v[4] + v[5]);
    return p <= 100 ? 100 - p : 0;
}

int assetsScore(const GameState& s) {
    const std::int64_t whole = std::int64_t{s.levelSum} * 70 + std::int64_t{s.devInvested} * 5 +
                               std::int64_t{attractionsOfLevel(s, 5)} * 500 +
                               std::int64_t{attractionsOfLevel(s, 4)} * 250 +
                               std::int64_t{attractionsOfLevel(s, 3)} * 120;
    // funds / 10,000 kept as money: rounded half to even at its fourth decimal.
    const std::int64_t raw = s.funds.raw();
    std::int64_t fundsPart = raw / 10'000;
    std::int64_t rest = raw % 10'000;
    if (rest < 0) {
        --fundsPart;
        rest += 10'000;
    }
    if (2 * rest > 10'000 || (2 * rest == 10'000 && fundsPart % 2 != 0)) ++fundsPart;
    const Currency a = Currency::fromYen(whole) + Currency::fromRaw(fundsPart);
    const double yen = a.toDouble();
    auto score = [yen](const AssetsBand& b) { return toShort(b.base + (yen - b.from) / b.per); };
    for (const AssetsBand& b : kAssetsBands)
        if (a < Currency::fromYen(b.below)) return score(b);
    if (a > Currency::fromYen(kRichest)) return kMostAssets;
    return score(kRichBand);
}

namespace {

// Rank 1 for the best; parks with equal scores share the better rank.
void rankBy(GameState& s, Entry score) {
    for (int i = 0; i < kParks; ++i) {
        at(s, kPark, i) = static_cast<Short>(i);
        int n = 0;
        for (int j = 0; j < kParks; ++j)
            if (j != i && at(s, score, j) <= at(s, score, i)) ++n;
        at(s, static_cast<Entry>(score - 1), i) = static_cast<Short>(kParks - n);
    }
}

// Only a strictly better overall score moves a row up, in this exchange order, which is what decides
// between parks with equal overall scores.
void sortByOverall(GameState& s) {
    for (int i = 0; i < kParks - 1; ++i)
        for (int j = i + 1; j < kParks; ++j)
            if (at(s, kOverall, i) < at(s, kOverall, j))
                for (auto& entry : s.parkStats) std::swap(entry[std::size_t(i)], entry[std::size_t(j)]);
}

}  // namespace

void computeCustomersScore(GameState& s) {
    const Long v = s.visitors;
    for (const CustomersBand& b : kCustomersBands)
        if (v <= b.upTo) {
            s.customersScore = static_cast<Short>(divInt(v - b.from, b.per) + b.base);
            return;
        }
    s.customersScore = kMostCustomers;
}

StoryJudgement runYearlyRanking(GameState& s, RandomSource& random, MonthView& view) {
    const int year = s.monthsElapsed / 12;
    random.reseedFromClock();
    rivalFigures(s, random, year);

    const int popularity = popularityScore(s);
    const int assets = assetsScore(s);
    const int customers = s.customersScore;
    at(s, kPopularity, kPlayer) = static_cast<Short>(popularity);
    at(s, kAssets, kPlayer) = static_cast<Short>(assets);
    at(s, kCustomers, kPlayer) = static_cast<Short>(customers);
    at(s, kOverall, kPlayer) = overallOf(assets, customers, popularity);

    rankBy(s, kAssets);
    rankBy(s, kCustomers);
    rankBy(s, kPopularity);
    sortByOverall(s);

    int q = 0;
    while (q < kParks - 1 && at(s, kPark, q) != kPlayer) ++q;
    if (year >= 1 && year <= static_cast<int>(s.rankHistory[0].size())) {
        const std::size_t y = static_cast<std::size_t>(year - 1);
        s.rankHistory[0][y] = static_cast<Short>(q + 1);
        for (std::size_t k = 1; k < s.parkStats.size(); ++k)
            s.rankHistory[k][y] = s.parkStats[k][std::size_t(q)];
    }
    view.announceRanking();
    // The view shows the verdict over the year it was judged on before the verdict may end the game.
    const StoryJudgement j = judgeStoryYear(s, q);
    view.showStoryVerdict(j);
    applyStoryJudgement(s, random, j);
    view.showStoryResult(j);
    return j;
}

}  // namespace mirandel
