// The placement menu (uiMode 21..26): six tabs of facility icons from which the kind that a left click on
// the map builds is chosen.
#pragma once

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The two buttons of every tab that the side panel's shared rules answer before the tab's own presses.
constexpr Rect kNextButton{68, 135, 117, 149};        // NEXT
constexpr Rect kUndoButton{-kOpen, 157, kOpen, 171};  // "    設置取り消し", at any x of the panel's width

// Draws the menu of the tab in uiMode and shows the kind it chose, once the tab has been opened.
void showPlacementTab(Game& g);
// The NEXT button: the following tab the story allows, with the map redrawn.
void nextPlacementTab(Game& g);
// The undo row, once it is known that there is a placement to take back.
void undoLastPlacement(Game& g);
// The chosen kind in the preview box; with the card on the map after a right click.
void showKindChoice(Game& g, bool card);

// The tabs' row: icons picked on the panel; on the map a left press builds, a right press inspects.
extern const Screen kPlacementScreen;

}  // namespace mirandel
