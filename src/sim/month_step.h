// The business month: one month of trading computed in the fixed order of its steps, and the reset that
// comes between two months.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "sim/month_view.h"
#include "state/game_state.h"

namespace mirandel {

// Where the game stands once a month is over, which decides the screen that follows it.
enum class MonthEnd : std::uint8_t {
    Traded,        // the trading buttons wait for the next month
    Refused,       // nothing in the park could earn: back to construction
    GameOver,      // bankruptcy, a failed story or the meteor: a new game at the title
    StoryCleared,  // the ending is shown and the investor's face moves
};

// One month of trading; refused silently (back to construction) when nothing in the park can earn. Every
// failure inside it ends the game in the catastrophe; failures that are not the park's numbers running
// out of the rules' range are reported to the view as faults besides. The month leaves uiMode alone:
// whoever shows it sets the screen that follows from the result.
MonthEnd runMonthStep(GameState& s, RandomSource& random, MonthView& view);
// Between two months: this month's advertising orders and event plan are dropped and the advertising
// pipeline moves on one month.
void clearMonthOrders(GameState& s);
// Why the month just run was refused, from the count it took of the park; kNone for a month that was not.
enum class MonthRefusal : std::uint8_t { kNone, kNoAttraction, kNoFee, kNoPrices };
MonthRefusal whyMonthRefused(const GameState& s);
// Whether the map holds an attraction, which starting a business needs.
bool hasAttraction(const GameState& s);

}  // namespace mirandel
