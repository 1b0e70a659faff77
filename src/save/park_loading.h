// Bringing a saved park into the running game: the slot files, loaded from the save/load/rank menu and from
// the title, and the steps that the parks of the collection share with them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/game.h"

namespace mirandel {

// Reads the park file whole and puts it into the game only once it is complete: the saved fields, the
// tamper penalty when its check value does not match, the main screen rebuilt (uiMode 4), the undo record
// cleared and the month's event offers drawn anew. False when the file cannot be read; nothing of it has
// then reached the game.
bool loadParkFile(Game& g, const std::filesystem::path& path);

// Loads slot 0..2 from the named file. A file that cannot be read leaves the game as it was and then
// starts a fresh park: the slot's label becomes "データ なし", the ranking tables are emptied and the map
// says "データがありません。". False in that case.
bool loadSlot(Game& g, const std::string& fileName, int slot);

// What every caller of loadSlot does next: the slot's label becomes the park's name on the caption, the
// data label shows the slot's number, and the park now belongs to the slot.
void finishSlotLoad(Game& g, int slot);

// A one-line message over the map, yellow on dark blue, until the map is next redrawn.
void showFileMessage(Game& g, std::string_view text);

}  // namespace mirandel
