// The trading entry points and the month-start reset.
#include "sim/business.h"

#include "app/media.h"
#include "park/catalogue.h"
#include "screens/monthly_report.h"
#include "sim/development.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/money_display.h"

namespace mirandel {

namespace {

bool hasAttraction(const GameState& s) {
    for (const auto& column : s.tileMap)
        for (Byte c : column)
            if (isAttraction(c)) return true;
    return false;
}

}  // namespace

void monthStartReset(Game& g) {
    GameState& s = g.s;
    s.adCount.fill(0);
    s.parkFlags[2] = 0;
    // Moves the advertising pipeline on one month: next month's points become this month's and the
    // last slot starts empty, so {4, 3, 2, 1} becomes {3, 2, 1, 0}.
    s.adEffect = {s.adEffect[1], s.adEffect[2], s.adEffect[3], 0};
    drawMonthlyBox(g);
}

void startBusiness(Game& g) {
    // Nothing changes when the park has no attraction or all months are used up; the mode is set
    // only after both checks pass.
    if (!hasAttraction(g.s) || g.s.monthsElapsed >= kLastMonth) return;
    g.s.uiMode = 1;
    redrawMap(g);
    runMonthStep(g);
}

void continueBusiness(Game& g) {
    if (g.s.monthsElapsed >= kLastMonth) return;
    monthStartReset(g);
    redrawMap(g);
    runMonthStep(g);
}

void goToConstruction(Game& g) {
    g.s.uiMode = 4;
    playSound(g, 1);
    // Leaving trading also drops this month's orders and moves the pipeline, as continuing would.
    monthStartReset(g);
    fillBox(g.surf.P2, 5, 116, 137, 272, kOliveBrown);
    stopMusic(g);
    startMusic(g);
    redrawMap(g);
    drawHeader(g);
    drawMainMenu(g);
    checkDevelopment(g);
}

}  // namespace mirandel
