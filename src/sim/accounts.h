// The month's money: sales by kind, the history kept for next month, and the running costs.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// What the figures frame shows of the month's sales.
struct MonthSales {
    Currency admission;
    Currency total;  // admission and the three kinds together
};

// Month step 21: every facility's customers cut by the idle share, the sales by kind, the upkeep
// remembered for next month and the month history. Does not touch funds.
MonthSales countSales(GameState& s);
// Month step 25: advertising, development, the event and the staff.
void chargeRunningCosts(GameState& s);
// What one member of staff costs in month m (m counts this month).
Currency personnelCostPerHead(int m);
// What staffTotal members of staff cost together in month m, rounded once for the whole product: the amount
// the month charges and the finance report shows.
Currency personnelCost(int staffTotal, int m);

}  // namespace mirandel
