// Building on the map: placing the chosen kind over whatever is there, demolishing what it covers, and
// taking the last placement back for a full refund.
#pragma once

#include "ui/game.h"

namespace mirandel {

// Places the kind in selection with its anchor at cell (cx, cy); refuses silently when money, fit or
// the park gate do not allow it.
void placeFacility(Game& g, int cx, int cy);
// Clears every cell of the facility that covers cell (x, y); its price and customers stay at its anchor.
void clearFacilityAt(GameState& s, int x, int y);
// Whether the undo row of the placement menu has a placement to take back, and one that can be: a record
// from a damaged file whose price or refund does not fit is refused.
bool canUndoPlacement(const GameState& s);
// Restores the cells, price and customers of before the last placement and refunds its cost.
void undoPlacement(Game& g);

}  // namespace mirandel
