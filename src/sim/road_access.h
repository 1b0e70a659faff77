// The road search: how far, in road cells, a facility lies from the gate.
#pragma once

#include <array>
#include <optional>

#include "state/game_state.h"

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

// The road cells touching the footprint, each once, in the order the searches take them.
RoadSeeds roadSeeds(const GameState& s, int x, int y, int sizeClass);
// Clears tileAux and marks with 1 the road cells touching the footprint.
RoadSeeds seedRoadAccess(GameState& s, int x, int y, int sizeClass);

// Every facility's road distance on one map from a single search that starts at the gate. Roads work
// both ways, so a facility's distance is 1 + the fewest steps from the gate to a road cell touching it,
// and a gate farther than kMaxRoadDistance counts as not connected, as in roadAccess. The map must not
// change while the distances are read.
class GateDistances {
  public:
    explicit GateDistances(const GameState& s);
    // What roadAccess(s, x, y, sizeClass) returns, leaving tileAux alone.
    int of(const GameState& s, int x, int y, int sizeClass) const;

  private:
    static constexpr int kUnreached = 255;
    Grid<Byte> steps_{};  // from the gate, kUnreached off the roads the gate reaches
};

// The gate distances of a pass that asks for many footprints, answered as a search per footprint would
// answer them: from one GateDistances, made at the first question. tileAux is left as the search of the
// last footprint asked leaves it, filled when the pass ends, also when it ends by an exception.
class GateDistancePass {
  public:
    explicit GateDistancePass(GameState& s) : s_(s) {}
    ~GateDistancePass();
    GateDistancePass(const GateDistancePass&) = delete;
    GateDistancePass& operator=(const GateDistancePass&) = delete;

    // What roadAccess(s, x, y, sizeClass) returns.
    int distance(int x, int y, int sizeClass) {
        if (!gate_) gate_.emplace(s_);
        last_ = Footprint{x, y, sizeClass};
        return gate_->of(s_, x, y, sizeClass);
    }

  private:
    struct Footprint {
        int x, y, sizeClass;
    };
    GameState& s_;
    std::optional<GateDistances> gate_;
    std::optional<Footprint> last_;
};

// The road cells at most maxDistance from a footprint, with that distance (1 for the roads touching it),
// nearest first: the head of roadAccess's grid and order, found without walking the rest of the roads.
struct NearbyRoads {
    struct Cell {
        int x, y, distance;
    };
    std::array<Cell, kMapSize * kMapSize> cells;
    int count = 0;
};
void findNearbyRoads(const GameState& s, int x, int y, int sizeClass, int maxDistance, NearbyRoads& out);

}  // namespace mirandel
