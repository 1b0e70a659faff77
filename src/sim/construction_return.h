// Leaving trading for construction: the main menu again, this month's orders dropped, and the development
// check that may reach a new stage.
#pragma once

#include "state/game_state.h"

namespace mirandel {

struct ConstructionReturn {
    bool newDevelopmentStage = false;  // one announcement, however many stages were gained at once
};

// "工事に入る": uiMode returns to the main menu, the month's orders are cleared and development is checked.
ConstructionReturn returnToConstruction(GameState& s);

}  // namespace mirandel
