// The story as the player sees it: the goal banner over the map, the verdict of a year end shown before
// and after it changes the game, and the ending with "CONGRATULATIONS".
#pragma once

#include "story/story_goal.h"
#include "ui/game.h"

namespace mirandel {

// The verdict, while the state still holds the year it was judged on: a new stage's dialogue over this
// year's ranking, the table of the year that failed, or the title, the investor's thanks and the ending.
void showStoryVerdict(Game& g, const StoryJudgement& j);
// Once the verdict has changed the game: the header's new stage, or the title and the investor's farewell.
void showStoryResult(Game& g, const StoryJudgement& j);
// A whole year-end judgement as the trading screen carries it out, with the mode the game is left in.
void checkStoryGoal(Game& g, int position);
// The stage's goal (story only) and the levels that may be built, over the top of the map.
void showStoryGoal(Game& g);
// "CONGRATULATIONS" with its striped shadow; the investor's face starts to move from here.
void showEnding(Game& g);

}  // namespace mirandel
