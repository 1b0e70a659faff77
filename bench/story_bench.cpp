// The story's heaviest drawing, which a press or a timer tick must hide: the cleared story (this year's
// table, the investor's thanks and the ending's fifteen large copies of its title), and one face of the
// animation that follows.
#include <benchmark/benchmark.h>

#include "control/entry_points.h"
#include "frontends/replay/replay.h"
#include "screens/story_dialogue.h"
#include "screens/story_screen.h"
#include "state/ui_mode.h"
#include "ui/title_menu.h"

using namespace mirandel;

static void clearTheStory(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    for (auto _ : state) {
        g.s.gameMode = 3;
        g.s.monthsElapsed = 60;
        checkStoryGoal(g, 0);
    }
}
BENCHMARK(clearTheStory)->Unit(benchmark::kMicrosecond);

// Twelve ticks after the ending: one new face among them.
static void twelveFaceTicks(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    showEnding(g);
    g.s.uiMode = mode::kEndingDrawn;
    for (auto _ : state)
        for (int t = 0; t < 12; ++t) onTimerTick(g);
}
BENCHMARK(twelveFaceTicks)->Unit(benchmark::kMicrosecond);
