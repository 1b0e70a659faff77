// Title items: a free-build park or a story from its first stage, both named first; after the story's
// ending a right press on free build carries on with the finished park.
#include "app/title_actions.h"

#include <string>

#include "app/media.h"
#include "app/text.h"
#include "save/name_entry.h"
#include "sim/business.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/sprite_sheet.h"

namespace mirandel {

namespace {

constexpr int kEndingShown = 250;   // uiMode after the story's ending
constexpr int kBonusPending = 250;  // monthsElapsed while a title-screen bonus waits for the next park

void continueClearedPark(Game& g) {
    g.s.uiMode = 4;
    monthStartReset(g);
    drawHeaderBackground(g);
    drawCaption(g);
    clearCommandArea(g);
    redrawMap(g);
    drawMainMenu(g);
    drawHeader(g);
    drawStatus(g);
    drawDataLabel(g, "ﾃﾞｰﾀ" + midChars("？１２３", std::size_t(g.s.currentSlot) + 1, 1));
}

void startFreeBuild(Game& g, MouseButton b) {
    g.s.gameMode = 4;
    g.s.pickState[0] = 0;
    if (b == MouseButton::Right && g.s.uiMode == kEndingShown && g.s.monthsElapsed < kBonusPending &&
        g.s.funds > Currency()) {
        return continueClearedPark(g);
    }
    openNameEntry(g);
    // A pending bonus keeps the park it was granted with; only the calendar starts again.
    if (g.s.monthsElapsed > kBonusPending - 1) {
        g.s.monthsElapsed = 0;
    } else {
        newGame(g.s);
    }
}

void startStory(Game& g) {
    g.s.gameMode = 1;
    g.s.pickState[0] = 1;
    newGame(g.s);
    openNameEntry(g);
}

// Every title item that leads into a game ends the same way: music, the map's font, the gate icon.
void enterGame(Game& g) {
    playSound(g, 1);
    startMusic(g);
    setFontSize(g.surf.P1, 9);
    paintScaled(g.surf.F1, g.surf.sheet, 250, 489, 30, 30, sheet::kGateX, sheet::kGateY, 30, 30);
    g.pf.frontEnd->present();
}

}  // namespace

void onTitlePress(Game& g, MouseButton b, double y) {
    if (g.s.uiMode == kEndingShown) stopMusic(g);
    // Loading the three slots and the entries of the park-data collection join this list with saved games.
    if (y > 9 && y < 27) {
        startFreeBuild(g, b);
    } else if (y > 34 && y < 52) {
        startStory(g);
    } else {
        return;
    }
    enterGame(g);
}

}  // namespace mirandel
