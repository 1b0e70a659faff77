// The bankruptcy screen: a dark box with "破産！" and its drop shadow.
#include "story/bankruptcy.h"

#include "app/media.h"
#include "sim/incidents.h"
#include "ui/draw.h"
#include "ui/money_display.h"

namespace mirandel {

void showBankruptcy(Game& g) {
    g.s.funds = Currency();
    drawStatus(g);
    stopMusic(g);
    // The month's usual incident display comes after the bankruptcy test and never runs, so the incident
    // is announced here, without dropping the restaurant and shop incidents that met nothing.
    if (g.s.incident != 0) showIncidentBox(g, incidentMessage(g));
    Surface& p = g.surf.P1;
    fillBox(p, 90, 150, 300, 120, kDarkBlue);
    setFontSize(p, 80);
    printWithShadow(p, 100, 160, "破産！", kOliveBrown, kYellow, 2, 2);
    setFontSize(p, 9);
}

}  // namespace mirandel
