// The three ways into and out of a business month that the side panel offers, the month step they run,
// and the reset between two months.
#pragma once

#include "app/game.h"

namespace mirandel {

// "営業開始" in the main menu: trades the first month when the park has an attraction and fewer than
// 240 months have passed; otherwise nothing.
void startBusiness(Game& g);
// "営業続行": the next month, while fewer than 240 months have passed.
void continueBusiness(Game& g);
// "工事に入る": back to construction.
void goToConstruction(Game& g);
// Between two months: this month's advertising orders and event plan are dropped, the advertising
// pipeline moves on one month and the monthly box shows the month just traded.
void monthStartReset(Game& g);
// One month of trading; refused silently (back to construction) when nothing in the park can earn.
void runMonthStep(Game& g);

}  // namespace mirandel
