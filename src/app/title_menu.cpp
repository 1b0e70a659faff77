// Title menu and the return to the title by a right-click on the gate icon.
#include "app/title_menu.h"

#include "app/media.h"
#include "app/text.h"
#include "ui/draw.h"
#include "ui/panel_widgets.h"

namespace mirandel {

void drawTitleMenu(Game& g) {
    Surface& p = g.surf.P2;
    g.s.uiMode = 0;
    setTextColour(p, kBlack);
    coverPanelWithEmptyGround(g);
    drawButton(g, 9, "      自由作成");
    drawButton(g, 34, "ストーリーを初めから");
    fillBox(p, 6, 61, 134, 91, kOliveBrown);
    setCursor(p, 52, 65);
    printText(p, "ＬＯＡＤ");
    drawButton(g, 81, padLabel(g.s.slotLabels[0]));
    drawButton(g, 106, padLabel(g.s.slotLabels[1]));
    drawButton(g, 131, padLabel(g.s.slotLabels[2]));
    g.pf.frontEnd->present();
}

void onFramePress(Game& g, MouseButton b, double x, double y) {
    // The gate icon on the frame's bottom strip leads back to the title, from the idle main menu only.
    if (g.s.uiMode != 4 || b != MouseButton::Right || !(x > 249 && x < 281) || !(y > 487)) return;
    newGame(g.s);
    drawTitleMenu(g);
    g.s.uiMode = 0;
    stopMusic(g);
}

}  // namespace mirandel
