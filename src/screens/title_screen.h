// The title screen (uiMode 0, 195 and 250): what the title menu's items do when pressed.
#pragma once

#include "ui/screen.h"

namespace mirandel {

extern const Screen kTitleScreen;

}  // namespace mirandel
