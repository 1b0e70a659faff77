// The park-data collection on the title screen: a list of ready-made parks ("遊園地データ集"), each entry
// loaded as a park to play on. These are its rules; the list is drawn by screens/collection_screen.
#pragma once

#include <filesystem>

#include "platform/platform.h"
#include "save/collection_file.h"
#include "save/park_loading.h"
#include "state/game_state.h"

namespace mirandel {

// The folder that holds the collection's DATA folder: the working directory when its DATA has an index,
// otherwise the parks shipped with the game. An empty path stands for the working directory.
std::filesystem::path collectionFolder();

// What opening the list did.
struct CollectionOpening {
    bool opened = false;    // false: the index could not be read, and the press is an ordinary one
    CollectionIndex index;  // the entries to list when opened
    ReadFailure failure;    // why not
};

// Selects sound 2 (whatever follows) and reads the index. Once read, the list is open (uiMode 195), with
// collectionLength and slotLabels[3] holding its length and its names while it is shown; otherwise nothing
// else has changed.
CollectionOpening openCollectionList(GameState& s);

// Loads entry 1..collectionLength and names the park after it. Refused, with the list left as it was and
// nothing of the file in the game, when there is no such entry or its park cannot be read.
ParkLoad loadCollectionEntry(GameState& s, RandomSource& random, int entry);

}  // namespace mirandel
