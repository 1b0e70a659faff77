// What a park brought in from a file looks like: the main screen rebuilt around it, and the one-line
// message over the map when a slot could not be read or written. Shared by the save/load/rank menu, the
// title's slots and the park-data collection.
#pragma once

#include <string_view>

#include "ui/game.h"

namespace mirandel {

// The command area cleared, the map, the main menu, the header and the status, as the game state now has
// them (uiMode 4).
void drawLoadedPark(Game& g);

// A one-line message over the map, yellow on dark blue, until the map is next redrawn.
void showFileMessage(Game& g, std::string_view text);

}  // namespace mirandel
