// The placement tabs' rules (uiMode 21..26): the kind a tab starts with, which kinds development has
// unlocked, and which kind a press on a tab's icons picks.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// The kind a tab (21..26) chooses when it opens: 14, 24, 34, 44, 53, and 1 for the others.
int firstKindOfTab(int tab);
// Whether development has reached the stage the kind needs before the menus show it.
bool kindUnlocked(const GameState& s, int kind);
// Opens the tab: uiMode becomes the tab and selection its first kind.
void selectPlacementTab(GameState& s, int tab);

struct PlacementPick {
    bool hit = false;    // the press fell on an icon: the pick is heard
    bool taken = false;  // and its kind, unlocked, is now in selection
    int kind = 0;
};

// A panel press on the open tab's icons, in the panel's own pixels.
PlacementPick pickInPlacementMenu(GameState& s, double x, double y);

}  // namespace mirandel
