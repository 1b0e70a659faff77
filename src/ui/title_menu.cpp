// The title menu: free build and the story on top, the LOAD group with the three slots below, and under it,
// when the last game was closed in the middle, the group that continues it.
#include "ui/title_menu.h"

#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/panel_widgets.h"
#include "ui/shown_names.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The continue group: a box of the LOAD group's colour, the button, and under it the park's name and how
// long it has traded, where a button's text starts.
constexpr int kContinueBoxTop = 160;
constexpr int kContinueBoxHeight = 58;
constexpr int kTextX = 19;
constexpr int kNameY = 188;
constexpr int kDateY = 202;
constexpr int kBoxRight = 139;

void drawContinueGroup(Game& g, const ResumePoint& point) {
    Surface& p = g.surf.P2;
    fillBox(p, 6, kContinueBoxTop, 134, kContinueBoxHeight, kOliveBrown);
    drawButton(g, kContinueButtonRow, tr("     つづきから"));
    setTextColour(p, kBlack);
    printAt(p, kTextX, kNameY, shownNameTrimmed(point.name), kBoxRight);
    const int months = point.park.monthsElapsed;
    // TRANSLATORS: how long the park to continue has traded, in years and months, under its name on the
    // title; at most 18 characters.
    printAt(p, kTextX, kDateY, trFill("%s年 %sヶ月", {numberText(months / 12), numberText(months % 12)}),
            kBoxRight);
}

}  // namespace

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
    if (g.resumeOffer) drawContinueGroup(g, *g.resumeOffer);
    g.pf.frontEnd->present();
}

}  // namespace mirandel
