// Standard side-panel button, caption and fills.
#include "ui/panel_widgets.h"

#include <algorithm>

#include "state/text.h"
#include "ui/draw.h"
#include "ui/shown_names.h"
#include "ui/sprite_sheet.h"

namespace mirandel {

void drawButton(Game& g, int y, std::string_view label) {
    Surface& p = g.surf.P2;
    copyCell(p, g.surf.P3, 14, y, 120, 18, sheet::kButtonFaceX, sheet::kButtonFaceY);
    frameBox(p, 14, y, 120, 18, kWhite);
    frameBox(p, 15, y + 1, 118, 16, kLightGrey);
    drawLine(p, 15, y + 17, 119, 0, kDarkGreen);
    drawLine(p, 133, y + 1, 0, 16, kDarkGreen);
    drawLine(p, 14, y + 18, 121, 0, kBlack);
    drawLine(p, 134, y, 0, 18, kBlack);
    setCursor(p, 19, y + 4);
    printText(p, label, 132);  // inside the button's light frame
}

void drawCaption(Game& g) {
    Surface& p = g.surf.P2;
    const std::string name = shownNameTrimmed(g.s.slotLabels[3]);
    // Every character is taken as 16 pixels wide at 12 points, and is drawn in a cell of that width, so that
    // the name is centred whatever the widths of its glyphs.
    constexpr int kCell = 16;
    int half = kCell / 2 * static_cast<int>(charCount(name));
    setFontSize(p, 12);
    printWithShadow(p, 74 - half, 10, name, kBlack, kLightGreen, 1, 0, kCell);
    setFontSize(p, 9);
    setTextColour(p, kYellow);
}

void drawHeaderBackground(Game& g) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 2; ++j)
            copyCell(g.surf.P2, g.surf.P3, 30 * i, 30 * j, 30, 30, sheet::kEmptyTileX, sheet::kEmptyTileY);
}

void drawPanelFill(Game& g, int top, int bottom) {
    for (int y = top; y <= bottom; y += 15)
        for (int i = 0; i < 5; ++i)
            copyCell(g.surf.P2, g.surf.P3, 30 * i, y, 30, std::min(15, bottom - y + 1), sheet::kGroundX,
                     sheet::kGroundY);
}

void coverPanelWithEmptyGround(Game& g) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 16; ++j)
            copyCell(g.surf.P2, g.surf.P3, 30 * i, 30 * j, 30, 30, sheet::kEmptyTileX, sheet::kEmptyTileY);
}

}  // namespace mirandel
