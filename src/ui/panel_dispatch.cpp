// Side-panel dispatch: the rules are tried in a fixed order and the first that matches acts. Ranges are
// strict; presses that match no rule do nothing and make no sound.
#include "ui/panel_dispatch.h"

#include <array>

#include "app/arith.h"
#include "app/media.h"
#include "app/title_actions.h"
#include "park/placement.h"
#include "park/placement_menu.h"
#include "save/name_entry.h"
#include "sim/business.h"
#include "story/level_gate.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"

namespace mirandel {

namespace {

bool titleScreen(int mode) {
    return mode == 0 || mode == 195 || mode == 250;
}
// Every screen with a back button, the dialogs over the map and the collection list on the title.
bool goesBack(int mode) {
    return (mode >= 21 && mode <= 199) || mode == 3;
}
int whole(double v) {
    return static_cast<int>(roundHalfEven(v));
}

void backToMainMenu(Game& g) {
    g.s.uiMode = 4;
    playSound(g, 1);
    clearCommandArea(g);
    redrawMap(g);
    drawMainMenu(g);
}

struct TabRow {
    double top;  // the row covers top < y < top + 18
    int tab;
};

constexpr std::array<TabRow, 6> kTabRows = {
    {{137, 21}, {162, 22}, {187, 23}, {212, 24}, {237, 25}, {262, 26}}};

void openTabFromMenu(Game& g, int tab) {
    // The level gate keeps tabs the story has not reached shut; the others tab has no level.
    if (!isLevelAllowed(g.s, tab - 20)) return;
    g.s.uiMode = static_cast<Byte>(tab);
    playSound(g, 1);
    clearCommandArea(g);
    openPlacementTab(g, tab);
}

void renamePark(Game& g) {
    playSound(g, 1);
    fillBox(g.surf.P2, 5, 91, 137, 65, kDarkBlue);
    g.s.pickState[0] = 0;
    openNameEntry(g);
}

// The stage box in the header and the four screens below the placement rows arrive with the story and the
// management screens.
void onMainMenuPress(Game& g, double x, double y) {
    if (y > 98 && y < 116) return startBusiness(g);
    if (x > 53 && x < 95 && y > 35 && y < 53) return;
    if (y < 35) return renamePark(g);
    for (const TabRow& r : kTabRows)
        if (y > r.top && y < r.top + 18) return openTabFromMenu(g, r.tab);
}

}  // namespace

void onPanelPress(Game& g, MouseButton b, double x, double y) {
    g.pf.frontEnd->pumpEvents();
    // The hidden park-data collection (right press in the lower-right corner on the title) comes first once
    // saved games exist.
    const int mode = g.s.uiMode;
    if (mode == 1 && x > 14 && x < 134) {
        if (y > 102 && y < 120 && g.s.monthsElapsed < kLastMonth) return continueBusiness(g);
        if (y > 123 && y < 141) return goToConstruction(g);
    }
    if (x < 10 || x > 140) return;
    g.s.rightButton = b == MouseButton::Right ? 1 : 0;
    if (goesBack(mode) && y > 97 && y < 115) return backToMainMenu(g);
    if (isPlacementTab(mode) && y > 135 && y < 149 && x > 68 && x < 117) return nextPlacementTab(g);
    if (isPlacementTab(mode) && y > 157 && y < 171 && canUndoPlacement(g.s)) return undoPlacement(g);
    if (titleScreen(mode)) return onTitlePress(g, b, y);
    if (mode == 4) return onMainMenuPress(g, x, y);
    if (isPlacementTab(mode)) return pickInPlacementMenu(g, x, y, g.s.rightButton == 1);
    if (mode == 2) return nameEntryClick(g, whole(x), whole(y));
}

}  // namespace mirandel
