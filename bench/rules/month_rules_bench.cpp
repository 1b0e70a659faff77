// The business month's rules alone, shown to no one and linked without a font, a picture or a window: one
// month with every lever pulled on the road search's worst case, a whole game of 240 months, and the road
// search itself.
#include <benchmark/benchmark.h>

#include "rules/bench_parks.h"
#include "sim/month_step.h"
#include "sim/road_access.h"
#include "state/scripted_random.h"

using namespace mirandel;

static void monthRulesEveryLever(benchmark::State& state) {
    DeterministicClock clock;
    ScriptedRandom random(clock);
    GameState s;
    windingPark(s);
    const GameState park = s;
    SilentMonthView view;
    for (auto _ : state) {
        pullEveryLever(s, random, park);
        runMonthStep(s, random, view);
        if (!everyLeverPulled(s)) state.SkipWithError("the month did not pull every lever");
    }
}
BENCHMARK(monthRulesEveryLever)->Unit(benchmark::kMicrosecond);

// Twenty years traded as the sample-park generator trades them: the orders cleared between two months.
static void twentyYearsRulesWindingPark(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        DeterministicClock clock;
        ScriptedRandom random(clock);
        GameState s;
        windingPark(s);
        SilentMonthView view;
        state.ResumeTiming();
        MonthEnd end = MonthEnd::Traded;
        while (s.monthsElapsed < kLastMonth && end == MonthEnd::Traded) {
            clearMonthOrders(s);
            end = runMonthStep(s, random, view);
        }
        if (s.monthsElapsed != kLastMonth) state.SkipWithError("the game did not reach month 240");
    }
}
BENCHMARK(twentyYearsRulesWindingPark)->Unit(benchmark::kMillisecond);

static void roadSearchFarCorner(benchmark::State& state) {
    GameState s;
    windingPark(s);
    for (auto _ : state) benchmark::DoNotOptimize(roadAccess(s, 1, 1, 0));
}
BENCHMARK(roadSearchFarCorner);

static void roadSearchFarCornerByLevels(benchmark::State& state) {
    GameState s;
    windingPark(s);
    for (auto _ : state) benchmark::DoNotOptimize(roadAccessByLevels(s, 1, 1, 0));
}
BENCHMARK(roadSearchFarCornerByLevels);
