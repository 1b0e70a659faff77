// The dialog on the map in which a freshly placed restaurant or shop gets its type (uiMode 5).
#pragma once

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// Shows the dialog for the restaurant (kind 6) or shop (kind 7) anchored at the cell, once placing it has
// put uiMode at 5; the first row is chosen.
void openTypeChoice(Game& g, Cell anchor);
// A left press on the map while the dialog is open, in map pixels.
void typeChoiceClick(Game& g, double x, double y);

// The dialog's row: it takes left presses on the map; the side panel does not react while it is open.
extern const Screen kTypeChoiceScreen;

}  // namespace mirandel
