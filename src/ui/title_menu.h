// The title menu on the side panel: the two ways into a new game, the three saved slots, and the game that
// was closed in the middle when there is one to continue.
#pragma once

#include "ui/game.h"

namespace mirandel {

// The top row of "つづきから", under the LOAD group; the title screen takes presses on it.
inline constexpr int kContinueButtonRow = 165;

// Covers the panel and draws the menu; the title screen's mode (uiMode 0) begins here. The continue group is
// drawn only while the game offers one (Game::resumeOffer).
void drawTitleMenu(Game& g);

}  // namespace mirandel
