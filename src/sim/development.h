// Development of attractions: the budget spent month by month and the stages it completes.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// Month step 11: the months and money put into development.
void countDevelopment(GameState& s);
// On the way back to construction: true when a new stage has been reached, which the caller announces.
bool checkDevelopment(GameState& s);

}  // namespace mirandel
