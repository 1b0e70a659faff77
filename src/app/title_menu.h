// The title menu on the side panel and the hidden way back to it from a game.
#pragma once

#include "app/game.h"

namespace mirandel {

void drawTitleMenu(Game& g);

}  // namespace mirandel
