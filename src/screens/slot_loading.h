// A saved slot brought into the game as the save/load/rank menu and the title's slot rows show it: the
// rules of save/park_loading.h, then the main screen rebuilt and the slot's name on the caption.
#pragma once

#include <string>

#include "ui/game.h"

namespace mirandel {

// Loads slot 0..2 from the named file and rebuilds the main screen (uiMode 4). A file that cannot be read
// leaves the game as it was and then starts a fresh park under the label "データ なし", and the map says
// "データがありません。". False in that case.
bool loadSlot(Game& g, const std::string& fileName, int slot);

// What every caller of loadSlot does next: the slot's label becomes the park's name on the caption, the
// data label shows the slot's number, and the park now belongs to the slot.
void finishSlotLoad(Game& g, int slot);

}  // namespace mirandel
