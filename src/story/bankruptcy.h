// The bankruptcy screen over the map.
#pragma once

#include "app/game.h"

namespace mirandel {

// Funds to zero, this month's incident if any, and "破産！" in large letters. The caller ends the game.
void showBankruptcy(Game& g);

}  // namespace mirandel
