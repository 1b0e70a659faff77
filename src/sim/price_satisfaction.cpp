// What the customers think of the admission fee and of the attraction prices, against fair prices that
// grow with the attraction levels.
#include <cmath>

#include "sim/customers.h"

namespace mirandel {

namespace {

// Survey rating of a price: 0..99 too cheap by that many points, 100..199 too dear by value - 100.
// paid is the price plus 1, as the customers count it.
Byte priceRating(std::int64_t paid, std::int64_t fair) {
    if (paid < fair) {
        const Long v = toLong((static_cast<double>(fair) / static_cast<double>(paid) - 1) * 30);
        return static_cast<Byte>(v < 100 ? v : 99);
    }
    const Long v = toLong((static_cast<double>(paid) / static_cast<double>(fair) - 1) * 50);
    return static_cast<Byte>(v < 100 ? v + 100 : 199);
}

}  // namespace

void admissionSatisfaction(GameState& s) {
    const Long fair = mulLong(s.levelSum, 4);  // 40 yen per level point
    const std::int64_t paid = static_cast<std::int64_t>(s.admissionFee) + 1;
    const double a = static_cast<double>(fair) / static_cast<double>(paid);
    if (std::fabs(1 - a) < 0.2)
        setPopularity(s, 1);
    else if (static_cast<float>(a) < 1.0f)  // too dear; compared in single precision
        setPopularity(s, a * 0.9);
    else
        setPopularity(s, 1 + a * 0.01);
    s.surveyScore[6] = priceRating(paid, fair);
}

void attractionPriceSatisfaction(GameState& s) {
    const Long fair = mulLong(s.levelSum, 10);
    const std::int64_t paid = static_cast<std::int64_t>(s.attractionFeeSum) + 1;
    // The test uses the sum plus 1, the factor the sum itself.
    if (std::fabs(1 - static_cast<double>(fair) / static_cast<double>(paid)) > 0.2)
        setPopularity(s, std::fabs(static_cast<double>(s.popularity) *
                                   ((1 - static_cast<double>(s.attractionFeeSum) / fair) * 0.2 + 1)));
    s.surveyScore[7] = priceRating(paid, fair);
}

}  // namespace mirandel
