// The ranking display (uiMode 3), opened from the save/load/rank menu: this year's table of the fifteen
// parks over the map, and a notice on the side panel while it is shown.
#pragma once

#include "app/game.h"

namespace mirandel {

// uiMode 3, the command sound, the year's ranking on the map, and "ランキング表示中" on an olive box.
void openRankingDisplay(Game& g);

}  // namespace mirandel
