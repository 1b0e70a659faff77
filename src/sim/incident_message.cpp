// What is left of an incident at the end of the month: its message box, or the catastrophe.
#include "app/media.h"
#include "app/title_menu.h"
#include "sim/incidents.h"
#include "ui/draw.h"
#include "ui/money_display.h"

namespace mirandel {

void showIncidentBox(Game& g, std::string_view message) {
    Surface& p = g.surf.P1;
    setTextColour(p, kWhite);
    fillBox(p, 240, 110, 230, 19, kDarkGreen);
    frameBox(p, 239, 109, 232, 21, kLightGreen);
    setCursor(p, 250, 114);
    printText(p, message);
}

void showCatastrophe(Game& g) {
    fillBox(g.surf.P1, 0, 0, 480, 480, kDarkBlue);
    g.s.funds = Currency();
    drawStatus(g);
    stopMusic(g);
    newGame(g.s);
    drawTitleMenu(g);
}

void settleIncident(Game& g) {
    GameState& s = g.s;
    // Food poisoning and the three-star rating need a priced restaurant, the shop incidents a priced shop;
    // without one the incident passes unannounced (its money effect stays).
    if (s.restaurantCount == 0 && (s.incident == 15 || s.incident == 27)) s.incident = 0;
    if (s.shopCount == 0 && (s.incident == 16 || s.incident == 28)) s.incident = 0;
    if (s.incident == 0) return;
    if (s.incident == kCatastrophe) showCatastrophe(g);
    showIncidentBox(g, incidentMessage(g));
}

}  // namespace mirandel
