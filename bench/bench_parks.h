// Parks the benchmarks share.
#pragma once

#include "state/game_state.h"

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

}  // namespace mirandel
