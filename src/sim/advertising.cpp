// Advertising effects. Until they arrive, advertising brings nothing and shows as "+ 0%".
#include "sim/advertising.h"

namespace mirandel {

void bookAdvertising(Game&) {}
void scaleDownAdvertising(Game&) {}
void wearAdvertising(Game&) {}
void applyAdvertisingMultiplier(Game&) {}
std::string advertisingPercentText(const Game&) {
    return "+ 0%";
}
void recoverAdvertisingFreshness(Game&) {}

}  // namespace mirandel
