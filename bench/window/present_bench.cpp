// The whole present on a real window at 1x and 2x: composing, enlarging into the window surface and the
// copy to the X server. Needs a display (Xvfb will do); run by hand:
//   DISPLAY=:99 build/bench/mirandel_window_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game.h"
#include "platform/freetype/freetype_font.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_front_end.h"

using namespace mirandel;

static void presentTitle(benchmark::State& state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    {
        SdlFrontEnd frontEnd(static_cast<int>(state.range(0)));
        std::unique_ptr<Font> font = openJapaneseFont();
        DeterministicClock clock;
        ScriptedRandom random(clock);
        HeadlessMusic music(clock);
        HeadlessEffects effects;
        Platform pf{&frontEnd, font.get(), &music, &effects, &random, &clock};
        Game game(pf);
        frontEnd.attach(game);
        startUp(game, ".");
        frontEnd.show();
        for (auto _ : state) frontEnd.present();
        state.counters["scale"] = frontEnd.scale();
    }
    SDL_Quit();
}
BENCHMARK(presentTitle)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
