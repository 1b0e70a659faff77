// The placement menu (uiMode 21..26): six tabs of facility icons from which the kind that a left click on
// the map builds is chosen.
#pragma once

#include "app/game.h"

namespace mirandel {

constexpr int kFirstTab = 21;  // L1; 22..25 are L2..L5
constexpr int kOtherTab = 26;  // everything that is not a level attraction
inline bool isPlacementTab(int mode) {
    return mode >= kFirstTab && mode <= kOtherTab;
}

// Sets uiMode to the tab, draws its menu and chooses its first kind.
void openPlacementTab(Game& g, int tab);
// The NEXT button: the following tab the story allows, with the map redrawn.
void nextPlacementTab(Game& g);
// A panel press on the tab's icons, in the menu's own pixels; the right button also shows the kind's card.
void pickInPlacementMenu(Game& g, double x, double y, bool rightButton);
// The chosen kind in the preview box; with the card on the map after a right click.
void showKindChoice(Game& g, bool card);

}  // namespace mirandel
