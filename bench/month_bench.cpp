// The business month as the player has it, computed, painted and with its music restarted, on the road
// search's worst case (rules/bench_parks.h): one month; one month with every lever pulled; the month that
// closes a year; and a whole game of 240 months from the first press of 営業開始, with its twenty rankings.
// The month's rules alone are measured in rules/.
#include <benchmark/benchmark.h>

#include <memory>

#include "frontends/replay/replay.h"
#include "rules/bench_parks.h"
#include "screens/trading_screen.h"
#include "sim/month_step.h"
#include "sim/ranking.h"

using namespace mirandel;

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
        void showStoryVerdict(const StoryJudgement&) override {}
        void showStoryResult(const StoryJudgement&) override {}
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
        pullEveryLever(g.s, session.random(), park);
        tradeMonth(g);
        if (!everyLeverPulled(g.s)) state.SkipWithError("the month did not pull every lever");
    }
}
BENCHMARK(monthStepEveryLever)->Unit(benchmark::kMicrosecond);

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
