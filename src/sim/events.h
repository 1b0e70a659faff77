// Event plans in the business month: the offers, the event's effect on customers and facilities, and the
// event records.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "state/game_state.h"

namespace mirandel {

// The events the park can hold are numbered 1..27; 0 is none.
constexpr int kEventCount = 27;
// A plan that holds last month's event again is stored with this added.
constexpr int kRepeatMark = 30;

// Month step 10 (and start-up, and every load): the two plans offered for the next choice. In the first
// 25 months they follow the calendar; later two different events of the first 22 are drawn.
void offerEventPlans(GameState& s, RandomSource& random);
// Month step 17: this month's event result (survey rating 0) and its effect on the customers.
void applyEventEffect(GameState& s);
// Concert months count cheap show spaces and grand theatres at a reduced price in the attraction fees.
void applyConcertAllowance(GameState& s);
// The facility's customers t with this month's event bonus for its kind.
Long applyEventBonus(const GameState& s, int kind, Long t);
// The record of event n, 0..27, into text: cost in 万 in characters 1..6, the name padded to 14 in 7..20
// (the figures frame shows it as 7..16 and a second line 17..20), the description from 21; record 0 is
// "      イベントはなし". Any other number has no record and leaves text as it was.
void lookupEvent(int n, std::string& text);
// The name (its trailing blanks dropped) and the description of an event record: the texts marked for
// translation, which a screen translates where it draws them.
struct EventTexts {
    std::string name;
    std::string description;
};
EventTexts eventTexts(std::string_view record);
// An event record's cost in units of 10,000 yen: the number at the start of its first six characters.
Long eventCost(std::string_view record);

}  // namespace mirandel
