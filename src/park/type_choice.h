// Restaurant and shop types: when a freshly placed restaurant or shop is offered a type, which rows the
// choice offers, and the choice itself written into the anchor's code.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// Whether placing kind 6 (restaurant) or 7 (shop) after so many months opens the type choice.
bool typeChoiceOpens(int kind, int monthsElapsed);
// Rows 0..2 offered for the restaurant or shop of this kind: 2, or 3 once the third type is available.
int typeRowsOffered(const GameState& s, int kind);
// Whether the row may be chosen for the facility whose anchor is given.
bool typeRowOffered(const GameState& s, Cell anchor, int row);
// OK: the anchor's code becomes the chosen type (6, 10, 12 for restaurants; 7, 11, 13 for shops) and uiMode
// returns to the others tab. Returns the new code.
int confirmType(GameState& s, Cell anchor, int row);

}  // namespace mirandel
