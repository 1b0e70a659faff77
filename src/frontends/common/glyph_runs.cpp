// The ink runs of a glyph, found the same way for every font the front ends use.
#include "frontends/common/glyph_runs.h"

namespace mirandel {

void findRuns(Glyph& g) {
    g.runs.clear();
    for (int y = 0; y < g.h; ++y) {
        const std::uint8_t* row = &g.coverage[std::size_t(y) * g.w];
        for (int x = 0; x < g.w;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            Glyph::InkRun run{static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(x), 0, true};
            for (; x < g.w && row[x] != 0; ++x, ++run.length) run.solid = run.solid && row[x] == 255;
            g.runs.push_back(run);
        }
    }
}

}  // namespace mirandel
