// The title menu: free build and the story on top, the LOAD group with the three slots below.
#include "ui/title_menu.h"

#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/panel_widgets.h"
#include "ui/shown_names.h"
#include "ui/translate.h"

namespace mirandel {

void drawTitleMenu(Game& g) {
    Surface& p = g.surf.P2;
    g.s.uiMode = mode::kTitle;
    setTextColour(p, kBlack);
    coverPanelWithEmptyGround(g);
    drawButton(g, 9, tr("      自由作成"));
    drawButton(g, 34, tr("ストーリーを初めから"));
    fillBox(p, 6, 61, 134, 91, kOliveBrown);
    printInPlaceOf(p, 52, 65, N_("ＬＯＡＤ"));
    drawButton(g, 81, slotButtonLabel(g.s.slotLabels[0]));
    drawButton(g, 106, slotButtonLabel(g.s.slotLabels[1]));
    drawButton(g, 131, slotButtonLabel(g.s.slotLabels[2]));
    g.pf.frontEnd->present();
}

}  // namespace mirandel
