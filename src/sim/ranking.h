// The annual park ranking against the rival parks.
#pragma once

#include "platform/platform.h"
#include "sim/month_view.h"
#include "state/game_state.h"

namespace mirandel {

// Month step 14: the ranking's customers score from this month's customers.
void computeCustomersScore(GameState& s);
// The player's scores in the ranking. Popularity, 0..100: every shortcoming the customers met this month
// costs points, and so does having too few attractions to choose from. Assets, 0..999: what the park's
// attractions and development cost to get, and its money, in ten-thousands of yen.
int popularityScore(const GameState& s);
int assetsScore(const GameState& s);
// At each year end: the rivals' figures, the player's scores, the table and the year's history line;
// then the view announces it, and the story's verdict on the park's place is shown and carried out.
StoryJudgement runYearlyRanking(GameState& s, RandomSource& random, MonthView& view);

}  // namespace mirandel
