// Advertising effects. Until they arrive, advertising brings nothing and shows as 0 %.
#include "sim/advertising.h"

namespace mirandel {

void bookAdvertising(GameState&) {}
void scaleDownAdvertising(GameState&) {}
void wearAdvertising(GameState&) {}
void applyAdvertisingMultiplier(GameState&) {}
int advertisingPercent(const GameState&) {
    return 0;
}
void recoverAdvertisingFreshness(GameState&) {}

}  // namespace mirandel
