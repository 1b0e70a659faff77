// Side-panel dispatch. The title actions and menus arrive with construction; until then no press acts.
#include "ui/panel_dispatch.h"

namespace mirandel {

void onPanelPress(Game& g, MouseButton, double, double) { g.pf.frontEnd->pumpEvents(); }

}  // namespace mirandel
