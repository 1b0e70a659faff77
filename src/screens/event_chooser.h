// The event chooser (uiMode 30): a box over the map, opened from the meeting's last row, offering this
// month's two event plans or none.
#pragma once

#include "ui/screen.h"

namespace mirandel {

// Draws the chooser over the map, the meeting's rules having opened it on "イベントはなし" whatever the
// plan is.
void drawEventChooser(Game& g);

extern const Screen kEventChooserScreen;

}  // namespace mirandel
