// The construction main menu and the clearing of the side panel's command area between screens.
#pragma once

#include "ui/game.h"

namespace mirandel {

// The main menu in the command area: start trading, the six placement rows and the four screens.
void drawMainMenu(Game& g);
// Clears the command area; screens that can go back get the back button at its top.
void clearCommandArea(Game& g);

}  // namespace mirandel
