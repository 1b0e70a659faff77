// The park census of the month: what stands on the map, counted once at the start of the month.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// Month step 5: the census counters to their starting values (levelSum 1, all others 0), the attraction
// and breakdown counts, pickState and the tileAux scratch grid cleared.
void resetCensus(GameState& s);
// Month step 6: counts every cell (toilets, nature, area, attraction fees, levels and kinds, castles,
// attractions by level into pickState 0..2), clears last month's customers and crowds, and counts the
// attraction kinds in use.
void takeCensus(GameState& s);

}  // namespace mirandel
