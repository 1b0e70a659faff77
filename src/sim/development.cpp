// Development. Until it arrives the budget completes no stage.
#include "sim/development.h"

namespace mirandel {

void countDevelopment(GameState&) {}
bool checkDevelopment(GameState&) {
    return false;
}

}  // namespace mirandel
