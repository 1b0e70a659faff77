// The facility pass: every facility's customers of the month, with its road access, breakdowns and the
// crowds it sends onto the roads; then the idle facilities and the walking figures.
#pragma once

#include "platform/platform.h"
#include "sim/month_view.h"
#include "state/game_state.h"

namespace mirandel {

// Month step 19: tileVisitors of every facility anchor, roadCrowd of the roads, and the counts of idle
// facilities (idleCount), breakdowns and priced restaurants and shops.
void facilityPass(GameState& s, RandomSource& random, MonthView& view);
// Month step 20: many idle facilities lower the park's customers (survey rating 1 10..14); leaves in
// idleCount the number the sales share out, 0 when they were few.
void idleFacilities(GameState& s);
// Month step 20: walking figures on every crowded road cell, two draws for each figure.
void walkingFigures(GameState& s, RandomSource& random, MonthView& view);

}  // namespace mirandel
