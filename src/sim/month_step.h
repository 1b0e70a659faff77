// The business month: one month of trading computed in the fixed order of its steps, and the reset that
// comes between two months.
#pragma once

#include "platform/platform.h"
#include "sim/month_view.h"
#include "state/game_state.h"

namespace mirandel {

// One month of trading; refused silently (back to construction) when nothing in the park can earn. Every
// failure inside it ends the game in the catastrophe; failures that are not the park's numbers running
// out of the rules' range are reported to the view as faults besides.
void runMonthStep(GameState& s, RandomSource& random, MonthView& view);
// Between two months: this month's advertising orders and event plan are dropped and the advertising
// pipeline moves on one month.
void clearMonthOrders(GameState& s);
// Whether the map holds an attraction, which starting a business needs.
bool hasAttraction(const GameState& s);

}  // namespace mirandel
