// The event chooser (uiMode 30): a box over the map, opened from the meeting's last row, offering this
// month's two event plans or none.
#pragma once

#include "ui/screen.h"

namespace mirandel {

// Draws the chooser over the map with "イベントはなし" highlighted, whatever the plan is.
void openEventChooser(Game& g);

extern const Screen kEventChooserScreen;

}  // namespace mirandel
