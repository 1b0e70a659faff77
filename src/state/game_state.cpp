// The new-game reset, field by field in the order the game has always assigned them.
#include "state/game_state.h"

namespace mirandel {

// Resets money, map, staff, advertising, development and counters; mode, story progress, ranking
// history and slot labels are not touched.
void newGame(GameState& s) {
    s.admissionFee = 50;
    s.devStage = 0;
    s.monthsElapsed = 0;
    s.funds = Currency::fromYen(10'000'000);
    s.adFreshness.fill(100);
    // One '0' per piece of advice, marking none as given yet.
    s.adviceGiven = std::string(49, '0');
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            s.tileMap[x][y] = 0;
            // Clears every facility's customers and price along with its tile.
            s.tileVisitors[x][y] = 0;
            s.tileFee[x][y] = 0;
        }
    // Tile code 1 marks the entrance road cell.
    s.tileMap[kEntranceX][kEntranceY] = 1;
    s.parkFlags[5] = 0;
    s.staffCount.fill(0);
    s.adCount.fill(0);
    s.adEffect.fill(0.0f);
    s.devInvested = 0;
    s.devBudget = 0;
    s.devMonths = 0;
    // Zero last-month customers make upkeepPenalties return at once in the first month.
    for (auto& row : s.monthHistory) row.fill(Currency());
    s.parkFlags[0] = s.parkFlags[1] = s.parkFlags[2] = s.parkFlags[3] = 0;
    // Unlike flags 0 to 3, flag 4 starts at 1.
    s.parkFlags[4] = 1;
    s.visitors = 0;
    s.popularity = 0.0f;
    s.feeLastMonth = 0;
    s.surveyScore.fill(0);
    s.undoVisitors = 0;
    s.undoFee = 0;
    s.undoTile = 0;
    s.undoAvailable = 0;
    s.attractionCount = 0;
    s.monthCosts.fill(0);
    s.staffTotal = 0;
    s.adCost = Currency();
    s.salesByKind.fill(Currency());
    s.lastUpkeep.fill(0);
}

}  // namespace mirandel
