// The bankruptcy screen over the map.
#pragma once

#include <string_view>

#include "ui/game.h"

namespace mirandel {

// The status box (the funds are already 0), the music stopped, this month's incident message when there
// was one, and "破産！" in large letters. The month then ends the game.
void showBankruptcy(Game& g, std::string_view incidentMessage);

}  // namespace mirandel
