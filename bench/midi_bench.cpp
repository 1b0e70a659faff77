// What timing a tune costs the music device when it opens the piece: reading the file from disk and
// parsing every event of the longer tune.
#include <benchmark/benchmark.h>

#include <string>

#include "frontends/common/midi_file.h"

static void timeConstructionTune(benchmark::State& state) {
    const std::string path = std::string(MIRANDEL_MEDIA_DIR) + "/B_034gmw.Mid";
    for (auto _ : state) benchmark::DoNotOptimize(mirandel::midiFilePlayingTimeMs(path));
}
BENCHMARK(timeConstructionTune)->Unit(benchmark::kMicrosecond);
