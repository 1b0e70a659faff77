// Full map redraw and the empty board of a new park.
#include "ui/map_view.h"

#include "park/catalogue.h"
#include "ui/draw.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/sprite_sheet.h"

namespace mirandel {

namespace {
void copySprite(Game& g, int kind, int x, int y) {
    const KindInfo& k = kindInfo(kind);
    copyCell(g.surf.P1, g.surf.P3, 30 * x, 30 * y, spriteWidth(k), spriteHeight(k), 30 * k.spriteCol,
             30 * k.spriteRow);
}
}  // namespace

void redrawMap(Game& g) {
    // Columns outer, rows inner: a larger sprite is painted at its anchor before the cells it covers come
    // up, and their codes above 60 keep them from painting over it.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            int code = g.s.tileMap[x][y];
            if (code > 60) continue;
            if (code == 0) {
                copyCell(g.surf.P1, g.surf.P3, 30 * x, 30 * y, 30, 30, sheet::kEmptyTileX,
                         sheet::kEmptyTileY);
                frameBox(g.surf.P1, 30 * x, 30 * y, 29, 29, kDarkBlue);
            } else if (code <= kKindCount) {
                copySprite(g, code, x, y);
            }
        }
    g.pf.frontEnd->present();
}

void drawEmptyBoard(Game& g) {
    coverPanelWithEmptyGround(g);
    drawCaption(g);
    for (int x = 4; x <= 11; ++x)
        for (int t = 9; t <= 15; ++t)
            copyCell(g.surf.P1, g.surf.P3, 30 * x, 15 * t, 30, 15, sheet::kGroundX, sheet::kGroundY);
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) frameBox(g.surf.P1, 30 * x, 30 * y, 29, 29, kDarkBlue);
    copySprite(g, 1, kEntranceX, kEntranceY);
    g.pf.frontEnd->present();
    drawStatus(g);
}

}  // namespace mirandel
