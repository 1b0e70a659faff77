// What the business month paints: the trading state, the waiting box, the figures frame and its figures,
// the event line, the trading buttons and the end-of-operation box.
#pragma once

#include "app/game.h"
#include "sim/accounts.h"

namespace mirandel {

// "営業中" in the work-state box of the header.
void showTradingState(Game& g);
// The box asking the player to wait, shown at once.
void showWaitingBox(Game& g);
// The frame and labels of the month's figures.
void drawFiguresFrame(Game& g);
// The customers and sales of the month; the total sales are added to funds here, as they are shown.
void showMonthFigures(Game& g, const MonthSales& sales);
// The advertising percentage and this month's event; sets the event cost from the event record.
void showEventLine(Game& g);
// "営業続行" and "工事に入る".
void drawTradingButtons(Game& g);
// After twenty years: the thanks and THE END over the map.
void showEndOfOperation(Game& g);

}  // namespace mirandel
