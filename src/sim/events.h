// Event plans in the business month: the offers, the event's effect on customers and facilities, and the
// event records.
#pragma once

#include <string>
#include <string_view>

#include "app/game_state.h"
#include "platform/platform.h"

namespace mirandel {

// Month step 10: the two plans offered for the next choice.
void offerEventPlans(GameState& s, RandomSource& random);
// Month step 17: this month's event result and its effect on the customers.
void applyEventEffect(GameState& s);
// Concert months count cheap show spaces and grand theatres at a reduced price in the attraction fees.
void applyConcertAllowance(GameState& s);
// The facility's customers t with this month's event bonus for its kind.
Long applyEventBonus(const GameState& s, int kind, Long t);
// The record of event n (0 = none): cost in 万 in characters 1..6, name 7..16, a second line 17..20.
std::string lookupEvent(int n);
// An event record's cost in units of 10,000 yen: the number at the start of its first six characters.
Long eventCost(std::string_view record);

}  // namespace mirandel
