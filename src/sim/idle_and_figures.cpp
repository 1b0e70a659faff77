// After the facility pass: the share of idle facilities, and the walking figures on the crowded roads.
#include <algorithm>
#include <array>
#include <span>

#include "sim/facility_pass.h"
#include "state/shared_fields.h"

namespace mirandel {

void idleFacilities(GameState& s) {
    int idle = idleCount(s);
    const int attractions = s.attractionCount;
    // Restaurants and shops count as idle too, yet the share is taken of the attractions alone.
    if (idle > attractions) idle = attractions - 1;
    const double share = static_cast<double>(idle) / attractions;
    if (static_cast<float>(share) > 0.2f) {
        s.visitors = toLong(s.visitors * (1 - share));
        s.surveyScore[1] = toByte(share * 5 + 9);
    } else {
        idle = 0;
    }
    idleCount(s) = static_cast<Byte>(idle);
}

void walkingFigures(GameState& s, RandomSource& random, MonthView& view) {
    constexpr int kMostFigures = 30;
    std::array<WalkingFigure, kMostFigures> figures{};
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const int v = s.roadCrowd[x][y];
            if (v == 0) continue;
            // Busier roads pack the figures closer: 4, 5 or 6 to a row.
            const int perRow = 4 + (v > 135) + (v > 167);
            const int count = std::min(v / 8, kMostFigures);
            for (int i = 1; i <= count; ++i) {
                const int type = random.below(3);
                const int jitter = random.below(14);
                int offset = 0;
                if (v > 135)
                    offset = v < 168 ? ((i - 1) % 5) * 6 : ((i - 1) % 6) * 5;
                else
                    offset = ((i - 1) % 4) * 7 + 2;
                const int top = 30 * y - (v > 199 ? 5 : 0) + ((i - 1) / perRow) * 5 + (v < 40 ? jitter : 0);
                figures[static_cast<std::size_t>(i - 1)] = {type, 30 * x + offset, top};
            }
            view.showWalkingFigures(std::span(figures).first(static_cast<std::size_t>(count)));
        }
}

}  // namespace mirandel
