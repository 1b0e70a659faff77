// The census. Attraction kinds are tallied in tileAux used as a table of 256 counters (kindTally), which is
// why the month clears that grid first.
#include "sim/census.h"

#include "park/catalogue.h"
#include "state/shared_fields.h"

namespace mirandel {

namespace {

constexpr int kCastleScoreCap = 17;

// Trees, ponds, flowers and the attractions set in water or greenery.
bool isNature(int c) {
    using namespace kinds;
    return c == kTree || c == kPond || c == kFlowers || c == kFishingPond || c == kSwanBoats ||
           c == kBobsleigh || c == kJungleCruise;
}

// Area an attraction takes by footprint: 1x1, 2x1, 2x2.
constexpr int kFootprintArea[] = {1, 2, 4};

// The level of an attraction kind as the ranking counts it: 5, 4 or 3 by kind number (the castle tour
// counts as level 3), 0 for the others.
int rankedLevel(int c) {
    if (c >= 53 && c <= 59) return 5;
    if (c >= 44 && c <= 52) return 4;
    if ((c >= 34 && c <= 43) || c == kinds::kCastleTour) return 3;
    return 0;
}

void countCell(GameState& s, int x, int y) {
    const int c = s.tileMap[x][y];
    s.tileVisitors[x][y] = 0;
    s.roadCrowd[x][y] = 0;
    if (c == kinds::kToilet) ++s.toiletCount;
    if (isNature(c)) ++s.natureCount;
    if (c >= kinds::kRoad && c <= kinds::kCastle && s.parkArea < 255) ++s.parkArea;
    if (isAttraction(c)) {
        s.attractionFeeSum += s.tileFee[x][y];
        ++s.attractionCount;
        const KindInfo& k = kindInfo(c);
        s.parkArea = static_cast<Short>(s.parkArea + kFootprintArea[k.footprint]);
        s.levelSum += k.level;
        ++kindTally(s, c);
    }
    if (const int level = rankedLevel(c)) ++attractionsOfLevel(s, level);
    if (c == kinds::kCastle || c == kinds::kCastleTour || c == kinds::kPaoCastle) {
        s.castleScore = static_cast<Byte>(s.castleScore + (c == kinds::kCastle ? 1 : 3));
        if (s.castleScore > kCastleScoreCap) s.castleScore = kCastleScoreCap;
    }
}

}  // namespace

void resetCensus(GameState& s) {
    s.toiletCount = 0;
    s.natureCount = 0;
    s.parkArea = 0;
    s.attractionFeeSum = 0;
    s.levelSum = 1;
    s.kindCount = 0;
    s.castleScore = 0;
    s.attractionCount = 0;
    s.breakdownCount = 0;
    s.pickState.fill(0);
    for (auto& column : s.tileAux) column.fill(0);
}

void takeCensus(GameState& s) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) countCell(s, x, y);
    for (const auto& column : s.tileAux)
        for (Byte n : column)
            if (n != 0) ++s.kindCount;
}

}  // namespace mirandel
