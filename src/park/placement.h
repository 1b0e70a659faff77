// Building on the map: placing the chosen kind over whatever is there, demolishing what it covers, and
// taking the last placement back for a full refund.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace mirandel {

// Why a placement was not made; every refusal is silent.
enum class PlacementRefusal : std::uint8_t {
    kNone,
    kNoKind,    // the selection holds no kind from a menu
    kFunds,     // the kind costs more than the funds
    kMapEdge,   // the footprint would leave the map at its right or bottom edge
    kOverGate,  // the footprint would cover the park gate
};

struct PlacementOutcome {
    PlacementRefusal refusal = PlacementRefusal::kNone;
    Currency cost;                 // what was charged, when accepted
    bool opensTypeChoice = false;  // a restaurant or shop old enough to be given a type: uiMode is now 5
    bool accepted() const { return refusal == PlacementRefusal::kNone; }
};

// Places the kind in selection with its anchor at cell (cx, cy): charges its cost, records the undo, clears
// what the footprint covers and writes the kind's codes. Refuses when money, fit or the park gate do not
// allow it. kindLevel takes the level of any kind from a menu, refused or not.
PlacementOutcome placeFacility(GameState& s, int cx, int cy);
// Clears every cell of the facility that covers cell (x, y); its price and customers stay at its anchor.
void clearFacilityAt(GameState& s, int x, int y);

struct UndoOutcome {
    bool accepted = false;
    Cell anchor{0, 0};  // the anchor of the placement taken back
    Currency refund;
};

// Whether the undo row of the placement menu has a placement to take back, and one that can be: a record
// from a damaged file whose price or refund does not fit is refused.
bool canUndoPlacement(const GameState& s);
// Restores the cells, price and customers of before the last placement, refunds its cost and chooses the
// kind that stood at its anchor.
UndoOutcome undoPlacement(GameState& s);

}  // namespace mirandel
