// The save/load/rank menu (uiMode 34): three slots to save into, three to load from, and the way to this
// year's ranking once a year has been ranked.
#pragma once

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The main menu's " ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ" row: uiMode 34, the command sound, and the menu under the back button.
void openSaveMenu(Game& g);
// The menu in the command area, labelled with the slots' names.
void drawSaveLoadMenu(Game& g);
// Saves the park into slot 0..2 and returns to the main menu. The slot takes the park's name only when the
// file was written; otherwise the old file and label stay and the map says that the park was not saved.
void saveSlot(Game& g, int slot);

extern const Screen kSaveMenuScreen;

}  // namespace mirandel
