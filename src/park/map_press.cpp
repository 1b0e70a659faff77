// Map presses. Building arrives with construction; until then a press on the map does nothing.
#include "park/map_press.h"

namespace mirandel {

void onMapPress(Game&, MouseButton, double, double) {}

}  // namespace mirandel
