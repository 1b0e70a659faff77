// The park-level customer chain of the month in its fixed order.
#include "sim/advertising.h"
#include "sim/customers.h"
#include "sim/events.h"

namespace mirandel {

void parkCustomers(Game& g) {
    GameState& s = g.s;
    baseCustomers(g);
    varietyFactor(s);
    characterFactor(s);
    castleFactor(s);
    scaleDownAdvertising(g);
    wearAdvertising(g);
    admissionSatisfaction(s);
    applyConcertAllowance(g);
    attractionPriceSatisfaction(s);
    checkToiletAccess(s);
    upkeepPenalties(s);
    natureFactor(s);
    applyPopularity(g);
}

}  // namespace mirandel
