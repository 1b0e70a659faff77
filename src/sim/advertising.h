// Advertising: orders booked into the effect pipeline, the media's freshness, and the customers it brings.
#pragma once

#include <string>

#include "app/game.h"

namespace mirandel {

// Month step 4: this month's orders into the pipeline.
void bookAdvertising(Game& g);
// Big parks get less out of the same points (inside the park-level customer chain).
void scaleDownAdvertising(Game& g);
// Media used this month wear out.
void wearAdvertising(Game& g);
// Month step 15: the pipeline's points for this month multiply the customers.
void applyAdvertisingMultiplier(Game& g);
// The figure shown beside 広告効果.
std::string advertisingPercentText(const Game& g);
// End of every month step: the media recover a little.
void recoverAdvertisingFreshness(Game& g);

}  // namespace mirandel
