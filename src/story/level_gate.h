// The story's level gate: which attraction levels the placement menus may open in the current game.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// Level 1..5 of an attraction tab; anything else (the other-facilities tab) is always open.
bool isLevelAllowed(const GameState& s, int level);
// The tab (21..26) that NEXT leads to from tab 21..26: L1, L2, L3, L4, L5, others and round again, skipping
// the levels the story has not reached.
int placementTabAfter(const GameState& s, int tab);

}  // namespace mirandel
