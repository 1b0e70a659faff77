// Reading and writing a slot file in memory: the late-game sample park, the largest of the collection.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "save/slot_file.h"

using namespace mirandel;

namespace {
// Reads the sample park whole, as raw bytes; a file that cannot be opened gives an empty string
// rather than an error.
std::string samplePark() {
    std::ifstream in(std::string(MIRANDEL_SOURCE_DIR) + "/assets/DATA/Z5.DAT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

static void readSlotFileText(benchmark::State& state) {
    const std::string bytes = samplePark();
    for (auto _ : state) benchmark::DoNotOptimize(decodeSlotFile(bytes));
    // Bytes counted as iterations times the file's size, so the report shows decoding throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(readSlotFileText)->Unit(benchmark::kMicrosecond);

static void writeSlotFileText(benchmark::State& state) {
    // Decoded once, outside the timed loop, so only encoding is measured; the sample must decode
    // to a park.
    const SavedPark park = *decodeSlotFile(samplePark()).park;
    for (auto _ : state) benchmark::DoNotOptimize(encodeSlotFile(park));
}
BENCHMARK(writeSlotFileText)->Unit(benchmark::kMicrosecond);
