// What the title menu's items do when pressed (uiMode 0, 195 and 250).
#pragma once

#include "app/game.h"

namespace mirandel {

// A side-panel press on the title screen that has passed the panel-width test.
void onTitlePress(Game& g, MouseButton b, double y);

}  // namespace mirandel
