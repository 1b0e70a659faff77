// The business month, one step after another in a fixed order. It computes and writes the state; what
// the player sees and hears of it goes through the view at the points the steps name. Any value that
// does not fit its type on the way aborts the month into the meteor catastrophe, which ends the game.
//
// The month steps, as the other parts of the simulation refer to them:
//   1 the month's working values cleared        16 incident effects on money and customers
//   2 from here on an overflow is a catastrophe  17 event effect
//   3 incident roll                              18 toilet, cleanliness and safety ratings
//   4 advertising booked                         19 facility pass
//   5 census counters cleared                    20 idle facilities and walking figures
//   6 census                                     21 sales and month history
//   7 refusal of a park that cannot earn         22 sales added to funds, figures shown
//   8 music                                      23 event cost and event line
//   9 trading state                              24 trading buttons
//  10 calendar and event offers                  25 running costs
//  11 development counters                       26 bankruptcy
//  12 waiting box                                27 end of operation, year end, freshness, incident
//  13 figures frame                              28 the month is over
//  14 park customers                             29 the catastrophe
//  15 advertising multiplier
#include "sim/month_step.h"

#include <exception>
#include <string>

#include "park/catalogue.h"
#include "sim/accounts.h"
#include "sim/advertising.h"
#include "sim/census.h"
#include "sim/customers.h"
#include "sim/development.h"
#include "sim/events.h"
#include "sim/facility_pass.h"
#include "sim/incidents.h"
#include "sim/ranking.h"

namespace mirandel {

namespace {

// Month steps 3 to 7: the incident, the advertising booking and the census. False when the park has
// nothing that can earn this month.
bool openPark(GameState& s, RandomSource& random, MonthView& view) {
    rollIncident(s, random, view);
    bookAdvertising(s);
    resetCensus(s);
    takeCensus(s);
    return s.attractionCount != 0 && s.admissionFee != 0 && s.attractionFeeSum != 0;
}

// Month steps 8 to 13: music, the trading state, the calendar and the waiting box.
void beginTrading(GameState& s, RandomSource& random, MonthView& view) {
    view.startTradingMusic();
    view.showTradingState();
    ++s.monthsElapsed;
    offerEventPlans(s, random);
    view.showStatus();
    countDevelopment(s);
    view.showWaitingBox();
    view.showFiguresFrame();
}

// Month steps 14 to 21: the customers of the park and of every facility, and the sales.
MonthSales trade(GameState& s, RandomSource& random, MonthView& view) {
    parkCustomers(s, random);
    computeCustomersScore(s);
    applyAdvertisingMultiplier(s);
    applyIncidentEffects(s);
    s.funds = s.funds.floorYen();
    applyEventEffect(s);
    serviceRatings(s);
    facilityPass(s, random, view);
    idleFacilities(s);
    walkingFigures(s, random, view);
    return countSales(s);
}

// Bankruptcy: the screen, the reset and the title; a story game also hears the investor withdraw.
MonthEnd goBankrupt(GameState& s, MonthView& view) {
    s.funds = Currency();
    // The month's usual incident display comes after the bankruptcy test and never runs, so the incident
    // is announced with the bankruptcy, without dropping the restaurant and shop incidents that met nothing.
    view.showBankruptcy(incidentMessage(s));
    newGame(s);
    view.showTitleMenu();
    if (s.gameMode >= 1 && s.gameMode <= 3) view.showStoryFailure();
    return MonthEnd::GameOver;
}

// The meteor ends the game whatever the year end decided.
MonthEnd afterIncident(const GameState& s, MonthEnd end) {
    return s.incident == incident::kCatastrophe ? MonthEnd::GameOver : end;
}

// Month steps 22 to 27.
MonthEnd closeMonth(GameState& s, RandomSource& random, MonthView& view, const MonthSales& sales) {
    s.funds = (s.funds + sales.total).floorYen();
    s.feeLastMonth = s.admissionFee;
    // A plan no event has (only a damaged park holds one) finds no record and shows nothing.
    std::string event;
    lookupEvent(s.parkFlags[2] % kRepeatMark, event);
    s.monthCosts[1] = eventCost(event);
    view.showMonthFigures({s.visitors, sales.total, sales.admission, s.salesByKind, s.breakdownCount,
                           advertisingPercent(s), event});
    view.showTradingButtons();
    chargeRunningCosts(s);
    view.showStatus();
    if (s.funds < Currency()) return goBankrupt(s, view);
    if (s.monthsElapsed >= kLastMonth) view.showEndOfOperation();
    MonthEnd end = MonthEnd::Traded;
    if (s.monthsElapsed % 12 == 0) {
        const StoryVerdict v = runYearlyRanking(s, random, view).verdict;
        if (v == StoryVerdict::Failed) end = MonthEnd::GameOver;
        if (v == StoryVerdict::Cleared) end = MonthEnd::StoryCleared;
    }
    recoverAdvertisingFreshness(s);
    settleIncident(s, view);
    return afterIncident(s, end);
}

// Month step 29: whatever went wrong, the meteor falls.
MonthEnd catastrophe(GameState& s, MonthView& view) {
    s.incident = incident::kCatastrophe;
    recoverAdvertisingFreshness(s);
    settleIncident(s, view);
    return MonthEnd::GameOver;
}

}  // namespace

MonthEnd runMonthStep(GameState& s, RandomSource& random, MonthView& view) {
    view.beginMonth();
    s.undoVisitors = 0;
    s.undoFee = 0;
    s.undoTile = 0;
    s.undoAvailable = 0;
    s.hintIndex = 0;
    s.restaurantCount = 0;
    s.shopCount = 0;
    s.incident = incident::kNone;
    try {
        if (!openPark(s, random, view)) return MonthEnd::Refused;
        beginTrading(s, random, view);
        return closeMonth(s, random, view, trade(s, random, view));
    } catch (const OverflowError&) {
        // The park's numbers have outgrown their types: the end the rules give a too large park.
        return catastrophe(s, view);
    } catch (const UnknownKindError&) {
        // A tile code without a facility, as only a damaged saved game holds: the park cannot be counted.
        return catastrophe(s, view);
    } catch (const std::exception& e) {
        // Anything else is a fault of the program. The player still meets the meteor rather than a crash,
        // but the fault is reported so that it cannot hide behind one.
        view.reportFault(e.what());
        return catastrophe(s, view);
    }
}

void clearMonthOrders(GameState& s) {
    s.adCount.fill(0);
    s.parkFlags[2] = 0;
    s.adEffect = {s.adEffect[1], s.adEffect[2], s.adEffect[3], 0};
}

MonthRefusal whyMonthRefused(const GameState& s) {
    // In the order openPark tests them, so the reason given is the first the player must mend.
    if (s.attractionCount == 0) return MonthRefusal::kNoAttraction;
    if (s.admissionFee == 0) return MonthRefusal::kNoFee;
    if (s.attractionFeeSum == 0) return MonthRefusal::kNoPrices;
    return MonthRefusal::kNone;
}

bool hasAttraction(const GameState& s) {
    for (const auto& column : s.tileMap)
        for (Byte c : column)
            if (isAttraction(c)) return true;
    return false;
}

}  // namespace mirandel
