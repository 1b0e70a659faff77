// Event effects. Until the event plans arrive, no event is held and none changes anything.
#include "sim/events.h"

namespace mirandel {

void offerEventPlans(Game&) {}
void applyEventEffect(Game&) {}
void applyConcertAllowance(Game&) {}
Long applyEventBonus(const Game&, int, Long t) {
    return t;
}
std::string lookupEvent(int) {
    return "      イベントはなし";
}

}  // namespace mirandel
