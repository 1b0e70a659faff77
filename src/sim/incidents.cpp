// The incidents of the month. Until the incident table arrives no month rolls one; what is left of an
// incident at the month's end, the catastrophe included, is settled here already.
#include "sim/incidents.h"

namespace mirandel {

void rollIncident(GameState&, RandomSource&, MonthView&) {}

void applyIncidentEffects(GameState&) {}

std::string incidentMessage(const GameState& s) {
    if (s.incident == incident::kCatastrophe) return "巨大隕石が落下した。( THE END）";
    return "";
}

void settleIncident(GameState& s, MonthView& view) {
    using namespace incident;
    // Food poisoning and the three-star rating need a priced restaurant, the shop incidents a priced shop;
    // without one the incident passes unannounced (its money effect stays).
    if (s.restaurantCount == 0 && (s.incident == kFoodPoisoning || s.incident == kThreeStars))
        s.incident = kNone;
    if (s.shopCount == 0 && (s.incident == kHarmfulGoods || s.incident == kSouvenirBoom)) s.incident = kNone;
    if (s.incident == kNone) return;
    if (s.incident == kCatastrophe) {
        s.funds = Currency();
        view.showCatastrophe();
        newGame(s);
        view.showTitleMenu();
    }
    view.showIncident(incidentMessage(s));
}

}  // namespace mirandel
