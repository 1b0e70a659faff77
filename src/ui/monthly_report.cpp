// The monthly report. The cut to 4 or 5 characters gives one decimal place in the usual cases: a fall
// reads like 95.2, a rise like 105.2, no change 100.
#include "ui/monthly_report.h"

#include <algorithm>

#include "state/number_text.h"
#include "ui/draw.h"
#include "ui/money_display.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The right edge of the box; a figure from a damaged file stops there.
constexpr int kBoxRight = 142;

void printPercent(Surface& p, int y, Currency before, Currency last) {
    const std::string text = monthlyPercentText(before, last);
    if (!text.empty()) printAt(p, 80, y, text, kBoxRight);
}

}  // namespace

std::string monthlyPercentText(Currency before, Currency last) {
    if (before <= Currency()) return {};
    const double q = static_cast<double>(last.raw()) / static_cast<double>(before.raw()) * 100;
    // General notation with 15 significant digits drops trailing zeros: 123.45, 50, 1000.
    const std::string text = doubleGeneralText(q, 15);
    const std::size_t keep = last < before ? 4 : 5;
    return text.substr(0, std::min(keep, text.size()));
}

void drawMonthlyReport(Game& g) {
    Surface& p = g.surf.P2;
    const auto& h = g.s.monthHistory;
    fillBox(p, 5, 390, 137, 34, kDarkGreen);
    fillBox(p, 5, 428, 137, 48, kDarkGreen);
    setTextColour(p, kYellow);
    printAt(p, 10, 395, tr("前月の客数"));
    // TRANSLATORS: the percentage is printed over the blanks; the box ends at x 141.
    printAt(p, 13, 410, tr("（前々月比         %）"));
    printAt(p, 10, 433, tr("前月の売上"));
    printAt(p, 13, 462, tr("（前々月比         %）"));
    setTextColour(p, kWhite);
    printAt(p, 77, 395, formatYen(h[0][1]), kBoxRight);
    printAt(p, 31, 447, formatYenSum(h[1][1]), kBoxRight);
    printPercent(p, 410, h[0][0], h[0][1]);
    printPercent(p, 462, h[1][0], h[1][1]);
}

}  // namespace mirandel
