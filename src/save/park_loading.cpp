// Loading parks. The file is read into a record of its own first, so that a file that fails halfway can
// never leave the game holding parts of two parks.
#include "save/park_loading.h"

#include "save/slot_file.h"
#include "sim/events.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"

namespace mirandel {

namespace {

void rebuildMainScreen(Game& g) {
    g.s.uiMode = mode::kMainMenu;
    clearCommandArea(g);
    redrawMap(g);
    drawMainMenu(g);
    drawHeaderBackground(g);
    drawHeader(g);
    drawStatus(g);
}

void clearUndoRecord(GameState& s) {
    s.undoVisitors = 0;
    s.undoFee = 0;
    s.undoTile = 0;
    s.undoAvailable = 0;
}

void drawEventOffers(Game& g) {
    offerEventPlans(g.s, *g.pf.random);
}

// A slot that cannot be read still leads into a game: a fresh park under the slot's new label.
void startInsteadOfLoad(Game& g, int slot) {
    g.s.slotLabels[static_cast<std::size_t>(slot)] = "データ なし";
    newGame(g.s);
    rebuildMainScreen(g);
    for (auto& row : g.s.rankHistory) row.fill(0);
    for (auto& row : g.s.parkStats) row.fill(0);
    drawEventOffers(g);
    showFileMessage(g, "データがありません。");
}

}  // namespace

bool loadParkFile(Game& g, const std::filesystem::path& path) {
    const SlotReadResult read = readSlotFile(path);
    if (!read.park) return false;
    apply(*read.park, g.s);
    if (!read.checkMatches) applyTamperPenalty(g.s);
    rebuildMainScreen(g);
    clearUndoRecord(g.s);
    drawEventOffers(g);
    return true;
}

bool loadSlot(Game& g, const std::string& fileName, int slot) {
    if (loadParkFile(g, fileName)) return true;
    startInsteadOfLoad(g, slot);
    return false;
}

void finishSlotLoad(Game& g, int slot) {
    g.s.slotLabels[3] = g.s.slotLabels[static_cast<std::size_t>(slot)];
    drawCaption(g);
    drawDataLabel(g, "ﾃﾞｰﾀ" + midChars("１２３", std::size_t(slot) + 1, 1));
    g.s.currentSlot = static_cast<Byte>(slot + 1);
}

void showFileMessage(Game& g, std::string_view text) {
    Surface& map = g.surf.P1;
    fillBox(map, 290, 320, 170, 20, kDarkBlue);
    setTextColour(map, kYellow);
    printAt(map, 320, 325, text, 460);  // inside the box
    g.pf.frontEnd->present();
}

}  // namespace mirandel
