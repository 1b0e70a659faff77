// The main menu (uiMode 4): construction, idle. Its rows open the placement tabs and start trading; a
// right press on a facility of the map inspects it.
#pragma once

#include "ui/screen.h"

namespace mirandel {

extern const Screen kMainMenuScreen;

}  // namespace mirandel
