// Placement, demolition and undo. There is no demolition tool: building over a facility removes all of
// it, and nothing is refunded for it; only the last placement can be taken back.
#include "park/placement.h"

#include <optional>

#include "park/kind_lookup.h"
#include "park/type_choice.h"
#include "state/shared_fields.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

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
            if (onMap(cx + dx - 1, cy + dy - 1)) undoWindow(s, dx, dy) = s.tileMap[cx + dx - 1][cy + dy - 1];
}

void restoreUndoWindow(GameState& s, int cx, int cy) {
    for (int dx = 0; dx < 4; ++dx)
        for (int dy = 0; dy < 4; ++dy)
            if (onMap(cx + dx - 1, cy + dy - 1)) s.tileMap[cx + dx - 1][cy + dy - 1] = undoWindow(s, dx, dy);
}

PlacementOutcome refused(PlacementRefusal why) {
    PlacementOutcome outcome;
    outcome.refusal = why;
    return outcome;
}

Cell undoAnchor(const GameState& s) {
    return {s.undoTile % kMapSize, s.undoTile / kMapSize};
}

// What an undo would put back: the anchor's old price and the funds with the refund. A record read from a
// damaged file may ask for what cannot be (a price beyond a byte, a kind without a record, a refund past
// the currency's range); such an undo is refused like any other press that is not allowed.
struct UndoResult {
    Byte fee;
    Currency refund;
    Currency funds;
};

std::optional<UndoResult> undoResult(const GameState& s) {
    if (s.undoAvailable != 1) return std::nullopt;
    const Cell a = undoAnchor(s);
    const int kind = s.tileMap[a.x][a.y];
    if (kind == 0) return std::nullopt;
    try {
        const Currency refund = facilityCost(kind);
        return UndoResult{toByte(s.undoFee), refund, s.funds + refund};
    } catch (const OverflowError&) {
        return std::nullopt;
    } catch (const UnknownKindError&) {
        return std::nullopt;
    }
}

}  // namespace

PlacementOutcome placeFacility(GameState& s, int cx, int cy) {
    const int k = s.selection;
    // Only a kind from a menu can be built; an empty selection builds nothing.
    if (k < 1 || k > kKindCount) return refused(PlacementRefusal::kNoKind);
    const KindInfo& info = lookUpKind(s, k);
    const Currency cost = facilityCost(k);
    const Footprint f = info.footprint;
    if (cost > s.funds) return refused(PlacementRefusal::kFunds);
    if (!fits(f, cx, cy)) return refused(PlacementRefusal::kMapEdge);
    if (coversGate(f, cx, cy)) return refused(PlacementRefusal::kOverGate);
    saveUndoWindow(s, cx, cy);
    s.funds -= cost;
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
    const bool typeChoice = typeChoiceOpens(k, s.monthsElapsed);
    if (typeChoice) s.uiMode = mode::kTypeChoice;
    return {PlacementRefusal::kNone, cost, typeChoice};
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
    return undoResult(s).has_value();
}

UndoOutcome undoPlacement(GameState& s) {
    const std::optional<UndoResult> undo = undoResult(s);
    if (!undo) return {};
    const Cell a = undoAnchor(s);
    s.tileVisitors[a.x][a.y] = s.undoVisitors;
    s.tileFee[a.x][a.y] = undo->fee;
    // The anchor still holds what was placed, or the type chosen for it afterwards.
    s.selection = s.tileMap[a.x][a.y];
    lookUpKind(s, s.selection);
    s.funds = undo->funds;
    s.undoAvailable = 0;
    restoreUndoWindow(s, a.x, a.y);
    return {true, a, undo->refund};
}

}  // namespace mirandel
