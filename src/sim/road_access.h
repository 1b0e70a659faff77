// The road search: how far, in road cells, a facility lies from the gate.
#pragma once

#include <array>

#include "app/game_state.h"

namespace mirandel {

constexpr int kMaxRoadDistance = 41;  // a gate farther away counts as not connected

// The road cells reached by a search, (x, y) in order of distance.
struct RoadOrder {
    std::array<std::array<int, 2>, kMapSize * kMapSize> cells;
    int count = 0;
};

// Fills tileAux with the road distance of every road cell reachable from the facility at anchor (x, y)
// with footprint sizeClass (0 = 1x1, 1 = 2x1, 2 = 2x2): 1 for the roads touching it, then one more per
// step, 0 for cells not reached. Returns the gate's distance, 0 when the gate is not reached. When order
// is given it receives the reached cells nearest first.
int roadAccess(GameState& s, int x, int y, int sizeClass, RoadOrder* order = nullptr);

// The same search done the plain way, one distance level per pass over the whole map. Kept as the
// reference the fast search is checked against.
int roadAccessByLevels(GameState& s, int x, int y, int sizeClass);

// The road cells touching a footprint, at most eight, as (x, y).
struct RoadSeeds {
    std::array<std::array<int, 2>, 8> cells{};
    int count = 0;
};

// Clears tileAux and marks with 1 the road cells touching the footprint.
RoadSeeds seedRoadAccess(GameState& s, int x, int y, int sizeClass);

}  // namespace mirandel
