// The park map on P1, always redrawn whole from tileMap.
#pragma once

#include "app/game.h"

namespace mirandel {

// All 256 cells from tileMap: empty ground with its outline, or each facility's sprite at its anchor.
void redrawMap(Game& g);
// The side panel and map as shown for a newly named park.
void drawEmptyBoard(Game& g);

}  // namespace mirandel
