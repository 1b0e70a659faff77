// The bankruptcy screen: a dark box with "破産！" and its drop shadow.
#include "screens/bankruptcy_screen.h"

#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/translate.h"

namespace mirandel {

void showBankruptcy(Game& g, std::string_view incidentMessage) {
    drawStatus(g);
    stopMusic(g);
    if (!incidentMessage.empty()) drawIncidentBox(g, incidentMessage);
    Surface& p = g.surf.P1;
    fillBox(p, 90, 150, 300, 120, kDarkBlue);
    setFontSize(p, 80);
    printWithShadow(p, 100, 160, tr("破産！"), kOliveBrown, kYellow, 2, 2);
    setFontSize(p, 9);
}

}  // namespace mirandel
