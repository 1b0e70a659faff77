// Side-panel dispatch. The rules that hold in every mode are tried first, in their fixed order, and the
// first that matches acts; a press that none takes goes to the screen that owns the mode. Ranges are
// strict; presses that match nothing do nothing and make no sound.
//
// One rule is our own: for a short while after a month has ended the game (bankruptcy, the investor's
// farewell, the catastrophe, the story's ending; the trading screen sets the deadline), presses on the
// panel are ignored. The title menu then
// appears under the pointer without the player having asked for it, and its slot rows lie where the
// trading buttons were: the next quick click would load a slot over the screen that says why the game
// ended.

#include "control/entry_points.h"
#include "control/help_page.h"
#include "control/screen_table.h"
#include "park/placement.h"
#include "save/collection_list.h"
#include "screens/collection_screen.h"
#include "screens/placement_menu_screen.h"
#include "screens/trading_screen.h"
#include "state/ui_mode.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/note.h"

namespace mirandel {

namespace {

constexpr Rect kBackButton{-kOpen, 97, kOpen, 115};  // "        戻る", at any x of the panel's width

// The clock is read only while a guard is pending: the replay driver's clock moves with every reading,
// and the game's chance is reseeded from it.
bool panelIsQuiet(Game& g) {
    if (!g.panelQuietUntil) return false;
    if (g.pf.clock->millis() < *g.panelQuietUntil) return true;
    g.panelQuietUntil.reset();
    return false;
}

void backToMainMenu(Game& g) {
    g.s.uiMode = mode::kMainMenu;
    playSound(g, 1);
    clearCommandArea(g);
    redrawMap(g);
    drawMainMenu(g);
}

// The rules themselves, in their order.
void dispatchPanelPress(Game& g, MouseButton b, double x, double y) {
    const Press p{b, x, y};
    const int m = g.s.uiMode;
    // The hidden park-data collection: a right press in the corner of the title. When its index cannot be
    // read, the press is an ordinary one.
    if (mode::opensCollection(m) && p.right() && kCollectionCorner.contains(x, y) && openCollection(g))
        return;
    if (pressTradingButton(g, p)) return;
    if (x < 10 || x > 140) return;
    g.s.rightButton = p.right() ? 1 : 0;
    if (mode::takesBackPress(m) && kBackButton.contains(x, y)) return backToMainMenu(g);
    if (mode::isPlacementTab(m) && kNextButton.contains(x, y)) return nextPlacementTab(g);
    // An undo that cannot be made leaves the press to the screen, where the row matches nothing.
    if (mode::isPlacementTab(m) && kUndoButton.contains(x, y) && canUndoPlacement(g.s))
        return undoLastPlacement(g);
    if (const Screen* screen = screenOwning(m); screen && screen->onPanelPress) screen->onPanelPress(g, p);
}

}  // namespace

void onPanelPress(Game& g, MouseButton b, double x, double y) {
    if (closeHelpPage(g)) return;
    clearNote(g);
    g.pf.frontEnd->pumpEvents();
    if (panelIsQuiet(g)) return;
    dispatchPanelPress(g, b, x, y);
}

}  // namespace mirandel
