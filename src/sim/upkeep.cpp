// Upkeep of the park as the customers feel it: toilets joined to the gate, last month's shortage of
// toilets, sweepers and guards, nature, and finally popularity applied to the customers.
#include "park/catalogue.h"
#include "sim/customers.h"
#include "sim/road_access.h"

namespace mirandel {

namespace {

// A shortage quotient q costs 10 % popularity per point, and at most 90 %.
double shortageFactor(double q) {
    return q > 9 ? 0.1 : 1 - 0.1 * q;
}

void scalePopularity(GameState& s, double factor) {
    setPopularity(s, static_cast<double>(s.popularity) * factor);
}

}  // namespace

void checkToiletAccess(GameState& s) {
    GateDistancePass roads(s);
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            if (s.tileMap[x][y] == kinds::kToilet && roads.distance(x, y, kOneCell) == 0) --s.toiletCount;
}

void upkeepPenalties(GameState& s) {
    // Last month's customers, a whole number kept as money in the history.
    const std::int64_t last = s.monthHistory[0][1].roundedYen();
    if (last == 0) return;
    const double lastD = static_cast<double>(last);
    const int toilets = s.lastUpkeep[0], sweepers = s.lastUpkeep[1], guards = s.lastUpkeep[2];
    // One toilet per 2,600 customers is enough; the penalty itself counts per 2,800.
    if (toilets < divInt(last, 2600)) scalePopularity(s, 1 - 0.015 * (lastD / 2800 + 1) / (toilets + 1));
    // One sweeper per 500 customers and per 10 cells of park area, whichever asks more.
    if (!(last < 500 && s.parkArea < 10)) {
        const std::int64_t byCustomers = divInt(last, 500), byArea = divInt(s.parkArea, 10);
        if (byCustomers >= sweepers || byArea >= sweepers) {
            const double q = byArea < byCustomers ? (lastD / 500 + 1) / (sweepers + 1)
                                                  : (s.parkArea / 10.0 + 1) / (sweepers + 1);
            scalePopularity(s, shortageFactor(q));
        }
    }
    // One guard per 600 customers.
    if (last >= 600 && divInt(last, 600) >= guards)
        scalePopularity(s, shortageFactor((lastD / 600 + 1) / (guards + 1)));
}

void natureFactor(GameState& s) {
    // One nature point per 7 cells of park area.
    if (s.natureCount < divInt(s.parkArea, 7)) {
        s.surveyScore[5] = toByte((s.parkArea / 7.0 + 1) / (s.natureCount + 1));
        scalePopularity(s, 1 - 0.15 * s.surveyScore[5]);
    } else {
        s.surveyScore[5] = 0;
    }
}

void applyPopularity(GameState& s, RandomSource& random) {
    if (s.popularity < 0) s.popularity = 0.01f;
    s.visitors = toLong(s.visitors * static_cast<double>(s.popularity));
    random.reseedFromClock();
}

}  // namespace mirandel
