// The park-data collection on the title screen: a list of ready-made parks ("遊園地データ集") opened by a
// right press in an unmarked corner of the side panel, each entry loaded as a park to play on.
#pragma once

#include <filesystem>

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The unmarked corner at the side panel's lower right that a right press opens the list from.
constexpr Rect kCollectionCorner{130, 460, kOpen, kOpen};

// The folder that holds the collection's DATA folder: the working directory when its DATA has an index,
// otherwise the parks shipped with the game. An empty path stands for the working directory.
std::filesystem::path collectionFolder();

// Reads the index and shows the list (uiMode 195); collectionLength and slotLabels[3] hold its length and
// its names while it is shown. False, with nothing drawn, when the index cannot be read.
bool openCollection(Game& g);
// The entry a press at panel row y chooses while the list is shown: 1..n, or 0 for none.
int collectionEntryAt(const GameState& s, double y);
// Loads entry i and names the park after it, its data label "ﾃﾞｰﾀ？". False, with the list left as it was
// and nothing of the file in the game, when the park cannot be read.
bool loadCollectionPark(Game& g, int i);

}  // namespace mirandel
