// Random numbers for the game: every draw is floor(n x r), so r must never reach 1.
#include "frontends/sdl/system_random.h"

#include <chrono>
#include <cstdint>

namespace mirandel {

double SystemRandom::next() {
    // The top 53 bits fill a double's mantissa exactly: uniform over [0, 1), and 1 - 2^-53 at most.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

void SystemRandom::reseedFromClock() {
    // Wall-clock nanoseconds differ from run to run; the steady clock separates reseeds within one run
    // even if the wall clock is coarse or steps back.
    auto nanos = [](auto d) {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    };
    const std::uint64_t wall = nanos(std::chrono::system_clock::now().time_since_epoch());
    const std::uint64_t mono = nanos(std::chrono::steady_clock::now().time_since_epoch());
    // seed_seq keeps 32 bits of each value, so both halves are handed over.
    std::seed_seq seq{static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                      static_cast<std::uint32_t>(mono), static_cast<std::uint32_t>(mono >> 32)};
    gen_.seed(seq);
}

}  // namespace mirandel
