// Drawing costs that a click must hide: the full map redraw and one line of panel text.
#include <benchmark/benchmark.h>

#include "frontends/replay/replay.h"
#include "ui/draw.h"
#include "ui/map_view.h"

using namespace mirandel;

namespace {
// A park with every kind of sprite on it, so the redraw copies real sprites rather than empty ground.
void fillPark(GameState& s) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) s.tileMap[x][y] = static_cast<Byte>((x + y) % 2 ? 1 : 0);
    for (int x = 0; x + 1 < kMapSize; x += 2) s.tileMap[x][2] = 44, s.tileMap[x + 1][2] = 44 + 60;
}
}  // namespace

// The redraw after a change: the map's redraw paints nothing when no tile changed since the last one, so each
// round turns one cell of the park between empty ground and a sprite (a new cell each time, away from the
// larger sprites' row), as building or removing does before the map is redrawn.
static void redrawMapFullPark(benchmark::State& state) {
    ReplaySession session;
    session.start();
    GameState& s = session.game().s;
    fillPark(s);
    int cell = 0;
    for (auto _ : state) {
        const int x = cell % kMapSize, y = 3 + cell / kMapSize % (kMapSize - 3);
        s.tileMap[x][y] = static_cast<Byte>(s.tileMap[x][y] == 0 ? 1 : 0);
        ++cell;
        redrawMap(session.game());
    }
}
BENCHMARK(redrawMapFullPark)->Unit(benchmark::kMicrosecond);

static void printTwentyCharacterLine(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Surface& panel = session.game().surf.P2;
    for (auto _ : state) {
        setCursor(panel, 5, 200);
        printText(panel, "お客様アンケートの結果を見る所です。１２３");
    }
}
BENCHMARK(printTwentyCharacterLine)->Unit(benchmark::kMicrosecond);
