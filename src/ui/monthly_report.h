// The monthly box at the foot of the side panel: last month's customers and sales.
#pragma once

#include "app/game.h"

namespace mirandel {

void drawMonthlyBox(Game& g);

}  // namespace mirandel
