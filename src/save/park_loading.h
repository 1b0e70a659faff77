// Bringing a saved park into the running game: the slot files, loaded from the save/load/rank menu and from
// the title, and the steps that the parks of the collection share with them. These are the rules only;
// the screens rebuild the main screen and show the messages from what they return.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "save/csv_text.h"
#include "save/slot_file.h"
#include "state/game_state.h"

namespace mirandel {

// What loading a park file did to the game.
struct ParkLoad {
    bool loaded = false;    // the park is in the game; otherwise nothing of the file reached it
    bool tampered = false;  // loaded, but its check value did not match: the penalty was applied
    ReadFailure failure;    // why it was not loaded

    explicit operator bool() const { return loaded; }
};

// Reads the park file whole and puts it into the game only once it is complete: the saved fields, the
// tamper penalty when its check value does not match, uiMode 4, the undo record cleared and the month's
// event offers drawn anew. Not loaded when the file cannot be read; the state is then untouched.
ParkLoad loadParkFile(GameState& s, RandomSource& random, const std::filesystem::path& path);

// The read park put into the game: the saved fields, the tamper penalty when its check value did not match,
// uiMode 4, the undo record cleared and the month's event offers drawn anew.
void enterSavedPark(GameState& s, RandomSource& random, const SavedPark& park, bool checkMatches);

// What loading a slot did. A slot that cannot be read still leads into a game: a fresh park under the
// slot's new label "データ なし", with the ranking tables emptied, and the map must say so.
struct SlotLoad {
    ParkLoad park;
    std::string_view message;  // for the map when the slot could not be read; empty otherwise
};

// Loads slot 0..2 from the named file, or starts the fresh park in its place.
SlotLoad loadSlotFile(GameState& s, RandomSource& random, const std::string& fileName, int slot);

// What every caller of loadSlotFile does next: the park takes the slot's label as its name and now
// belongs to the slot.
void nameParkAfterSlot(GameState& s, int slot);

}  // namespace mirandel
