// The annual park ranking against the rival parks.
#pragma once

#include "app/game_state.h"
#include "platform/platform.h"
#include "sim/month_view.h"

namespace mirandel {

// Month step 14: the ranking's customers score from this month's customers.
void computeCustomersScore(GameState& s);
// At each year end: the rivals' figures, the player's scores, the table and the year's history line;
// then the view announces it and judges the story's goal.
void runYearlyRanking(GameState& s, RandomSource& random, MonthView& view);

}  // namespace mirandel
