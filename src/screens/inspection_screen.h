// The inspection dialog on the map: a priced facility's name, picture, last month's customers and price,
// with buttons that change the price (uiMode 44 from the main menu, 61..66 from a placement tab).
#pragma once

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// Opens the dialog for the facility covering cell (cx, cy); roads, nature, toilets and castles have none.
void openInspection(Game& g, int cx, int cy);
// A left press on the map while the dialog is open, in map pixels: the four price buttons and OK, all in
// the row 326 < y < 349.
void inspectionClick(Game& g, double x, double y);
// Shows the price anew, with the adjustment sound.
void drawInspectionPrice(Game& g);

// The dialog's row: left presses on the map go to its buttons; the side panel's back button still works.
extern const Screen kInspectionScreen;

}  // namespace mirandel
