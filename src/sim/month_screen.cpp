// The side-panel pictures of the business month and the end-of-operation box on the map.
#include "sim/month_screen.h"

#include <string>

#include "app/text.h"
#include "sim/advertising.h"
#include "sim/events.h"
#include "ui/draw.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"

namespace mirandel {

namespace {

void printAt(Surface& p, int x, int y, std::string_view text) {
    setCursor(p, x, y);
    printText(p, text);
}

// The leading number of a record field, as the game reads it: blanks skipped, then digits; none gives 0.
Long leadingNumber(std::string_view field) {
    // When the field is all blanks, find_first_not_of gives npos, the loop never runs and the
    // result is 0.
    std::size_t i = field.find_first_not_of(' ');
    Long n = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        n = addLong(mulLong(n, 10), field[i] - '0');
    return n;
}

}  // namespace

void showTradingState(Game& g) {
    Surface& p = g.surf.P2;
    fillBox(p, 5, 35, 43, 18, kLightGreen);
    printAt(p, 7, 39, "営業中");
}

void showWaitingBox(Game& g) {
    Surface& p = g.surf.P2;
    drawPanelFill(g, 90, 389);
    fillBox(p, 10, 155, 127, 38, kDarkBlue);
    printAt(p, 40, 159, "開店準備中");
    printAt(p, 15, 179, "しばらくお待ち下さい。");
    // Presenting right away makes the box visible before the rest of the month's work finishes.
    g.pf.frontEnd->present();
}

void drawFiguresFrame(Game& g) {
    Surface& p = g.surf.P2;
    fillBox(p, 5, 94, 137, 291, kOliveBrown);
    fillBox(p, 12, 189, 123, 119, kDarkGreen);
    setTextColour(p, kYellow);
    struct Label {
        int x, y;
        const char* text;
    };
    constexpr Label kLabels[] = {
        {10, 147, "客数"},           {10, 162, "売上合計"},         {15, 192, "(入園料売上)"},
        {15, 222, "(ｱﾄﾗｸｼｮﾝ売上)"},  {15, 252, "(レストラン売上)"}, {15, 282, "(みやげ屋売上)"},
        {10, 312, "故障中の施設数"}, {10, 327, "広告効果"},         {10, 341, "イベント"},
    };
    for (const Label& l : kLabels) printAt(p, l.x, l.y, l.text);
}

void showMonthFigures(Game& g, const MonthSales& sales) {
    GameState& s = g.s;
    Surface& p = g.surf.P2;
    setTextColour(p, kWhite);
    printAt(p, 45, 147, formatYen(Currency::fromYen(s.visitors)));
    // The funds change here, with the sales added and fractions of a yen floored, and the fee is
    // remembered as last month's. Each call therefore adds the sales again.
    s.funds = (s.funds + sales.total).floorYen();
    s.feeLastMonth = s.admissionFee;
    printAt(p, 13, 176, formatYen(sales.total));
    printAt(p, 25, 206, formatYen(sales.admission));
    printAt(p, 25, 236, formatYen(s.salesByKind[0]));
    printAt(p, 25, 266, formatYen(s.salesByKind[1]));
    printAt(p, 25, 296, formatYen(s.salesByKind[2]));
    printAt(p, 106, 312, std::to_string(s.breakdownCount));
}

void showEventLine(Game& g) {
    GameState& s = g.s;
    Surface& p = g.surf.P2;
    // The plan is taken modulo 30 before the lookup, so a plan of 33 reads the record of event 3.
    const std::string record = lookupEvent(s.parkFlags[2] % 30);
    // The first six characters of the record give the event cost; a field without leading digits
    // costs 0.
    s.monthCosts[1] = leadingNumber(midChars(record, 1, 6));
    printAt(p, 72, 327, advertisingPercentText(g));
    // Characters 7 to 16 and 17 to 20 of the same record go on two lines under the "イベント" label.
    printAt(p, 13, 355, midChars(record, 7, 10));
    printAt(p, 13, 369, midChars(record, 17, 4));
}

void drawTradingButtons(Game& g) {
    setTextColour(g.surf.P2, kBlack);
    drawButton(g, 102, "      営業続行");
    drawButton(g, 123, "     工事に入る");
}

void showEndOfOperation(Game& g) {
    Surface& p = g.surf.P1;
    setTextColour(p, kYellow);
    fillBox(p, 120, 120, 240, 90, kDarkBlue);
    printAt(p, 127, 127, "２０年もの間、遊園地を経営していただき、");
    printAt(p, 127, 145, "誠に有り難うございました。");
    printAt(p, 127, 163, "これ以上、営業する事はできません。");
    printAt(p, 202, 192, "ＴＨＥ  ＥＮＤ");
}

}  // namespace mirandel
