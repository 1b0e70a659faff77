// The state side of going back to construction between two months.
#include "sim/construction_return.h"

#include "sim/development.h"
#include "sim/month_step.h"
#include "state/ui_mode.h"

namespace mirandel {

ConstructionReturn returnToConstruction(GameState& s) {
    s.uiMode = mode::kMainMenu;
    clearMonthOrders(s);
    return {checkDevelopment(s)};
}

}  // namespace mirandel
