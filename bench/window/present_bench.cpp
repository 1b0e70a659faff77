// The whole present on a real window at 1x and 2x: composing, enlarging into the window surface and the
// copy to the X server; and a business month in the real window, with its figures, walking figures and
// presents. Needs a display (Xvfb will do); run by hand:
//   DISPLAY=:99 build/bench/mirandel_window_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game.h"
#include "platform/freetype/freetype_font.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_front_end.h"
#include "screens/trading_screen.h"
#include "ui/draw.h"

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
        // The whole picture each time, as after a full redraw: a present with nothing drawn costs nothing.
        for (auto _ : state) {
            game.surf.F1.touch(0, 0, game.surf.F1.img.w - 1, game.surf.F1.img.h - 1);
            frontEnd.present();
        }
        state.counters["scale"] = frontEnd.scale();
    }
    SDL_Quit();
}
BENCHMARK(presentTitle)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The road search's worst case of bench/month_bench.cpp: one road winding over the whole map, attractions
// in every other cell.
static void windingPark(GameState& s) {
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

// What a month costs the game's thread in the window at 1x: the month computed and painted, and every
// present it asks for.
static void monthInWindow(benchmark::State& state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    {
        SdlFrontEnd frontEnd(1);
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
        windingPark(game.s);
        for (auto _ : state) {
            game.s.monthsElapsed = 1;
            tradeMonth(game);
            frontEnd.present();
        }
    }
    SDL_Quit();
}
BENCHMARK(monthInWindow)->Unit(benchmark::kMicrosecond);

// A present after a small change (one map cell redrawn), as most presents of a month are.
static void presentSmallChange(benchmark::State& state) {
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
        int colour = 0;
        for (auto _ : state) {
            fillBox(game.surf.P1, 60, 90, 29, 29, colour++ & 15);
            frontEnd.present();
        }
    }
    SDL_Quit();
}
BENCHMARK(presentSmallChange)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
