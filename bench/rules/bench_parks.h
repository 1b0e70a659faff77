// Parks the benchmarks share, and the month that pulls every lever of one.
#pragma once

#include "state/game_state.h"
#include "state/scripted_random.h"

namespace mirandel {

// The road search's worst case: roads down every even column joined alternately at the bottom and the
// top; attractions of eight level-1 kinds in every other cell, a handful of trees for the nature rating.
inline void windingPark(GameState& s) {
    newGame(s);
    s.gameMode = 4;
    int kind = 14;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const bool roadColumn = x % 2 == 0 && y < 15;
            const bool joint = x % 2 == 1 && y == ((x - 1) % 4 == 0 ? 14 : 0);
            if (roadColumn || joint || (x == kEntranceX && y == kEntranceY)) {
                s.tileMap[x][y] = 1;
            } else if (y == 15) {
                s.tileMap[x][y] = 2;
            } else {
                s.tileMap[x][y] = static_cast<Byte>(kind);
                s.tileFee[x][y] = 10;
                kind = kind == 20 ? 14 : kind + 1;
            }
        }
}

// Every lever at once on the winding park in month 14: ten orders of each medium, the adventurers'
// contest (its kinds 16 and 18 stand in the park, so it counts them and gives them its bonus) and an
// earthquake whose five hits take attractions and a road.
inline void pullEveryLever(GameState& s, ScriptedRandom& random, const GameState& park) {
    s.tileMap = park.tileMap;
    s.funds = Currency::fromYen(1'000'000'000);
    s.monthsElapsed = 13;
    s.adCount = {10, 10, 10, 10};
    s.adFreshness = {100, 100, 100, 100};
    s.adEffect = {};
    s.parkFlags[2] = 12;
    s.uiMode = 1;
    random.queue(2.5 / 720);
    for (const Cell c : {Cell{1, 5}, Cell{3, 7}, Cell{5, 9}, Cell{7, 11}, Cell{8, 3}}) {
        random.queue((c.x + 0.5) / 16);
        random.queue((c.y + 0.5) / 16);
    }
}

inline bool everyLeverPulled(const GameState& s) {
    return s.incident == 2 && s.monthsElapsed == 14 && s.surveyScore[0] != 250;
}

}  // namespace mirandel
