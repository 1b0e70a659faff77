// The road search one distance level at a time: each pass over the map (column by column) lets the cells
// at distance k mark their untouched road neighbours with k + 1, until a pass changes nothing or level
// 40 has handed on. Slow but plainly right; the tests hold the queue search to it.
#include "park/catalogue.h"
#include "sim/road_access.h"
#include "state/shared_fields.h"

namespace mirandel {

int roadAccessByLevels(GameState& s, int x, int y, int sizeClass) {
    seedRoadAccess(s, x, y, sizeClass);
    auto reach = [&](int nx, int ny, int k) {
        if (nx < 0 || nx >= kMapSize || ny < 0 || ny >= kMapSize) return false;
        if (s.tileMap[nx][ny] != kinds::kRoad || roadDistance(s, nx, ny) != 0) return false;
        roadDistance(s, nx, ny) = static_cast<Byte>(k + 1);
        return true;
    };
    for (int k = 1; k < kMaxRoadDistance; ++k) {
        bool changed = false;
        for (int cx = 0; cx < kMapSize; ++cx)
            for (int cy = 0; cy < kMapSize; ++cy) {
                if (roadDistance(s, cx, cy) != k) continue;
                changed |= reach(cx - 1, cy, k);
                changed |= reach(cx + 1, cy, k);
                changed |= reach(cx, cy - 1, k);
                changed |= reach(cx, cy + 1, k);
            }
        if (!changed) break;
    }
    return roadDistance(s, kEntranceX, kEntranceY);
}

}  // namespace mirandel
