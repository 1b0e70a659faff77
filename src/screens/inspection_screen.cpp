// The inspection dialog drawn over the map, and its buttons: which price step a press asks for, and the
// picture of the price after it. The steps' limits and what opening and closing change are the park's rules.
#include "screens/inspection_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "park/catalogue.h"
#include "park/inspection.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The price buttons and OK all span y 326..349, and their labels stand at y 332.
constexpr int kButtonTop = 326, kButtonH = 23, kLabelY = 332;

// labelX is where the untranslated label is printed, and step is what a press inside rect asks
// stepInspectedPrice for.
struct PriceButton {
    Rect rect;
    int labelX;
    std::string_view label;
    PriceStep step;
};

// This builds a rectangle from a left edge and a width. For example, priceButton(247, 20) spans x
// 247..267 and y 326..349.
constexpr Rect priceButton(int x, int w) {
    return {double(x), kButtonTop, double(x + w), kButtonTop + kButtonH};
}

// The four buttons abut in one strip, x 247..347: 247..267, 267..297, 297..327 and 327..347.
constexpr std::array<PriceButton, 4> kButtons = {{
    {priceButton(247, 20), 250, N_("増 "), PriceStep::kUp100Yen},
    {priceButton(267, 30), 269, N_("微増"), PriceStep::kUp10Yen},
    {priceButton(297, 30), 299, N_("微減"), PriceStep::kDown10Yen},
    {priceButton(327, 20), 330, N_("減"), PriceStep::kDown100Yen},
}};
constexpr Rect kOkButton = priceButton(354, 48);

// The price label is kept apart from the headings because drawInspectionPrice measures its
// translation to place the figure.
constexpr Label kPriceLabel = {251, 308, N_("料金")};
constexpr Label kHeadings[] = {{251, 278, N_("名前")}, {251, 293, N_("前月の客数")}, kPriceLabel};

void frameRect(Surface& m, const Rect& r, int colour) {
    frameBox(m, int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top), colour);
}

void drawButtons(Surface& m) {
    setTextColour(m, kLightGreen);
    // A single dark green fill lies behind all four buttons. OK stands apart and gets its own fill
    // below.
    fillBox(m, 247, kButtonTop, 100, kButtonH, kDarkGreen);
    for (const PriceButton& b : kButtons) {
        frameRect(m, b.rect, kLightGreen);
        // Inside the button's frame; a translation centred there.
        const int left = int(b.rect.left) + 1, right = int(b.rect.right) - 1;
        // The frame's inner columns are passed as the bounds a translated label is centred in.
        printCentredIn(m, b.labelX, kLabelY, b.label, left, right, right);
    }
    fillBox(m, 354, kButtonTop, 48, kButtonH, kDarkGreen);
    frameRect(m, kOkButton, kLightGreen);
    printCentredIn(m, 367, kLabelY, N_("ＯＫ"), int(kOkButton.left) + 1, int(kOkButton.right) - 1,
                   int(kOkButton.right) - 1);
}

void closeInspection(Game& g) {
    // The selection saved when the dialog opened is handed back here. redrawMap then paints over
    // the dialog, which was drawn straight onto the map.
    endInspection(g.s, g.dialog.selectionBeforeInspection);
    playSound(g, 2);
    redrawMap(g);
}

void onInspectionMapPress(Game& g, const Press& p, Cell) {
    // Right presses are ignored while the dialog is open.
    if (!p.right()) inspectionClick(g, p.x, p.y);
}

}  // namespace

void openInspection(Game& g, int cx, int cy) {
    const InspectionOpening opening = beginInspection(g.s, cx, cy);
    // When beginInspection refuses, nothing is drawn and the saved selection is left as it was.
    if (!opening.opened) return;
    g.dialog.selectionBeforeInspection = opening.selectionBefore;
    Surface& m = g.surf.P1;
    const Cell a = opening.anchor;
    fillBox(m, 242, 272, 235, 85, kDarkBlue);
    setTextColour(m, kYellow);
    printLabels(m, kHeadings);
    setTextColour(m, kWhite);
    printAt(m, 286, 278, tr(trimmedName(facilityRecord(opening.kind))), 409);  // left of the sprite
    printAt(m, 318, 293, formatCount(g.s.tileVisitors[a.x][a.y]));
    drawInspectionPrice(g);
    const KindInfo& k = kindInfo(opening.kind);
    // A one-cell kind's sprite starts at x 425, and any other footprint starts further left at
    // 410.
    paintKindSprite(m, g.surf.P3, k, k.footprint == kOneCell ? 425 : 410, 285);
    drawButtons(m);
    g.pf.frontEnd->present();
}

void drawInspectionPrice(Game& g) {
    Surface& m = g.surf.P1;
    playSound(g, 2);
    setTextColour(m, kWhite);
    // The figure's strip, x 285..405, is cleared first so a shorter price leaves no digits of the
    // old one.
    fillBox(m, 285, 308, 120, 15, kDarkBlue);
    // The figure stands at x 285, or two blanks after a translated label that reaches further.
    const std::string label = tr(kPriceLabel.text);
    // For example, a translation whose label plus two blanks is 60 wide places the figure at
    // max(285, 251 + 60) = 311.
    const int x = label == kPriceLabel.text
                      ? 285
                      : std::max(285, kPriceLabel.x + textWidth(m, label) + textWidth(m, "  "));
    // The stored fee is shown times ten, so a fee of 12 shows "120". With no price, the strip
    // stays blank.
    if (const std::optional<int> fee = inspectedPrice(g.s)) printAt(m, x, 308, std::to_string(10 * *fee));
    g.pf.frontEnd->present();
}

void inspectionClick(Game& g, double x, double y) {
    if (const PriceButton* b = buttonAt(kButtons, x, y)) {
        // A step that stepInspectedPrice refuses redraws nothing, and the press still ends here
        // without reaching OK.
        if (stepInspectedPrice(g.s, b->step)) drawInspectionPrice(g);
        return;
    }
    // A press outside every button does nothing.
    if (kOkButton.contains(x, y)) closeInspection(g);
}

// There is no panel handler, so presses on the side panel are not answered by this screen.
constinit const Screen kInspectionScreen = {"inspection", &mode::isInspecting, nullptr,
                                            &onInspectionMapPress};

}  // namespace mirandel
