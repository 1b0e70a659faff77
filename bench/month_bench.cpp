// The business month on the road search's worst case: a park full of 1x1 attractions beside one road
// that winds over the whole map, so every facility searches a long road. One month, one month with every
// lever pulled, and a whole game of 240 months from the first press of 営業開始.
#include <benchmark/benchmark.h>

#include "platform/headless/replay.h"
#include "screens/trading_screen.h"
#include "sim/road_access.h"

using namespace mirandel;

namespace {

// Roads down every even column joined alternately at the bottom and the top; attractions of eight
// level-1 kinds in every other cell, a handful of trees for the nature rating.
void windingPark(GameState& s) {
    newGame(s);
    s.gameMode = 4;
    int kind = 14;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const bool roadColumn = x % 2 == 0 && y < 15;
            const bool joint = x % 2 == 1 && y == ((x - 1) % 4 == 0 ? 14 : 0);
            if (roadColumn || joint || (x == kEntranceX && y == kEntranceY)) {
                s.tileMap[x][y] = 1;
            } else if (y == 15) {
                s.tileMap[x][y] = 2;
            } else {
                s.tileMap[x][y] = static_cast<Byte>(kind);
                s.tileFee[x][y] = 10;
                kind = kind == 20 ? 14 : kind + 1;
            }
        }
}

}  // namespace

static void monthStepWindingPark(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    windingPark(g.s);
    for (auto _ : state) {
        g.s.monthsElapsed = 1;
        tradeMonth(g);
    }
}
BENCHMARK(monthStepWindingPark)->Unit(benchmark::kMicrosecond);

// Every lever at once on the winding park in month 14: ten orders of each medium, the adventurers'
// contest (its kinds 16 and 18 stand in the park, so it counts them and gives them its bonus) and an
// earthquake whose five hits take attractions and a road.
static void monthStepEveryLever(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    windingPark(g.s);
    const GameState park = g.s;
    const Cell hits[] = {{1, 5}, {3, 7}, {5, 9}, {7, 11}, {8, 3}};
    for (auto _ : state) {
        g.s.tileMap = park.tileMap;
        g.s.funds = Currency::fromYen(1'000'000'000);
        g.s.monthsElapsed = 13;
        g.s.adCount = {10, 10, 10, 10};
        g.s.adFreshness = {100, 100, 100, 100};
        g.s.adEffect = {};
        g.s.parkFlags[2] = 12;
        g.s.uiMode = 1;
        session.random().queue(2.5 / 720);
        for (const Cell c : hits) {
            session.random().queue((c.x + 0.5) / 16);
            session.random().queue((c.y + 0.5) / 16);
        }
        tradeMonth(g);
        if (g.s.incident != 2 || g.s.monthsElapsed != 14 || g.s.surveyScore[0] == 250)
            state.SkipWithError("the month did not pull every lever");
    }
}
BENCHMARK(monthStepEveryLever)->Unit(benchmark::kMicrosecond);

static void twentyYearsWindingPark(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    for (auto _ : state) {
        windingPark(g.s);
        g.s.uiMode = 4;
        startBusiness(g);
        while (g.s.monthsElapsed < kLastMonth && g.s.uiMode == 1) continueBusiness(g);
        if (g.s.monthsElapsed != kLastMonth) state.SkipWithError("the game did not reach month 240");
    }
}
BENCHMARK(twentyYearsWindingPark)->Unit(benchmark::kMillisecond);

static void roadSearchFarCorner(benchmark::State& state) {
    ReplaySession session;
    session.start();
    GameState& s = session.game().s;
    windingPark(s);
    for (auto _ : state) benchmark::DoNotOptimize(roadAccess(s, 1, 1, 0));
}
BENCHMARK(roadSearchFarCorner);

static void roadSearchFarCornerByLevels(benchmark::State& state) {
    ReplaySession session;
    session.start();
    GameState& s = session.game().s;
    windingPark(s);
    for (auto _ : state) benchmark::DoNotOptimize(roadAccessByLevels(s, 1, 1, 0));
}
BENCHMARK(roadSearchFarCornerByLevels);
