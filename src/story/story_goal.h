// The story's year-end goal and the investor's farewell when the story fails.
#pragma once

#include "app/game.h"

namespace mirandel {

// At a year end, given the park's 0-based place in the ranking: the next stage, the ending or failure.
void checkStoryGoal(Game& g, int position);
// The investor withdraws: the dialogue that ends a story game.
void showStoryFailure(Game& g);

}  // namespace mirandel
