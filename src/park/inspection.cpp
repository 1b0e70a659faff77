// Facility prices, in units of 10 yen, are kept within 0..250 (0 to 2,500 yen) by the four buttons. Each
// button asks only its own condition of the price as it stands, so a price read from a file beyond 250 can
// still be lowered.
#include "park/inspection.h"

#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "app/media.h"
#include "app/text.h"
#include "park/dialog_cells.h"
#include "park/kind_lookup.h"
#include "ui/draw.h"
#include "ui/map_view.h"

namespace mirandel {

namespace {

struct PriceButton {
    int x;
    int w;
    int labelX;
    std::string_view label;
    int change;
    int above;  // the button acts while above < fee < below
    int below;
};

constexpr int kAny = 256;  // no byte reaches it
constexpr std::array<PriceButton, 4> kButtons = {{
    {247, 20, 250, "増 ", 10, -1, 241},
    {267, 30, 269, "微増", 1, -1, 250},
    {297, 30, 299, "微減", -1, 0, kAny},
    {327, 20, 330, "減", -10, 9, kAny},
}};

Byte& inspectedFee(GameState& s) {
    return s
        .tileFee[dialogCell::at(s, dialogCell::kInspectColumn)][dialogCell::at(s, dialogCell::kInspectRow)];
}

void print(Surface& m, int x, int y, std::string_view text, int rightEdge = INT_MAX) {
    setCursor(m, x, y);
    printText(m, text, rightEdge);
}

void drawButtons(Surface& m) {
    setTextColour(m, kLightGreen);
    fillBox(m, 247, 326, 100, 23, kDarkGreen);
    for (const PriceButton& b : kButtons) {
        frameBox(m, b.x, 326, b.w, 23, kLightGreen);
        print(m, b.labelX, 332, b.label, b.x + b.w - 1);  // inside the button's frame
    }
    fillBox(m, 354, 326, 48, 23, kDarkGreen);
    frameBox(m, 354, 326, 48, 23, kLightGreen);
    print(m, 367, 332, "ＯＫ", 401);
}

void closeInspection(Game& g) {
    g.s.selection = dialogCell::at(g.s, dialogCell::kInspectSelection);
    g.s.uiMode = static_cast<Byte>(g.s.uiMode - 40);
    playSound(g, 2);
    redrawMap(g);
}

}  // namespace

void openInspection(Game& g, int cx, int cy) {
    GameState& s = g.s;
    Surface& m = g.surf.P1;
    const int code = s.tileMap[cx][cy];
    const int kind = tileKind(code);
    if (kind < 6 || kind == 8) return;
    // A park read from a damaged file may hold codes without a record, or a part without its anchor on the
    // map; such cells have nothing to show and no price to change.
    const Cell a = tileAnchor(code, cx, cy);
    if (kind > kKindCount || a.x < 0 || a.y < 0) return;
    s.uiMode = static_cast<Byte>(s.uiMode + 40);
    fillBox(m, 242, 272, 235, 85, kDarkBlue);
    dialogCell::at(s, dialogCell::kInspectSelection) = s.selection;
    s.selection = static_cast<Byte>(kind);
    setTextColour(m, kYellow);
    print(m, 251, 278, "名前");
    print(m, 251, 293, "前月の客数");
    print(m, 251, 308, "料金");
    setTextColour(m, kWhite);
    print(m, 286, 278, recordName(facilityRecord(kind)));
    dialogCell::at(s, dialogCell::kInspectColumn) = static_cast<Byte>(a.x);
    dialogCell::at(s, dialogCell::kInspectRow) = static_cast<Byte>(a.y);
    print(m, 318, 293, numberText(s.tileVisitors[a.x][a.y]));
    drawInspectionPrice(g);
    const KindInfo& k = lookUpKind(g, kind);
    copyCell(m, g.surf.P3, k.footprint == kOneCell ? 425 : 410, 285, spriteWidth(k), spriteHeight(k),
             30 * k.spriteCol, 30 * k.spriteRow);
    drawButtons(m);
    g.pf.frontEnd->present();
}

void drawInspectionPrice(Game& g) {
    Surface& m = g.surf.P1;
    playSound(g, 2);
    setTextColour(m, kWhite);
    fillBox(m, 285, 308, 120, 15, kDarkBlue);
    print(m, 285, 308, std::to_string(10 * inspectedFee(g.s)));
    g.pf.frontEnd->present();
}

void inspectionClick(Game& g, double x, double y) {
    if (!(y > 326 && y < 349)) return;
    for (const PriceButton& b : kButtons) {
        if (!(x > b.x && x < b.x + b.w)) continue;
        Byte& fee = inspectedFee(g.s);
        if (fee <= b.above || fee >= b.below) return;
        fee = static_cast<Byte>(fee + b.change);
        return drawInspectionPrice(g);
    }
    if (x > 354 && x < 402) closeInspection(g);
}

}  // namespace mirandel
