// The road search as a breadth-first queue. A cell at distance k hands k + 1 to its untouched road
// neighbours, and only cells up to distance 40 hand on, so the grid equals the one of the level-by-level
// passes, in one visit per cell instead of one map scan per level.
#include "sim/road_access.h"

#include <algorithm>
#include <array>

#include "park/catalogue.h"
#include "state/shared_fields.h"

namespace mirandel {

namespace {
constexpr std::array<std::array<int, 2>, 4> kSteps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
}  // namespace

RoadSeeds roadSeeds(const GameState& s, int x, int y, int sizeClass) {
    const int w = sizeClass == 0 ? 1 : 2;
    const int h = sizeClass == 2 ? 2 : 1;
    // Left and right of the top row, above and below the left column, then the right column and the
    // sides of the bottom row for the larger footprints.
    std::array<std::array<int, 2>, 8> candidates{};
    int n = 0;
    auto add = [&](int cx, int cy) { candidates[static_cast<std::size_t>(n++)] = {cx, cy}; };
    add(x - 1, y);
    add(x + w, y);
    add(x, y - 1);
    add(x, y + h);
    if (sizeClass > 0) {
        add(x + 1, y - 1);
        add(x + 1, y + h);
    }
    if (sizeClass == 2) {
        add(x + 2, y + 1);
        add(x - 1, y + 1);
    }
    RoadSeeds seeds;
    for (int i = 0; i < n; ++i) {
        const auto [cx, cy] = candidates[static_cast<std::size_t>(i)];
        if (!onMap(cx, cy) || s.tileMap[cx][cy] != kinds::kRoad) continue;
        bool seen = false;
        for (int j = 0; j < seeds.count; ++j)
            seen |= seeds.cells[static_cast<std::size_t>(j)] == candidates[static_cast<std::size_t>(i)];
        if (!seen) seeds.cells[static_cast<std::size_t>(seeds.count++)] = {cx, cy};
    }
    return seeds;
}

RoadSeeds seedRoadAccess(GameState& s, int x, int y, int sizeClass) {
    for (auto& column : s.tileAux) column.fill(0);
    const RoadSeeds seeds = roadSeeds(s, x, y, sizeClass);
    for (int i = 0; i < seeds.count; ++i) {
        const auto [cx, cy] = seeds.cells[static_cast<std::size_t>(i)];
        roadDistance(s, cx, cy) = 1;
    }
    return seeds;
}

int roadAccess(GameState& s, int x, int y, int sizeClass, RoadOrder* order) {
    // Every road cell enters the queue at most once, so 256 places are enough.
    RoadOrder local;
    RoadOrder& reached = order ? *order : local;
    auto& queue = reached.cells;
    const RoadSeeds seeds = seedRoadAccess(s, x, y, sizeClass);
    int tail = 0;
    for (; tail < seeds.count; ++tail)
        queue[static_cast<std::size_t>(tail)] = seeds.cells[static_cast<std::size_t>(tail)];
    for (int head = 0; head < tail; ++head) {
        const auto [cx, cy] = queue[static_cast<std::size_t>(head)];
        const int next = roadDistance(s, cx, cy) + 1;
        if (next > kMaxRoadDistance) break;  // the queue holds its cells in order of distance
        for (const auto& [dx, dy] : kSteps) {
            const int nx = cx + dx, ny = cy + dy;
            if (!onMap(nx, ny) || s.tileMap[nx][ny] != kinds::kRoad || roadDistance(s, nx, ny) != 0) continue;
            roadDistance(s, nx, ny) = static_cast<Byte>(next);
            queue[static_cast<std::size_t>(tail++)] = {nx, ny};
        }
    }
    reached.count = tail;
    return roadDistance(s, kEntranceX, kEntranceY);
}

GateDistances::GateDistances(const GameState& s) {
    for (auto& column : steps_) column.fill(kUnreached);
    if (s.tileMap[kEntranceX][kEntranceY] != kinds::kRoad) return;
    // Beyond kMaxRoadDistance - 1 steps no facility is connected through a cell, so the walk stops there.
    std::array<std::array<int, 2>, kMapSize * kMapSize> queue{};
    int tail = 0;
    steps_[kEntranceX][kEntranceY] = 0;
    queue[static_cast<std::size_t>(tail++)] = {kEntranceX, kEntranceY};
    for (int head = 0; head < tail; ++head) {
        const auto [cx, cy] = queue[static_cast<std::size_t>(head)];
        const int next = steps_[cx][cy] + 1;
        if (next > kMaxRoadDistance - 1) break;
        for (const auto& [dx, dy] : kSteps) {
            const int nx = cx + dx, ny = cy + dy;
            if (!onMap(nx, ny) || s.tileMap[nx][ny] != kinds::kRoad || steps_[nx][ny] != kUnreached) continue;
            steps_[nx][ny] = static_cast<Byte>(next);
            queue[static_cast<std::size_t>(tail++)] = {nx, ny};
        }
    }
}

int GateDistances::of(const GameState& s, int x, int y, int sizeClass) const {
    const RoadSeeds seeds = roadSeeds(s, x, y, sizeClass);
    int fewest = kUnreached;
    for (int i = 0; i < seeds.count; ++i) {
        const auto [cx, cy] = seeds.cells[static_cast<std::size_t>(i)];
        fewest = std::min<int>(fewest, steps_[cx][cy]);
    }
    return fewest == kUnreached ? 0 : fewest + 1;
}

GateDistancePass::~GateDistancePass() {
    if (last_) roadAccess(s_, last_->x, last_->y, last_->sizeClass);
}

void findNearbyRoads(const GameState& s, int x, int y, int sizeClass, int maxDistance, NearbyRoads& out) {
    Grid<Byte> distance{};
    const RoadSeeds seeds = roadSeeds(s, x, y, sizeClass);
    int tail = 0;
    for (; tail < seeds.count; ++tail) {
        const auto [cx, cy] = seeds.cells[static_cast<std::size_t>(tail)];
        distance[cx][cy] = 1;
        out.cells[static_cast<std::size_t>(tail)] = {cx, cy, 1};
    }
    for (int head = 0; head < tail; ++head) {
        const NearbyRoads::Cell c = out.cells[static_cast<std::size_t>(head)];
        if (c.distance >= maxDistance) break;
        for (const auto& [dx, dy] : kSteps) {
            const int nx = c.x + dx, ny = c.y + dy;
            if (!onMap(nx, ny) || s.tileMap[nx][ny] != kinds::kRoad || distance[nx][ny] != 0) continue;
            distance[nx][ny] = static_cast<Byte>(c.distance + 1);
            out.cells[static_cast<std::size_t>(tail++)] = {nx, ny, c.distance + 1};
        }
    }
    out.count = tail;
}

}  // namespace mirandel
