// The finance report. It adds up the figures the business month kept; the personnel cost is worked out
// again by the month's own rule, so the report and the charge cannot differ.
#include "screens/finance_screen.h"

#include "screens/consultant.h"
#include "sim/accounts.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The lines' labels, each translated as a whole word (the blanks that padded them to seven characters
// paint nothing).
constexpr std::array<std::string_view, kFinanceLines> kLabels = {
    N_("入園料"), N_("ｱﾄﾗｸｼｮﾝ"), N_("ﾚｽﾄﾗﾝ"), N_("みやげ屋"), N_("収入計"), N_("開発費"),
    N_("人件費"), N_("広告費"),  N_("ｲﾍﾞﾝﾄ"), N_("費用計"),   N_("利益")};
constexpr int kLabelX = 4;

// Income stands under its label, costs and the profit beside it.
struct LinePlace {
    int labelY;
    int valueX;
    int valueY;
};
constexpr std::array<LinePlace, kFinanceLines> kPlaces = {{
    {140, 25, 154},
    {170, 25, 184},
    {200, 25, 214},
    {230, 25, 244},
    {260, 25, 274},
    {290, 47, 290},
    {305, 47, 305},
    {320, 47, 320},
    {335, 47, 335},
    {350, 47, 350},
    {369, 33, 369},
}};
// The right edge of the dark green blocks; a figure from a damaged file stops there.
constexpr int kValueRight = 143;

// A cost as a negative whole number of 万: the money text without its last four characters, behind "-".
// A cost below 1万 is just "-"; nothing, or a negative cost from a damaged file, shows as it is.
// Both texts are built by appending: GCC 12 warns (-Wrestrict) about a literal + std::string in optimised
// builds.
std::string costText(Currency cost) {
    if (cost <= Currency()) return formatYen(cost);
    // The Japanese grouping adds characters only to a text of five or more.
    const std::size_t n = cost.text().size();
    std::string out = "-";
    if (n > 4) out += formatManYen(cost);
    return out;
}

std::string profitText(Currency profit) {
    if (profit >= Currency()) return formatYenSum(profit);
    std::string out = "-";
    out += formatYenSum(-profit);
    return out;
}

Currency yen(std::int64_t amount) {
    return Currency::fromYen(amount);
}

void drawFinanceReport(Game& g, const std::optional<std::array<std::string, kFinanceLines>>& values) {
    Surface& p = g.surf.P2;
    fillBox(p, 2, 116, 143, 269, kOliveBrown);
    fillBox(p, 4, 137, 139, 120, kDarkGreen);
    fillBox(p, 4, 286, 139, 61, kDarkGreen);
    fillBox(p, 14, 120, 120, 14, kLightGreen);
    printInPlaceOf(p, 48, 122, N_("収支情報"));
    setTextColour(p, kYellow);
    for (std::size_t i = 0; i < kFinanceLines; ++i) printAt(p, kLabelX, kPlaces[i].labelY, tr(kLabels[i]));
    setTextColour(p, kWhite);
    if (g.s.monthsElapsed == 0 || !values) return;
    for (std::size_t i = 0; i < kFinanceLines; ++i)
        printAt(p, kPlaces[i].valueX, kPlaces[i].valueY, (*values)[i], kValueRight);
}

void onFinanceMapPress(Game& g, const Press& p, Cell cell) {
    if (!p.right())
        pageAdvice(g);
    else if (cell == kCyclingCell)
        cycleAdvice(g);
}

}  // namespace

std::optional<std::array<std::string, kFinanceLines>> financeValues(const GameState& s) {
    try {
        const Currency admission = yen(std::int64_t{s.visitors} * s.feeLastMonth * 10);
        const Currency income = admission + s.salesByKind[0] + s.salesByKind[1] + s.salesByKind[2];
        const Currency development = yen(std::int64_t{s.monthCosts[0]} * 50'000);
        const Currency personnel = personnelCost(s.staffTotal, s.monthsElapsed);
        const Currency event = yen(std::int64_t{s.monthCosts[1]} * 10'000);
        const Currency costs = development + personnel + s.adCost + event;
        const Currency profit = income - costs;
        return std::array<std::string, kFinanceLines>{
            formatYenSum(admission),
            formatYenSum(s.salesByKind[0]),
            formatYenSum(s.salesByKind[1]),
            formatYenSum(s.salesByKind[2]),
            formatYenSum(income),
            costText(development),
            costText(personnel),
            costText(s.adCost),
            costText(event),
            costText(costs),
            profitText(profit),
        };
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

void openFinanceReport(Game& g) {
    // Before the first month there is nothing to add up: the report shows its labels only.
    std::optional<std::array<std::string, kFinanceLines>> values;
    if (g.s.monthsElapsed > 0) {
        values = financeValues(g.s);
        if (!values) return;
    }
    g.s.uiMode = mode::kFinance;
    playSound(g, 1);
    clearCommandArea(g);
    consultantStep(g);
    drawFinanceReport(g, values);
}

constinit const Screen kFinanceScreen = {"finance report", &mode::equals<mode::kFinance>, nullptr,
                                         &onFinanceMapPress};

}  // namespace mirandel
