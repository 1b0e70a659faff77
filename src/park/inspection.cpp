// Facility prices, in units of 10 yen, are kept within 0..250 (0 to 2,500 yen) by the four buttons. Each
// button asks only its own condition of the price as it stands, so a price read from a file beyond 250 can
// still be lowered.
#include "park/inspection.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "park/kind_lookup.h"
#include "state/shared_fields.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/media.h"

namespace mirandel {

namespace {

constexpr int kButtonTop = 326, kButtonH = 23, kLabelY = 332;

struct PriceButton {
    Rect rect;
    int labelX;
    std::string_view label;
    int change;
    int above;  // the button acts while above < fee < below
    int below;
};

constexpr Rect priceButton(int x, int w) {
    return {double(x), kButtonTop, double(x + w), kButtonTop + kButtonH};
}

constexpr int kAny = 256;  // no byte reaches it
constexpr std::array<PriceButton, 4> kButtons = {{
    {priceButton(247, 20), 250, "増 ", 10, -1, 241},
    {priceButton(267, 30), 269, "微増", 1, -1, 250},
    {priceButton(297, 30), 299, "微減", -1, 0, kAny},
    {priceButton(327, 20), 330, "減", -10, 9, kAny},
}};
constexpr Rect kOkButton = priceButton(354, 48);

constexpr Label kHeadings[] = {{251, 278, "名前"}, {251, 293, "前月の客数"}, {251, 308, "料金"}};

// The price of the inspected facility, or nullptr when no anchor is kept (the dialog was never opened
// since the cells that keep it were last used for something else).
Byte* inspectedFee(GameState& s) {
    const std::optional<Cell> a = inspectedAnchor(s);
    return a ? &s.tileFee[a->x][a->y] : nullptr;
}

void frameRect(Surface& m, const Rect& r, int colour) {
    frameBox(m, int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top), colour);
}

void drawButtons(Surface& m) {
    setTextColour(m, kLightGreen);
    fillBox(m, 247, kButtonTop, 100, kButtonH, kDarkGreen);
    for (const PriceButton& b : kButtons) {
        frameRect(m, b.rect, kLightGreen);
        printAt(m, b.labelX, kLabelY, b.label, int(b.rect.right) - 1);  // inside the button's frame
    }
    fillBox(m, 354, kButtonTop, 48, kButtonH, kDarkGreen);
    frameRect(m, kOkButton, kLightGreen);
    printAt(m, 367, kLabelY, "ＯＫ", int(kOkButton.right) - 1);
}

void closeInspection(Game& g) {
    g.s.selection = g.dialog.selectionBeforeInspection;
    g.s.uiMode = mode::closedInspection(g.s.uiMode);
    playSound(g, 2);
    redrawMap(g);
}

void onInspectionMapPress(Game& g, const Press& p, Cell) {
    if (!p.right()) inspectionClick(g, p.x, p.y);
}

}  // namespace

void openInspection(Game& g, int cx, int cy) {
    GameState& s = g.s;
    Surface& m = g.surf.P1;
    const int code = s.tileMap[cx][cy];
    const int kind = tileKind(code);
    // Empty ground, roads, nature, toilets and castles have no price to show.
    if (kind < kinds::kRestaurant || kind == kinds::kCastle) return;
    // A park read from a damaged file may hold codes without a record, or a part without its anchor on the
    // map; such cells have nothing to show and no price to change.
    const Cell a = tileAnchor(code, cx, cy);
    if (kind > kKindCount || a.x < 0 || a.y < 0) return;
    s.uiMode = mode::inspectionFrom(s.uiMode);
    fillBox(m, 242, 272, 235, 85, kDarkBlue);
    g.dialog.selectionBeforeInspection = s.selection;
    s.selection = static_cast<Byte>(kind);
    setTextColour(m, kYellow);
    printLabels(m, kHeadings);
    setTextColour(m, kWhite);
    printAt(m, 286, 278, recordName(facilityRecord(kind)));
    setInspectedAnchor(s, a);
    printAt(m, 318, 293, numberText(s.tileVisitors[a.x][a.y]));
    drawInspectionPrice(g);
    const KindInfo& k = lookUpKind(g, kind);
    paintKindSprite(m, g.surf.P3, k, k.footprint == kOneCell ? 425 : 410, 285);
    drawButtons(m);
    g.pf.frontEnd->present();
}

void drawInspectionPrice(Game& g) {
    Surface& m = g.surf.P1;
    playSound(g, 2);
    setTextColour(m, kWhite);
    fillBox(m, 285, 308, 120, 15, kDarkBlue);
    if (const Byte* fee = inspectedFee(g.s)) printAt(m, 285, 308, std::to_string(10 * *fee));
    g.pf.frontEnd->present();
}

void inspectionClick(Game& g, double x, double y) {
    if (const PriceButton* b = buttonAt(kButtons, x, y)) {
        Byte* fee = inspectedFee(g.s);
        if (!fee || *fee <= b->above || *fee >= b->below) return;
        *fee = static_cast<Byte>(*fee + b->change);
        return drawInspectionPrice(g);
    }
    if (kOkButton.contains(x, y)) closeInspection(g);
}

constinit const Screen kInspectionScreen = {"inspection", &mode::isInspecting, nullptr,
                                            &onInspectionMapPress};

}  // namespace mirandel
