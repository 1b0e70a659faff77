// The fixed figures of the facility pass: level shares, reference prices, density weights, kind factors
// and crowd rates, as tables indexed by level, kind or road distance.
#pragma once

#include <array>

#include "park/catalogue.h"

namespace mirandel {

// Share of the park's customers a facility of level 0..5 draws.
constexpr std::array<double, 6> kLevelShare = {0.39, 0.41, 0.52, 0.64, 0.78, 0.95};

constexpr int kTableKinds = 60;  // tile codes modulo 60

// Reference price (units of 10 yen) of restaurants and souvenir shops; 0 for every other kind.
constexpr std::array<int, kTableKinds> kReferencePrice = [] {
    std::array<int, kTableKinds> t{};
    t[kinds::kRestaurant] = 50;
    t[kinds::kWesternRestaurant] = 100;
    t[kinds::kJapaneseRestaurant] = 150;
    t[kinds::kShop] = 40;
    t[kinds::kSweetsShop] = 130;
    t[kinds::kSpecialtyShop] = 220;
    return t;
}();

// Weight of a neighbouring facility in the density of a facility's surroundings.
constexpr std::array<int, kTableKinds> kDensityWeight = [] {
    std::array<int, kTableKinds> t{};
    for (int k = 6; k < kTableKinds; ++k) t[k] = k <= 23 ? 1 : k <= 33 ? 2 : k <= 42 ? 3 : k <= 52 ? 4 : 5;
    t[kinds::kCastleTour] = 3;  // the castle tour weighs as a level-3 attraction
    return t;
}();

// How well each kind sells itself; kinds not listed keep 1.
constexpr std::array<double, kTableKinds> kKindFactor = [] {
    std::array<double, kTableKinds> t{};
    t.fill(1);
    struct Row {
        std::array<int, 4> kinds;  // 0 = unused
        double f;
    };
    constexpr std::array<Row, 12> kRows = {{
        {{14, 24, 34, 44}, 0.8},
        {{15, 25, 35, 45}, 0.83},
        {{16, 26, 36, 46}, 0.86},
        {{17, 27, 37, 47}, 0.89},
        {{18, 28, 38, 48}, 0.92},
        {{19, 29, 39, 49}, 0.95},
        {{20, 30, 40, 0}, 0.98},
        {{22, 32, 0, 0}, 1.03},
        {{23, 33, 54, 0}, 1.06},
        {{42, 50, 55, 0}, 1.25},
        {{43, 51, 56, 0}, 1.3},
        {{57, 0, 0, 0}, 1.42},
    }};
    for (const Row& r : kRows)
        for (int k : r.kinds)
            if (k != 0) t[static_cast<std::size_t>(k)] = r.f;
    return t;
}();

// Share of a facility's customers that spill onto the roads 1..5 cells away ([0] unused).
constexpr std::array<double, 6> kCrowdRate = {0, 0.033, 0.020, 0.013, 0.007, 0.002};

constexpr int kCrowdCap = 240;

}  // namespace mirandel
