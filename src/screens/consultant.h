// The management consultant of story games: one piece of advice a month on the map when the finance report
// opens, the pieces already given paged through again with map presses, and a hidden right press that
// steps through the whole table.
#pragma once

#include <string>
#include <string_view>

#include "ui/game.h"

namespace mirandel {

// One piece of advice: two lines, the second possibly empty.
struct Advice {
    std::string_view first;
    std::string_view second;
};

constexpr int kAdviceEntries = 47;
// The consultant gives entries 1..46 in table order; entry 47 is only reached by cycling.
constexpr int kAdviceGiven = 46;
// hintIndex: no entry chosen yet this month, and no advice at all this month.
constexpr Byte kNoHintYet = 0;
constexpr Byte kNoAdviceThisMonth = 99;
// The hidden cell whose right press steps to the next entry: the map's top-right corner, far from the
// advice box.
constexpr Cell kCyclingCell{15, 0};

// Entry n of the table, or nullptr outside 1..47.
const Advice* adviceEntry(int n);
// Whether advice n is marked as given in adviceGiven. Marks are read by character, so a record from a
// damaged file (too short, too long, other characters) never marks what it does not hold as "1".
bool isAdviceGiven(const GameState& s, int n);

// The advice box on the map; an entry outside the table shows the heading over two empty lines.
void showAdvice(Game& g, int entry);
// The finance report opens: paging starts again at entry 1, and in story games this month's advice is
// chosen (once a month, one chance in 20 of none) and shown.
void consultantStep(Game& g);
// A left press on the map while the report is open: the next entry already given, from 1 upward.
void pageAdvice(Game& g);
// A right press on the cycling cell while the report is open: the next entry of the table, given or not.
void cycleAdvice(Game& g);

}  // namespace mirandel
