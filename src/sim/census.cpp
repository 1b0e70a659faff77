// The census. Attraction kinds are tallied in tileAux used as a table of 256 counters (kind k at column
// k mod 16, row k div 16), which is why the month clears that grid first.
#include "sim/census.h"

#include "park/catalogue.h"

namespace mirandel {

namespace {

constexpr int kCastleScoreCap = 17;

// Trees, ponds, flowers and the attractions set in water or greenery.
bool isNature(int c) {
    return c == 2 || c == 3 || c == 4 || c == 20 || c == 22 || c == 32 || c == 48;
}

// Area an attraction takes by footprint: 1x1, 2x1, 2x2.
constexpr int kFootprintArea[] = {1, 2, 4};

void countCell(GameState& s, int x, int y) {
    const int c = s.tileMap[x][y];
    s.tileVisitors[x][y] = 0;
    s.roadCrowd[x][y] = 0;
    if (c == 5) ++s.toiletCount;
    if (isNature(c)) ++s.natureCount;
    if (c >= 1 && c <= 8 && s.parkArea < 255) ++s.parkArea;
    if (isAttraction(c)) {
        s.attractionFeeSum += s.tileFee[x][y];
        ++s.attractionCount;
        const KindInfo& k = kindInfo(c);
        s.parkArea = static_cast<Short>(s.parkArea + kFootprintArea[k.footprint]);
        s.levelSum += k.level;
        ++s.tileAux[c % 16][c / 16];
    }
    if (c >= 53 && c <= 59) ++s.pickState[0];
    if (c >= 44 && c <= 52) ++s.pickState[1];
    if ((c >= 34 && c <= 43) || c == 9) ++s.pickState[2];
    if (c == 8 || c == 9 || c == 56) {
        s.castleScore = static_cast<Byte>(s.castleScore + (c == 8 ? 1 : 3));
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
