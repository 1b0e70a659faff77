// The annual ranking. Until it arrives a year end ranks nothing.
#include "sim/ranking.h"

namespace mirandel {

void computeCustomersScore(GameState&) {}
void runYearlyRanking(GameState&, RandomSource&, MonthView&) {}

}  // namespace mirandel
