// Event plans in the business month: the offers, the event's effect on customers and facilities, and the
// event records.
#pragma once

#include <string>

#include "app/game.h"

namespace mirandel {

// Month step 10: the two plans offered for the next choice.
void offerEventPlans(Game& g);
// Month step 17: this month's event result and its effect on the customers.
void applyEventEffect(Game& g);
// Concert months count cheap show spaces and grand theatres at a reduced price in the attraction fees.
void applyConcertAllowance(Game& g);
// The facility's customers t with this month's event bonus for its kind.
Long applyEventBonus(const Game& g, int kind, Long t);
// The record of event n (0 = none): cost in 万 in characters 1..6, name 7..16, a second line 17..20.
std::string lookupEvent(int n);

}  // namespace mirandel
