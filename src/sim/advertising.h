// Advertising: orders booked into the effect pipeline, the media's freshness, and the customers it brings.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// Month step 4: this month's orders into the pipeline.
void bookAdvertising(GameState& s);
// Big parks get less out of the same points (inside the park-level customer chain).
void scaleDownAdvertising(GameState& s);
// Media used this month wear out.
void wearAdvertising(GameState& s);
// Month step 15: the pipeline's points for this month multiply the customers.
void applyAdvertisingMultiplier(GameState& s);
// The advertising effect in percent, as the figures frame shows it beside 広告効果.
int advertisingPercent(const GameState& s);
// End of every month step: the media recover a little.
void recoverAdvertisingFreshness(GameState& s);

}  // namespace mirandel
