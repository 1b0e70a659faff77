// The facility pass, visiting anchors column by column. The order matters: a restaurant's crowd bonus
// counts only the crowds of facilities visited before it.
#include "sim/facility_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "park/catalogue.h"
#include "sim/events.h"
#include "sim/facility_tables.h"
#include "sim/incidents.h"
#include "sim/road_access.h"
#include "state/shared_fields.h"

namespace mirandel {

namespace {

struct Facility {
    int x, y;
    int kind;   // tile code at the anchor, 6..59 except the castle
    int level;  // 0..5
    int size;   // footprint class
    int price;  // units of 10 yen
};

bool isFacility(int c) {
    return c >= kinds::kRestaurant && c <= 59 && c != kinds::kCastle;
}

// Calls f(code) for every cell of the block of radius r around (x, y), cut at the map edges.
template <typename F>
void forBlock(const GameState& s, int x, int y, int r, F f) {
    for (int bx = std::max(0, x - r); bx <= std::min(kMapSize - 1, x + r); ++bx)
        for (int by = std::max(0, y - r); by <= std::min(kMapSize - 1, y + r); ++by)
            f(bx, by, s.tileMap[bx][by]);
}

// Restaurants and shops against their reference price; a price too far from it costs customers, and they
// never draw more customers than the park has.
Long priceResponseOfStall(GameState& s, const Facility& f, Long t, int reference) {
    const double ratio = static_cast<double>(reference) / f.price;
    if (!(static_cast<float>(std::fabs(1 - ratio)) < 0.2f)) {
        t = toLong(t * ratio * 0.7);
        if (reference < f.price)
            t = toLong(t * (1 - static_cast<double>(f.price) / reference * 0.01));
        else
            t = toLong(t * (1 - ratio * 0.02));
    }
    // Priced at a fiftieth of its reference or less, the formula turns negative; a stall that cheap simply
    // draws nobody instead of ending the month in an overflow.
    if (t < 0) t = 0;
    if (t > s.visitors) t = s.visitors;
    if (isShop(f.kind)) {
        if (s.incident == incident::kHarmfulGoods) t = 0;
        if (s.incident == incident::kSouvenirBoom) t = mulLong(t, 3);
        ++s.shopCount;
    } else {
        // Nobody likes to eat beside a toilet: each one next to the restaurant halves its customers.
        forBlock(s, f.x, f.y, 1, [&](int, int, int c) {
            if (c == kinds::kToilet) t = static_cast<Long>(divInt(t, 2));
        });
        if (s.incident == incident::kFoodPoisoning) t = 0;
        if (s.incident == incident::kThreeStars) t = mulLong(t, 3);
        ++s.restaurantCount;
    }
    return t;
}

// Attractions against ten times their level; concert months spare cheap show spaces and grand theatres.
Long priceResponseOfAttraction(const GameState& s, const Facility& f, Long t) {
    const int e = s.parkFlags[2] % 30;
    if (e >= 13 && e <= 18 &&
        ((f.kind == kinds::kShowSpace && f.price < 20 * e - 209) ||
         (f.kind == kinds::kGrandTheatre && f.price < 30 * e - 289)))
        return t;
    if (f.level == 0) return t;
    const int fair = 10 * f.level;
    const double ratio = static_cast<double>(fair) / f.price;
    if (!(static_cast<float>(std::fabs(1 - ratio)) >= 0.2f)) return t;
    t = toLong(t * ratio * 0.8);
    if (fair < f.price) return toLong(t * (1 - static_cast<double>(f.price) / fair * 0.001));
    return toLong(t * (1 - ratio * 0.005));
}

// An attraction that breaks down gets no customers and a spanner on the map. More customers per mechanic
// make breakdowns likelier; with enough mechanics nothing is rolled at all.
bool breaksDown(GameState& s, RandomSource& random, MonthView& view, const Facility& f) {
    const int mechanics = s.staffCount[1];
    if (s.monthHistory[0][1] == Currency() || !isAttraction(f.kind) || divInt(s.visitors, 500) < mechanics)
        return false;
    const std::int64_t k = divInt(divInt(s.visitors, 500), mechanics + 1) + 16;
    const Byte roll = toByte(static_cast<double>(k) * random.next());
    if (roll <= 16) return false;
    ++idleCount(s);
    ++s.breakdownCount;
    view.showBreakdown({f.x, f.y});
    return true;
}

// Customers fall off with the road distance from the gate, less so in busy surroundings.
Long distanceAndDensity(const GameState& s, const Facility& f, Long t, int d) {
    int density = 0;
    forBlock(s, f.x, f.y, 1,
             [&](int, int, int c) { density += kDensityWeight[static_cast<std::size_t>(c % 60)]; });
    int factor = 100;
    if (d > 2 * f.level + 3) {
        const int loss = 5 * (d + 2 * f.level - 3);
        factor = loss > 100 ? 0 : 100 - loss;
    }
    if (density > 2 && factor + 5 * density < 250) factor += 5 * density;
    if (factor > 100) factor = 100;
    return toLong(static_cast<double>(t) * factor / 100);
}

// Customers spill onto the roads up to five cells away, shared among the roads at each distance.
void spillCrowds(GameState& s, const NearbyRoads& near, Long t) {
    std::array<int, 6> roads{};
    for (int i = 0; i < near.count; ++i) {
        const std::size_t k = static_cast<std::size_t>(near.cells[static_cast<std::size_t>(i)].distance);
        if (roads[k] < kCrowdCap) ++roads[k];
    }
    std::array<Long, 6> share{};
    for (std::size_t k = 1; k <= 5; ++k)
        if (roads[k] > 0) share[k] = static_cast<Long>(divInt(toLong(t * kCrowdRate[k] / roads[k]), 5));
    for (int i = 0; i < near.count; ++i) {
        const auto [x, y, k] = near.cells[static_cast<std::size_t>(i)];
        const std::int64_t crowd =
            s.roadCrowd[x][y] + static_cast<std::int64_t>(share[static_cast<std::size_t>(k)]);
        s.roadCrowd[x][y] =
            crowd < kCrowdCap ? toByte(static_cast<double>(crowd)) : static_cast<Byte>(kCrowdCap);
    }
}

// Every facility's distance comes from one search out of the gate, the roads near each from a short walk.
Long customersOf(GameState& s, RandomSource& random, MonthView& view, GateDistancePass& roads,
                 const Facility& f) {
    const Long visitors = s.visitors;
    Long t = toLong(visitors * kLevelShare[static_cast<std::size_t>(f.level)]);
    const int reference = kReferencePrice[static_cast<std::size_t>(f.kind)];
    if (f.price == 0)
        t = mulLong(t, 8 * f.level + 8);  // a free facility draws many more
    else if (reference != 0)
        t = priceResponseOfStall(s, f, t, reference);
    else
        t = priceResponseOfAttraction(s, f, t);

    const int d = roads.distance(f.x, f.y, f.size);
    if (d == 0 || breaksDown(s, random, view, f)) {
        if (d == 0) ++idleCount(s);
        return 0;
    }
    t = applyEventBonus(s, f.kind, t);
    if (isShop(f.kind) && d > 6) t = toLong(t * (d < 16 ? 1 - (d - 6) * 0.1 : 0.1));
    if (f.level >= 1 && f.level <= 4) t = distanceAndDensity(s, f, t, d);

    int same = 0;
    forBlock(s, f.x, f.y, 3, [&](int, int, int c) { same += c == f.kind; });
    if (same > 1) t = toLong(t * (1.0 / same) * 1.2);
    t = toLong(t * kKindFactor[static_cast<std::size_t>(f.kind)]);

    NearbyRoads near;
    findNearbyRoads(s, f.x, f.y, f.size, 5, near);
    spillCrowds(s, near, t);
    if (isRestaurant(f.kind) && s.incident != incident::kFoodPoisoning) {
        std::int64_t nearby = 0;
        forBlock(s, f.x, f.y, 2, [&](int bx, int by, int) { nearby += s.roadCrowd[bx][by]; });
        t = addLong(t, 2 * nearby);
    }
    return t;
}

}  // namespace

void facilityPass(GameState& s, RandomSource& random, MonthView& view) {
    GateDistancePass roads(s);
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const int c = s.tileMap[x][y];
            if (!isFacility(c)) continue;
            const KindInfo& k = kindInfo(c);
            const Facility f{x, y, c, k.level, k.footprint, s.tileFee[x][y]};
            s.tileVisitors[x][y] = customersOf(s, random, view, roads, f);
        }
}

}  // namespace mirandel
