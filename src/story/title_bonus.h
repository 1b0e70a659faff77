// The cleared story's rewards on the title screen, and the title's game starts that keep or discard them:
// two hidden bonuses, every development at once or a fortune, each from a right press on its own unmarked
// map cell, which the next free-build park starts with; and the finished park itself, carried on in free
// build.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// monthsElapsed while a bonus waits for the next free-build park; no park trades that long.
inline constexpr Byte kBonusPending = 250;
// The two cells: the top-left corner gives every development, the bottom-right corner the fortune.
inline constexpr Cell kDevelopmentBonusCell{0, 0};
inline constexpr Cell kFundsBonusCell{15, 15};

enum class TitleBonus { None, EveryDevelopment, Fortune };

// A press on the title's map (uiMode 0): once the story is cleared, a right press on a bonus cell grants
// its bonus and marks it pending. Anywhere else, with the left button, or before the ending has been
// reached, nothing.
TitleBonus grantTitleBonus(GameState& s, bool right, Cell cell);

// "自由作成": a right press while the ending is showing carries the finished park on in free build, with
// this month's orders dropped, while it still has money and no bonus waits; otherwise a new free-build park
// is started for naming, one that keeps a pending bonus and only starts the calendar again.
struct FreeBuildStart {
    bool continuesPark = false;
    bool keepsBonus = false;
};
FreeBuildStart startFreeBuild(GameState& s, bool right);

// "ストーリーを初めから": a new story park for naming, from the first stage; a pending bonus is lost.
void startStory(GameState& s);

}  // namespace mirandel
