// The question before the park is given up (uiMode 6). The right press on the gate icon used to give up the
// park at once, and one slip lost it; now it asks first, and only yes gives it up.
#pragma once

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The yes button on the map, in map pixels: a press strictly inside gives the park up. In the window's
// client pixels it is (151, 246) to (231, 268), its middle at (191, 257).
inline constexpr Rect kGiveUpYes{140, 236, 220, 258};
inline constexpr Rect kGiveUpNo{260, 236, 340, 258};

// Draws the question over the map, keeping the map under it, and sets uiMode 6.
void openGiveUpDialog(Game& g);
// Takes the question away as no does: the map as it was and the main menu; false when it was not open.
bool cancelGiveUpDialog(Game& g);

extern const Screen kGiveUpScreen;

}  // namespace mirandel
