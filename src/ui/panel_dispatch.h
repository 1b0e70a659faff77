// The side panel's press handler: what a press means depends on uiMode and the rectangle it falls in.
#pragma once

#include "app/game.h"

namespace mirandel {

void onPanelPress(Game& g, MouseButton b, double x, double y);

}  // namespace mirandel
