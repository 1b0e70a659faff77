// The running costs charged after the month's figures are shown. Staff grow dearer by 40 % a year for
// the first five years and then cost 2,000,000 yen a head for good.
#include <algorithm>
#include <cmath>

#include "sim/accounts.h"

namespace mirandel {

namespace {

// Yen per order of television, newspaper, magazine and posters.
constexpr std::int64_t kAdPrice[] = {10'000'000, 6'500'000, 3'500'000, 1'200'000};

// The yearly rise of the first eight years: 1.4 to the power of the years traded, at most 4.
double personnelFactor(int m) {
    return std::min(std::pow(1.4, static_cast<double>(divInt(m, 12))), 4.0);
}

}  // namespace

Currency personnelCostPerHead(int m) {
    if (m >= 96) return Currency::fromYen(2'000'000);
    return Currency::fromDouble(500'000 * personnelFactor(m));
}

Currency personnelCost(int staffTotal, int m) {
    if (m >= 96) return Currency::fromYen(static_cast<std::int64_t>(staffTotal) * 2'000'000);
    return Currency::fromDouble(staffTotal * 500'000.0 * personnelFactor(m));
}

void chargeRunningCosts(GameState& s) {
    Long ads = 0;
    for (std::size_t k = 0; k < 4; ++k) ads = addLong(ads, mulLong(s.adCount[k], kAdPrice[k]));
    s.adCost = Currency::fromYen(ads);
    s.funds = s.funds - Currency::fromYen(static_cast<std::int64_t>(s.devBudget) * 50'000) - s.adCost;
    s.monthCosts[0] = s.devBudget;
    s.staffTotal = static_cast<Short>(s.staffCount[0] + s.staffCount[1] + s.staffCount[2] + s.staffCount[3]);
    s.funds -= Currency::fromYen(static_cast<std::int64_t>(s.monthCosts[1]) * 10'000);
    s.funds -= personnelCost(s.staffTotal, s.monthsElapsed);
}

}  // namespace mirandel
