// The story's stages: the goal judged at the year ends, the goal banner of the header's stage box, and the
// ending that clears the story.
#pragma once

#include "ui/game.h"

namespace mirandel {

// At a year end, given the park's 0-based place in the ranking: in its stage's check year the next stage,
// the ending or failure; in other years and in free build nothing.
void checkStoryGoal(Game& g, int position);
// A story game is lost: this year's table, a new game, the title menu and the investor's farewell.
void failStory(Game& g);
// The stage's goal (story only) and the levels that may be built, over the top of the map.
void showStoryGoal(Game& g);
// "CONGRATULATIONS" with its striped shadow; the story is cleared and the investor's face starts to move.
void showEnding(Game& g);

}  // namespace mirandel
