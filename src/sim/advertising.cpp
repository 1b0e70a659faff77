// Advertising. An order books effect points for this month and the next three; a medium used again wears
// out and gives fewer points, and every medium recovers a little each month. Points are kept in single
// precision and worked out in double, as they always have been.
#include "sim/advertising.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirandel {

namespace {

// Points one fresh order of each medium (television, newspaper, magazine, posters) books for this month
// and the next three: a television order 4, 3, 2, 1, a poster order only 1 this month.
constexpr std::array<std::array<int, 4>, 4> kPointsByMonth = {{
    {4, 3, 2, 1},
    {3, 2, 1, 0},
    {2, 1, 0, 0},
    {1, 0, 0, 0},
}};

// A medium used while fresher than 44 loses 35 points of freshness; a more worn one drops to 10.
constexpr int kWearThreshold = 44;
constexpr int kFreshnessLoss = 35;
constexpr int kWornOut = 10;
constexpr int kFreshnessGain = 5;
constexpr int kFullyFresh = 100;

// The effect that customers feel: 0.05 per point.
double advertisingFactor(const GameState& s) {
    return static_cast<double>(s.adEffect[0]) * 0.05;
}

}  // namespace

void bookAdvertising(GameState& s) {
    // Each medium's term is (points x orders) x freshness fraction, the terms added television first, and
    // only the total rounded to single precision: another order of the products gives another last bit,
    // and a booking kept in single precision keeps that bit for good.
    for (std::size_t month = 0; month < 4; ++month) {
        double points = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int weight = kPointsByMonth[k][month];
            if (weight == 0) continue;
            points += static_cast<double>(weight * s.adCount[k]) * (s.adFreshness[k] / 100.0);
        }
        s.adEffect[month] = static_cast<float>(s.adEffect[month] + points);
    }
}

void scaleDownAdvertising(GameState& s) {
    // A big park needs more advertising for the same effect: 10,000 customers halve the points.
    if (s.visitors > 5000)
        s.adEffect[0] = static_cast<float>(static_cast<double>(s.adEffect[0]) * 250 / (s.visitors * 0.05));
}

void wearAdvertising(GameState& s) {
    for (std::size_t k = 0; k < 4; ++k) {
        if (s.adCount[k] == 0) continue;
        Byte& f = s.adFreshness[k];
        f = f > kWearThreshold ? static_cast<Byte>(f - kFreshnessLoss) : Byte{kWornOut};
    }
}

void applyAdvertisingMultiplier(GameState& s) {
    const double a = advertisingFactor(s);
    // Beyond three times the customers the effect stops at four times them.
    if (a > 3)
        s.visitors = mulLong(s.visitors, 4);
    else
        s.visitors = toLong(s.visitors * (1 + a));
}

int advertisingPercent(const GameState& s) {
    const double a = advertisingFactor(s);
    if (!(a <= 4)) return 300;
    // Only damaged points (hugely negative) fail to fit; inside the month that is the catastrophe.
    return toLong(std::floor(100 * a));
}

void recoverAdvertisingFreshness(GameState& s) {
    for (Byte& f : s.adFreshness) f = static_cast<Byte>(std::min(f + kFreshnessGain, kFullyFresh));
}

}  // namespace mirandel
