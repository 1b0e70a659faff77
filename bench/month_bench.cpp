// The business month on the road search's worst case: a park full of 1x1 attractions beside one road
// that winds over the whole map, so every facility searches a long road. One month; one month with every
// lever pulled, as the player has it and its rules alone; the month that closes a year; and a whole game
// of 240 months from the first press of 営業開始, with its twenty rankings.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_parks.h"
#include "frontends/replay/replay.h"
#include "screens/trading_screen.h"
#include "sim/month_step.h"
#include "sim/ranking.h"
#include "sim/road_access.h"

using namespace mirandel;

namespace {

// Every lever at once on the winding park in month 14: ten orders of each medium, the adventurers'
// contest (its kinds 16 and 18 stand in the park, so it counts them and gives them its bonus) and an
// earthquake whose five hits take attractions and a road.
void pullEveryLever(ReplaySession& session, const GameState& park) {
    GameState& s = session.game().s;
    s.tileMap = park.tileMap;
    s.funds = Currency::fromYen(1'000'000'000);
    s.monthsElapsed = 13;
    s.adCount = {10, 10, 10, 10};
    s.adFreshness = {100, 100, 100, 100};
    s.adEffect = {};
    s.parkFlags[2] = 12;
    s.uiMode = 1;
    session.random().queue(2.5 / 720);
    for (const Cell c : {Cell{1, 5}, Cell{3, 7}, Cell{5, 9}, Cell{7, 11}, Cell{8, 3}}) {
        session.random().queue((c.x + 0.5) / 16);
        session.random().queue((c.y + 0.5) / 16);
    }
}

bool everyLeverPulled(const GameState& s) {
    return s.incident == 2 && s.monthsElapsed == 14 && s.surveyScore[0] != 250;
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

// The twelfth month, which closes the year: the ranking of the fifteen parks comes on top.
static void yearEndMonthWindingPark(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    windingPark(g.s);
    for (auto _ : state) {
        g.s.monthsElapsed = 11;
        tradeMonth(g);
    }
    if (g.s.rankHistory[0][0] == 0) state.SkipWithError("the year was not ranked");
}
BENCHMARK(yearEndMonthWindingPark)->Unit(benchmark::kMicrosecond);

// The ranking on its own: fifteen parks scored, ranked and sorted, without its announcement.
static void yearlyRankingAlone(benchmark::State& state) {
    struct QuietView : TradingView {
        using TradingView::TradingView;
        void announceRanking() override {}
        void checkStoryGoal(int) override {}
    };
    ReplaySession session;
    session.start();
    Game& g = session.game();
    windingPark(g.s);
    g.s.monthsElapsed = 11;
    tradeMonth(g);
    QuietView view(g);
    for (auto _ : state) runYearlyRanking(g.s, *g.pf.random, view);
}
BENCHMARK(yearlyRankingAlone);

// The month as the player has it: computed, painted and with its music restarted.
static void monthStepEveryLever(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    windingPark(g.s);
    const GameState park = g.s;
    for (auto _ : state) {
        pullEveryLever(session, park);
        tradeMonth(g);
        if (!everyLeverPulled(g.s)) state.SkipWithError("the month did not pull every lever");
    }
}
BENCHMARK(monthStepEveryLever)->Unit(benchmark::kMicrosecond);

// The same month's rules alone, shown to no one.
static void monthRulesEveryLever(benchmark::State& state) {
    ReplaySession session;
    session.start();
    GameState& s = session.game().s;
    windingPark(s);
    const GameState park = s;
    SilentMonthView view;
    for (auto _ : state) {
        pullEveryLever(session, park);
        runMonthStep(s, session.random(), view);
        if (!everyLeverPulled(s)) state.SkipWithError("the month did not pull every lever");
    }
}
BENCHMARK(monthRulesEveryLever)->Unit(benchmark::kMicrosecond);

static void twentyYearsWindingPark(benchmark::State& state) {
    for (auto _ : state) {
        // Each game in a session of its own, its clock and draws from the start: carried on from the last
        // game, they reach a meteor after a few games, and how many games run depends on how fast they are.
        state.PauseTiming();
        auto session = std::make_unique<ReplaySession>();
        session->start();
        Game& g = session->game();
        windingPark(g.s);
        g.s.uiMode = 4;
        state.ResumeTiming();
        startBusiness(g);
        while (g.s.monthsElapsed < kLastMonth && g.s.uiMode == 1) continueBusiness(g);
        state.PauseTiming();
        if (g.s.monthsElapsed != kLastMonth) state.SkipWithError("the game did not reach month 240");
        session.reset();
        state.ResumeTiming();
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
