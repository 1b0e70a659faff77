// The finance report (uiMode 33): last month's income, running costs and profit on the side panel. Opening
// it is when the consultant may speak; while it is open, presses on the map page and cycle the advice.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The report's lines, in the order they stand on the panel.
enum FinanceLine : std::size_t {
    kAdmissionLine,
    kAttractionSalesLine,
    kRestaurantSalesLine,
    kShopSalesLine,
    kIncomeLine,
    kDevelopmentLine,
    kPersonnelLine,
    kAdvertisingLine,
    kEventLine,
    kCostsLine,
    kProfitLine,
    kFinanceLines
};

// The values of the lines as the report prints them: income in full, costs as negative whole 万 ("0" for
// none), the profit in full with its sign. nullopt when a damaged park's figures do not add up within
// the currency's range.
std::optional<std::array<std::string, kFinanceLines>> financeValues(const GameState& s);

// The main menu's "収支情報": the report and, in story games, the consultant. A report whose figures cannot
// be added up is not opened.
void openFinanceReport(Game& g);

extern const Screen kFinanceScreen;

}  // namespace mirandel
