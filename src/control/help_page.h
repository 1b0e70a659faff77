// The how-to-play page as the press routing sees it: any press while it is open only closes it.
#pragma once

#include "ui/game.h"

namespace mirandel {

// Closes the page when it is open, giving the map back the picture and text settings it covered; true
// when it was open, and the press that closed it must go no further.
bool closeHelpPage(Game& g);

}  // namespace mirandel
