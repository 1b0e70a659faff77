// Spare cells of the scratch grid tileAux that the dialogs drawn over the map keep their few values in
// while they are open. The undo window uses the 4 x 4 corner from (0, 0); the business month clears the
// whole grid, which no dialog survives anyway.
#pragma once

#include "app/game_state.h"

namespace mirandel::dialogCell {

constexpr int kColumn = 15;
constexpr int kTypeAnchorX = 9;  // the restaurant or shop whose type is being chosen
constexpr int kTypeAnchorY = 10;
constexpr int kTypeRow = 11;           // the type row chosen so far, 0..2
constexpr int kInspectSelection = 12;  // the placement choice to give back when inspection closes
constexpr int kInspectRow = 13;        // the inspected facility's anchor
constexpr int kInspectColumn = 14;

inline Byte& at(GameState& s, int row) {
    return s.tileAux[kColumn][row];
}

}  // namespace mirandel::dialogCell
