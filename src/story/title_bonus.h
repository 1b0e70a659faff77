// The cleared story's two hidden rewards on the title screen: every development at once, or a fortune,
// each from a right press on its own unmarked map cell. The next free-build park starts with it.
#pragma once

#include "ui/game.h"

namespace mirandel {

// monthsElapsed while a bonus waits for the next free-build park; no park trades that long.
inline constexpr Byte kBonusPending = 250;
// The two cells: the top-left corner gives every development, the bottom-right corner the fortune.
inline constexpr Cell kDevelopmentBonusCell{0, 0};
inline constexpr Cell kFundsBonusCell{15, 15};

// A right press on the title's map (uiMode 0) once the story is cleared: the bonus of the cell, if it has
// one. Anywhere else, or before the ending has been reached, nothing.
void pressTitleMap(Game& g, bool right, Cell cell);

}  // namespace mirandel
