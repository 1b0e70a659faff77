// The annual park ranking against the rival parks.
#pragma once

#include "app/game.h"

namespace mirandel {

// Month step 14: the ranking's customers score from this month's customers.
void computeCustomersScore(Game& g);
// At each year end: the ranking, its announcement and the story goal check.
void runYearlyRanking(Game& g);

}  // namespace mirandel
