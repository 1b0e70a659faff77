// The park-data collection's list on the title screen, opened by a right press in an unmarked corner of
// the side panel; each entry is loaded as a park to play on. The list belongs to the title's modes and has
// no screen row of its own: the panel dispatcher opens it and the title answers presses on it.
#pragma once

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The unmarked corner at the side panel's lower right that a right press opens the list from.
constexpr Rect kCollectionCorner{130, 460, kOpen, kOpen};

// Reads the index and shows the list (uiMode 195). False, with nothing drawn, when the index cannot be
// read.
bool openCollection(Game& g);
// The entry a press at panel row y chooses while the list is shown: 1..n, or 0 for none.
int collectionEntryAt(const GameState& s, double y);
// Loads entry i and names the park after it, its data label "ﾃﾞｰﾀ？". False, with the list left as it was
// and nothing of the file in the game, when the park cannot be read.
bool loadCollectionPark(Game& g, int i);

}  // namespace mirandel
