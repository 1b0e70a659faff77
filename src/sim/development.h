// Development of attractions: the budget spent month by month and the stages it completes.
#pragma once

#include "app/game.h"

namespace mirandel {

// Month step 11: the months and money put into development.
void countDevelopment(Game& g);
// On the way back to construction: a completed stage announces its new attraction.
void checkDevelopment(Game& g);

}  // namespace mirandel
