// The monthly report: the small box at the foot of the side panel with last month's customers and sales,
// each with its percentage of the month before. The header and the month-start reset draw it.
#pragma once

#include <string>

#include "ui/game.h"

namespace mirandel {

void drawMonthlyReport(Game& g);
// The percentage printed in a bracket: last / before x 100 as the shortest decimal text of up to 15
// significant digits, cut to 4 characters after a fall and to 5 otherwise; empty when before is not above 0.
std::string monthlyPercentText(Currency before, Currency last);

}  // namespace mirandel
