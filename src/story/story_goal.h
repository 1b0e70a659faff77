// The story's stages as rules: the goal each stage sets, the verdict on a year's place in the ranking, and
// what that verdict does to the game. Showing it is the screens' business (screens/story_screen.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "state/game_state.h"

namespace mirandel {

inline constexpr Byte kStoryCleared = 4;  // storyProgress once the ending has been shown

enum class StoryVerdict : std::uint8_t {
    None,       // free build, a stage not yet due, or no story at all
    NextStage,  // the goal is met: the next stage opens on the same park
    Failed,     // the goal is missed: the investor withdraws and the game starts anew at the title
    Cleared,    // the last goal is met: the ending
};

struct StoryJudgement {
    StoryVerdict verdict = StoryVerdict::None;
    int position = 0;  // the park's 0-based place in the year's ranking
    int stage = 0;     // the stage judged, or for NextStage the stage entered
};

// At a year end, given the park's 0-based place in the ranking: in its stage's check year the next stage,
// the ending or failure; in other years and in free build nothing. Changes nothing.
StoryJudgement judgeStoryYear(const GameState& s, int position);
// Carries the verdict out: the next stage's mode and progress, a new game, or the cleared story (whose
// ending reseeds the generator for the investor's moving face).
void applyStoryJudgement(GameState& s, RandomSource& random, const StoryJudgement& j);
// The banner's goal of a stage (1..3), empty for any other.
std::string_view stageGoal(int stage);
// What may be built, by the story's stage or, in free build, by the highest stage reached.
std::string_view levelRestriction(const GameState& s);

}  // namespace mirandel
