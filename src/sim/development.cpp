// Development. Until it arrives the budget completes no stage.
#include "sim/development.h"

namespace mirandel {

void countDevelopment(Game&) {}
void checkDevelopment(Game&) {}

}  // namespace mirandel
