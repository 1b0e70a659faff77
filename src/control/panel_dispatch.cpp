// Side-panel dispatch. The rules that hold in every mode are tried first, in their fixed order, and the
// first that matches acts; a press that none takes goes to the screen that owns the mode. Ranges are
// strict; presses that match nothing do nothing and make no sound.
//
// One rule is our own: for a short while after a month has ended the game (bankruptcy, the investor's
// farewell, the catastrophe, the story's ending), presses on the panel are ignored. The title menu then
// appears under the pointer without the player having asked for it, and its slot rows lie where the
// trading buttons were: the next quick click would load a slot over the screen that says why the game
// ended.
#include <cstdint>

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

namespace mirandel {

namespace {

constexpr Rect kBackButton{-kOpen, 97, kOpen, 115};  // "        戻る", at any x of the panel's width

// Long enough for a double click or a click already on its way, short enough not to be felt.
constexpr std::uint64_t kStrayClickMs = 400;

// Months are traded from the main menu (the first) and from the trading buttons (every later one); a
// month that ends the game leaves the title or the story's ending behind it. No other panel press leads
// from those two modes to either.
bool monthEndedTheGame(int before, int after) {
    const bool trading = before == mode::kTrading || before == mode::kMainMenu;
    return trading && (after == mode::kTitle || after == mode::kEndingDrawn);
}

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
    g.pf.frontEnd->pumpEvents();
    if (panelIsQuiet(g)) return;
    const int before = g.s.uiMode;
    dispatchPanelPress(g, b, x, y);
    if (monthEndedTheGame(before, g.s.uiMode)) g.panelQuietUntil = g.pf.clock->millis() + kStrayClickMs;
}

}  // namespace mirandel
