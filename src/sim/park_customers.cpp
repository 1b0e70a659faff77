// The park-level customer chain of the month in its fixed order.
#include "sim/advertising.h"
#include "sim/customers.h"
#include "sim/events.h"

namespace mirandel {

void parkCustomers(GameState& s, RandomSource& random) {
    baseCustomers(s, random);
    varietyFactor(s);
    characterFactor(s);
    castleFactor(s);
    scaleDownAdvertising(s);
    wearAdvertising(s);
    admissionSatisfaction(s);
    applyConcertAllowance(s);
    attractionPriceSatisfaction(s);
    checkToiletAccess(s);
    upkeepPenalties(s);
    natureFactor(s);
    applyPopularity(s, random);
}

}  // namespace mirandel
