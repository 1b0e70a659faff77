// Full map redraw and the empty board of a new park.
#include "ui/map_view.h"

#include "park/catalogue.h"
#include "ui/draw.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/sprite_sheet.h"

namespace mirandel {

// The sheet cell sits at kCell times the kind's sprite column and row, and its size is the kind's
// own sprite size, so a multi-cell facility is copied in one piece.
void paintKindSprite(Surface& dest, const Surface& P3, const KindInfo& k, int x, int y) {
    copyCell(dest, P3, x, y, spriteWidth(k), spriteHeight(k), sheet::kCell * k.spriteCol,
             sheet::kCell * k.spriteRow);
}

// The fill spans x 240 to 470, and the frame sits one pixel outside it on every side (239 to 471,
// top - 1 to top + 19), so it surrounds the fill without covering it.
void drawMapNotice(Surface& map, int top, std::string_view text, int textColour, int boxColour) {
    setTextColour(map, textColour);
    fillBox(map, 240, top, 230, 19, boxColour);
    frameBox(map, 239, top - 1, 232, 21, kLightGreen);
    // A right edge of 469 keeps the ink one column short of the fill's last column, 470.
    printAt(map, 250, top + 4, text, 469);  // inside the box
}

void drawIncidentBox(Game& g, std::string_view message) {
    drawMapNotice(g.surf.P1, 110, message, kWhite, kDarkGreen);
}

void redrawMap(Game& g) {
    Game::MapDrawn& last = g.mapDrawn;
    // A redraw is skipped only when the tiles match the last drawn ones and neither P1 nor P3 has
    // been drawn on since; any drawing on either surface forces a full repaint.
    const bool same = last.valid && last.tiles == g.s.tileMap && last.mapDrawings == g.surf.P1.drawings &&
                      last.sheetDrawings == g.surf.P3.drawings;
    if (!same) {
        // Columns outer, rows inner: a larger sprite is painted at its anchor before the cells it covers come
        // up, and their codes above 60 keep them from painting over it.
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y) {
                int code = g.s.tileMap[x][y];
                // Codes above 60 are cells covered by a larger sprite anchored elsewhere; codes
                // from kKindCount + 1 up to 60 paint nothing either.
                if (code > 60) continue;
                if (code == 0) {
                    copyCell(g.surf.P1, g.surf.P3, 30 * x, 30 * y, 30, 30, sheet::kEmptyTileX,
                             sheet::kEmptyTileY);
                    // frameBox includes both corners, so 29 gives a 30-pixel outline on the cell's
                    // own edge: cell 3 runs from pixel 90 to 119.
                    frameBox(g.surf.P1, 30 * x, 30 * y, 29, 29, kDarkBlue);
                } else if (code <= kKindCount) {
                    paintKindSprite(g.surf.P1, g.surf.P3, kindInfo(code), 30 * x, 30 * y);
                }
            }
        // This is recorded after painting so that the next call compares against what is actually
        // on P1.
        last = {g.s.tileMap, g.surf.P1.drawings, g.surf.P3.drawings, true};
    }
    // The frame is presented even when nothing was repainted.
    g.pf.frontEnd->present();
}

void drawEmptyBoard(Game& g) {
    coverPanelWithEmptyGround(g);
    drawCaption(g);
    // The ground uses half-height rows: t 9 to 15 at 15 pixels covers y 135 to 239, and x 4 to 11
    // covers pixels 120 to 359.
    for (int x = 4; x <= 11; ++x)
        for (int t = 9; t <= 15; ++t)
            copyCell(g.surf.P1, g.surf.P3, 30 * x, 15 * t, 30, 15, sheet::kGroundX, sheet::kGroundY);
    // The outlines are drawn after the ground so they stay on top of it.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) frameBox(g.surf.P1, 30 * x, 30 * y, 29, 29, kDarkBlue);
    paintKindSprite(g.surf.P1, g.surf.P3, kindInfo(kinds::kRoad), 30 * kEntranceX, 30 * kEntranceY);
    g.pf.frontEnd->present();
    drawStatus(g);
}

}  // namespace mirandel
