// The road search as a breadth-first queue. A cell at distance k hands k + 1 to its untouched road
// neighbours, and only cells up to distance 40 hand on, so the grid equals the one of the level-by-level
// passes, in one visit per cell instead of one map scan per level.
#include "sim/road_access.h"

#include <array>

#include "app/shared_fields.h"
#include "park/catalogue.h"

namespace mirandel {

RoadSeeds seedRoadAccess(GameState& s, int x, int y, int sizeClass) {
    for (auto& column : s.tileAux) column.fill(0);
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
        if (!onMap(cx, cy) || s.tileMap[cx][cy] != kinds::kRoad || roadDistance(s, cx, cy) != 0) continue;
        roadDistance(s, cx, cy) = 1;
        seeds.cells[static_cast<std::size_t>(seeds.count++)] = {cx, cy};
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
        constexpr std::array<std::array<int, 2>, 4> kSteps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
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

}  // namespace mirandel
