// The inspection dialog on the map: a priced facility's name, picture, last month's customers and price,
// with buttons that change the price (uiMode 44 from the main menu, 61..66 from a placement tab).
#pragma once

#include "app/game.h"

namespace mirandel {

// Opens the dialog for the facility covering cell (cx, cy); roads, nature, toilets and castles have none.
void openInspection(Game& g, int cx, int cy);
// A left press on the map at 326 < y < 349 while the dialog is open, in map pixels.
void inspectionClick(Game& g, double x, double y);
// Shows the price anew, with the adjustment sound.
void drawInspectionPrice(Game& g);

}  // namespace mirandel
