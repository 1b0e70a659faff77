// The base count and the three factors that follow it: variety, characters and castles.
#include <array>

#include "sim/customers.h"

namespace mirandel {

void baseCustomers(GameState& s, RandomSource& random) {
    s.visitors = toLong(static_cast<double>(s.levelSum) * 80 + 50);
    const double r = static_cast<double>(random.below(5));
    s.visitors = toLong(s.visitors * (1 + 0.001 * r));
}

void varietyFactor(GameState& s) {
    const double ratio = static_cast<double>(s.attractionCount) / s.kindCount;
    // The thresholds are compared in single precision, so 13 attractions of 10 kinds are not above 1.3.
    const float single = static_cast<float>(ratio);
    int rating = 0;
    if (single > 2.5f)
        rating = 7;
    else if (single > 1.3f)
        rating = toByte((ratio - 1.1) / 0.2);
    else if (s.attractionCount < 5)
        rating = 9;
    else if (s.attractionCount < 10)
        rating = 8;
    s.surveyScore[1] = static_cast<Byte>(rating);
    // The divisor is 1 for rating 1, 2 for 2..6 and 3 for 7.
    if (rating >= 1 && rating <= 7)
        s.visitors = static_cast<Long>(divInt(s.visitors, toLong(1 + rating / 4.0)));
}

void characterFactor(GameState& s) {
    const int n = s.staffCount[3];
    if (n == 0) return;
    // Each character adds a share that shrinks as their number grows; thirty or more give a flat 1.6.
    struct Band {
        int from;
        double perCharacter;
    };
    constexpr std::array<Band, 3> kBands = {{{21, 0.02}, {11, 0.025}, {1, 0.03}}};
    double factor = 1.6;
    if (n < 30)
        for (const Band& b : kBands)
            if (n >= b.from) {
                factor = 1 + b.perCharacter * n;
                break;
            }
    s.visitors = toLong(s.visitors * factor);
}

void castleFactor(GameState& s) {
    s.visitors = toLong(s.visitors * (1 + 0.02 * s.castleScore));
}

}  // namespace mirandel
