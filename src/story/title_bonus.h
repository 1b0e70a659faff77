// The cleared story's rewards on the title screen: two hidden bonuses, every development at once or a
// fortune, each from a right press on its own unmarked map cell, which the next free-build park starts with
// (sim/game_start.h decides whether it does).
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

}  // namespace mirandel
