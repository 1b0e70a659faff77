// The business month, one step after another in a fixed order. Any value that does not fit its type on
// the way aborts the month into the meteor catastrophe, which ends the game.
//
// The month steps, as the other parts of the simulation refer to them:
//   1 the month's working values cleared        16 incident effects on money and customers
//   2 from here on an overflow is a catastrophe  17 event effect
//   3 incident roll                              18 toilet, cleanliness and safety ratings
//   4 advertising booked                         19 facility pass
//   5 census counters cleared                    20 idle facilities and walking figures
//   6 census                                     21 sales and month history
//   7 refusal of a park that cannot earn         22 figures, sales added to funds
//   8 music                                      23 event line and event cost
//   9 trading state                              24 trading buttons
//  10 calendar and event offers                  25 running costs
//  11 development counters                       26 bankruptcy
//  12 waiting box                                27 end of operation, year end, freshness, incident
//  13 figures frame                              28 the month is over
//  14 park customers                             29 the catastrophe
//  15 advertising multiplier
#include <exception>

#include "app/media.h"
#include "app/title_menu.h"
#include "sim/accounts.h"
#include "sim/advertising.h"
#include "sim/business.h"
#include "sim/census.h"
#include "sim/customers.h"
#include "sim/development.h"
#include "sim/events.h"
#include "sim/facility_pass.h"
#include "sim/incidents.h"
#include "sim/month_screen.h"
#include "sim/ranking.h"
#include "story/bankruptcy.h"
#include "story/story_goal.h"
#include "ui/draw.h"
#include "ui/money_display.h"

namespace mirandel {

namespace {

// Month steps 3 to 7: the incident, the advertising booking and the census. False when the park has
// nothing that can earn this month.
bool openPark(Game& g) {
    GameState& s = g.s;
    rollIncident(g);
    bookAdvertising(g);
    resetCensus(s);
    takeCensus(s);
    return s.attractionCount != 0 && s.admissionFee != 0 && s.attractionFeeSum != 0;
}

// Month steps 8 to 13: music, the trading state, the calendar and the waiting box.
void beginTrading(Game& g) {
    GameState& s = g.s;
    playSound(g, 1);
    stopMusic(g);
    startMusic(g);
    showTradingState(g);
    ++s.monthsElapsed;
    offerEventPlans(g);
    drawStatus(g);
    countDevelopment(g);
    showWaitingBox(g);
    drawFiguresFrame(g);
}

// Month steps 14 to 21: the customers of the park and of every facility, and the sales.
MonthSales trade(Game& g) {
    GameState& s = g.s;
    parkCustomers(g);
    computeCustomersScore(g);
    applyAdvertisingMultiplier(g);
    applyIncidentEffects(g);
    s.funds = s.funds.floorYen();
    applyEventEffect(g);
    serviceRatings(s);
    facilityPass(g);
    idleFacilities(s);
    paintWalkingFigures(g);
    return countSales(s);
}

// Bankruptcy: the screen, the reset and the title; a story game also hears the investor withdraw.
void goBankrupt(Game& g) {
    showBankruptcy(g);
    newGame(g.s);
    drawTitleMenu(g);
    if (g.s.gameMode >= 1 && g.s.gameMode <= 3) showStoryFailure(g);
}

// Month steps 22 to 27.
void closeMonth(Game& g, const MonthSales& sales) {
    GameState& s = g.s;
    showMonthFigures(g, sales);
    showEventLine(g);
    drawTradingButtons(g);
    chargeRunningCosts(s);
    drawStatus(g);
    if (s.funds < Currency()) return goBankrupt(g);
    if (s.monthsElapsed >= kLastMonth) showEndOfOperation(g);
    if (s.monthsElapsed % 12 == 0) runYearlyRanking(g);
    recoverAdvertisingFreshness(g);
    settleIncident(g);
}

// Month step 29: whatever went wrong, the meteor falls.
void catastrophe(Game& g) {
    g.s.incident = kCatastrophe;
    recoverAdvertisingFreshness(g);
    settleIncident(g);
}

}  // namespace

void runMonthStep(Game& g) {
    GameState& s = g.s;
    s.uiMode = 1;
    setTextColour(g.surf.P2, kBlack);
    s.undoVisitors = 0;
    s.undoFee = 0;
    s.undoTile = 0;
    s.undoAvailable = 0;
    s.hintIndex = 0;
    s.restaurantCount = 0;
    s.shopCount = 0;
    s.incident = 0;
    try {
        if (!openPark(g)) {
            s.uiMode = 4;
            return;
        }
        beginTrading(g);
        closeMonth(g, trade(g));
    } catch (const std::exception&) {
        // Every failure inside the month ends the same way, the overflow of a too large park above all.
        catastrophe(g);
    }
}

}  // namespace mirandel
