// The map's press handler: building, demolition and the dialogs drawn over the map.
#pragma once

#include "app/game.h"

namespace mirandel {

void onMapPress(Game& g, MouseButton b, double x, double y);

}  // namespace mirandel
