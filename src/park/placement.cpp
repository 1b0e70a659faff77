// Placement, demolition and undo. There is no demolition tool: building over a facility removes all of
// it, and nothing is refunded for it; only the last placement can be taken back.
#include "park/placement.h"

#include "app/media.h"
#include "park/kind_lookup.h"
#include "park/type_choice.h"
#include "ui/map_view.h"
#include "ui/money_display.h"

namespace mirandel {

namespace {

bool onMap(int x, int y) {
    return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize;
}

// Cells off the map are skipped: a facility read from a damaged file may claim cells that do not exist.
void clearCell(GameState& s, int x, int y) {
    if (onMap(x, y)) s.tileMap[x][y] = 0;
}

bool fits(Footprint f, int cx, int cy) {
    if (f != kOneCell && cx == kMapSize - 1) return false;
    return !(f == kTwoByTwo && cy == kMapSize - 1);
}

bool coversGate(Footprint f, int cx, int cy) {
    if (cx == kEntranceX && cy == kEntranceY) return true;
    if (f == kTwoWide) return cx == kEntranceX - 1 && cy == kEntranceY;
    if (f == kTwoByTwo) return (cx == kEntranceX - 1 || cx == kEntranceX) && cy == kEntranceY - 1;
    return false;
}

// The 4 x 4 block from (cx - 1, cy - 1) holds every cell of every facility a new footprint can touch.
void saveUndoWindow(GameState& s, int cx, int cy) {
    for (int dx = 0; dx < 4; ++dx)
        for (int dy = 0; dy < 4; ++dy)
            if (onMap(cx + dx - 1, cy + dy - 1)) s.tileAux[dx][dy] = s.tileMap[cx + dx - 1][cy + dy - 1];
}

void restoreUndoWindow(GameState& s, int cx, int cy) {
    for (int dx = 0; dx < 4; ++dx)
        for (int dy = 0; dy < 4; ++dy)
            if (onMap(cx + dx - 1, cy + dy - 1)) s.tileMap[cx + dx - 1][cy + dy - 1] = s.tileAux[dx][dy];
}

bool opensTypeChoice(int kind, int months) {
    return (kind == 6 && months > 18) || (kind == 7 && months > 24);
}

}  // namespace

void placeFacility(Game& g, int cx, int cy) {
    GameState& s = g.s;
    const int k = s.selection;
    // Only a kind from a menu can be built; an empty selection builds nothing.
    if (k < 1 || k > kKindCount) return;
    const KindInfo& info = lookUpKind(g, k);
    const Currency cost = facilityCost(k);
    const Footprint f = info.footprint;
    if (cost > s.funds || !fits(f, cx, cy) || coversGate(f, cx, cy)) return;
    playSound(g, 2);
    saveUndoWindow(s, cx, cy);
    s.funds -= cost;
    drawStatus(g);
    s.undoVisitors = s.tileVisitors[cx][cy];
    s.undoFee = s.tileFee[cx][cy];
    s.undoTile = static_cast<Byte>(cy * 16 + cx);
    s.undoAvailable = 1;
    clearFacilityAt(s, cx, cy);
    if (f != kOneCell) clearFacilityAt(s, cx + 1, cy);
    if (f == kTwoByTwo) {
        clearFacilityAt(s, cx + 1, cy + 1);
        clearFacilityAt(s, cx, cy + 1);
    }
    s.tileVisitors[cx][cy] = 0;
    s.tileFee[cx][cy] = static_cast<Byte>(10 * info.level);
    s.tileMap[cx][cy] = static_cast<Byte>(k);
    if (f != kOneCell) s.tileMap[cx + 1][cy] = static_cast<Byte>(k + 60);
    if (f == kTwoByTwo) {
        s.tileMap[cx][cy + 1] = static_cast<Byte>(k + 120);
        s.tileMap[cx + 1][cy + 1] = static_cast<Byte>(k + 180);
    }
    redrawMap(g);
    if (opensTypeChoice(k, s.monthsElapsed)) openTypeChoice(g, cx, cy);
}

void clearFacilityAt(GameState& s, int x, int y) {
    const int code = s.tileMap[x][y];
    const Footprint f = footprintOf(tileKind(code));
    switch (tilePart(code)) {
        case 0:
            clearCell(s, x, y);
            if (f != kOneCell) clearCell(s, x + 1, y);
            if (f == kTwoByTwo) {
                clearCell(s, x, y + 1);
                clearCell(s, x + 1, y + 1);
            }
            break;
        case 1:  // the cell itself is about to be overwritten
            clearCell(s, x - 1, y);
            if (f == kTwoByTwo) {
                clearCell(s, x - 1, y + 1);
                clearCell(s, x, y + 1);
            }
            break;
        case 2:
            for (int dx : {0, 1})
                for (int dy : {0, -1}) clearCell(s, x + dx, y + dy);
            break;
        case 3:
            for (int dx : {0, -1})
                for (int dy : {0, -1}) clearCell(s, x + dx, y + dy);
            break;
        default:
            break;
    }
}

bool canUndoPlacement(const GameState& s) {
    return s.undoAvailable == 1 && s.tileMap[s.undoTile % 16][s.undoTile / 16] != 0;
}

void undoPlacement(Game& g) {
    GameState& s = g.s;
    if (!canUndoPlacement(s)) return;
    const int cx = s.undoTile % 16;
    const int cy = s.undoTile / 16;
    playSound(g, 1);
    s.tileVisitors[cx][cy] = s.undoVisitors;
    s.tileFee[cx][cy] = toByte(s.undoFee);
    // The anchor still holds what was placed, or the type chosen for it afterwards.
    s.selection = s.tileMap[cx][cy];
    lookUpKind(g, s.selection);
    s.funds += facilityCost(s.selection);
    drawStatus(g);
    s.undoAvailable = 0;
    restoreUndoWindow(s, cx, cy);
    redrawMap(g);
}

}  // namespace mirandel
