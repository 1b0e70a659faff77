// What a present costs before the window system: composing the client area from the surfaces, and writing
// it enlarged into the window's pixels at 1x and 2x. The whole present on a real window, with the copy to
// the X server, is measured by bench/window/present_bench.cpp.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "frontends/common/window_scale.h"
#include "frontends/replay/replay.h"

using namespace mirandel;

static void composeAndEnlarge(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    ReplaySession session;
    session.start();
    const int w = layout::kClientW * scale, h = layout::kClientH * scale;
    std::vector<std::uint32_t> window(static_cast<std::size_t>(w) * h);
    const PictureView view = fitPicture(layout::kClientW, layout::kClientH, w, h);
    for (auto _ : state) {
        const Image frame = composeWindow(session.game().surf);
        enlargePicture(frame, view, window.data(), w, h, w, 0x181818);
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(composeAndEnlarge)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
