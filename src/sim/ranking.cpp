// The annual ranking. Until it arrives a year end ranks nothing.
#include "sim/ranking.h"

namespace mirandel {

void computeCustomersScore(Game&) {}
void runYearlyRanking(Game&) {}

}  // namespace mirandel
