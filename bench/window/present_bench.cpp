// The whole present on a real window at 1x and 2x: composing the surfaces' pictures at the window's scale
// into the window surface and the copy to the X server; and a business month in the real window, with its
// figures, walking figures and presents. Needs a display (Xvfb will do); run by hand:
//   DISPLAY=:99 build/bench/mirandel_window_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "../rules/bench_parks.h"
#include "frontends/common/freetype_font.h"
#include "frontends/replay/headless_platform.h"
#include "frontends/sdl/sdl_front_end.h"
#include "screens/trading_screen.h"
#include "ui/draw.h"
#include "ui/game.h"

using namespace mirandel;

namespace {

// A folder of the benchmark's own, made the working folder as the window's game folder is, for the files a
// month writes: a run leaves nothing where it was started. Removed as the program ends.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirandel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
        std::filesystem::current_path(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::string& scratchFolder() {
    static const ScratchFolder folder;
    static const std::string name = folder.path.string();
    return name;
}

// The game started up in a shown window, with the headless clock, draws and sound.
struct WindowGame {
    SdlFrontEnd frontEnd;
    std::unique_ptr<Font> font = openJapaneseFont();
    DeterministicClock clock;
    ScriptedRandom random{clock};
    HeadlessMusic music{clock};
    HeadlessEffects effects;
    Platform pf{&frontEnd, font.get(), &music, &effects, &random, &clock};
    Game game{pf};

    explicit WindowGame(int scale) : frontEnd(scale) {
        frontEnd.attach(game);
        startUp(game, scratchFolder());
        frontEnd.show();
    }
};

// Runs body with a window game at the scale, between starting SDL's video and shutting it down; skipped
// without a display.
template <typename Body>
void inWindow(benchmark::State& state, int scale, Body body) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    {
        WindowGame w(scale);
        body(w.frontEnd, w.game);
    }
    SDL_Quit();
}

}  // namespace

static void presentTitle(benchmark::State& state) {
    inWindow(state, static_cast<int>(state.range(0)), [&](SdlFrontEnd& frontEnd, Game& game) {
        // The whole picture each time, as after a full redraw: a present with nothing drawn costs nothing.
        for (auto _ : state) {
            game.surf.F1.touch(0, 0, game.surf.F1.img.w - 1, game.surf.F1.img.h - 1);
            frontEnd.present();
        }
        state.counters["scale"] = frontEnd.scale();
    });
}
BENCHMARK(presentTitle)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What a month costs the game's thread in the window at 1x and 2x: the month computed and painted (at 2x
// into the surfaces' scaled pictures as well), and every present it asks for.
static void monthInWindow(benchmark::State& state) {
    inWindow(state, static_cast<int>(state.range(0)), [&](SdlFrontEnd& frontEnd, Game& game) {
        windingPark(game.s);
        for (auto _ : state) {
            game.s.monthsElapsed = 1;
            tradeMonth(game);
            frontEnd.present();
        }
    });
}
BENCHMARK(monthInWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A present after a small change (one map cell redrawn), as most presents of a month are.
static void presentSmallChange(benchmark::State& state) {
    inWindow(state, static_cast<int>(state.range(0)), [&](SdlFrontEnd& frontEnd, Game& game) {
        int colour = 0;
        for (auto _ : state) {
            fillBox(game.surf.P1, 60, 90, 29, 29, colour++ & 15);
            frontEnd.present();
        }
    });
}
BENCHMARK(presentSmallChange)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
