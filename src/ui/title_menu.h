// The title menu on the side panel: the two ways into a new game and the three saved slots.
#pragma once

#include "ui/game.h"

namespace mirandel {

// Covers the panel and draws the menu; the title screen's mode (uiMode 0) begins here.
void drawTitleMenu(Game& g);

}  // namespace mirandel
