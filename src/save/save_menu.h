// The save/load/rank menu's rules (uiMode 34): saving into one of three slots, and the way to this year's
// ranking once a year has been ranked. Loading a slot is in save/park_loading.h.
#pragma once

#include <string_view>

#include "save/file_io.h"
#include "state/game_state.h"

namespace mirandel {

// The main menu's " ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ" row: uiMode 34.
void enterSaveMenu(GameState& s);

// What saving into a slot did. The menu closes either way (uiMode 4).
struct SlotSave {
    WriteStatus written;       // the slot file was replaced whole, or why not
    std::string_view message;  // for the map when the park was not saved; empty otherwise

    explicit operator bool() const { return written.ok; }
};

// Saves the park into slot 0..2. The slot takes the park's name as its label only when the file was
// written; otherwise the old file and label stay.
SlotSave saveToSlot(GameState& s, int slot);

// The ranking button answers once the first year end has ranked the park.
bool rankingAvailable(const GameState& s);

}  // namespace mirandel
