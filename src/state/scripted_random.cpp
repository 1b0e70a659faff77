// The scripted generator: queued draws first, then a Mersenne Twister reseeded from the seed and the clock.
#include "state/scripted_random.h"

namespace mirandel {

void ScriptedRandom::seed(std::uint64_t n) {
    seed_ = n;
    gen_.seed(n);
}

double ScriptedRandom::next() {
    if (!queued_.empty()) {
        double r = queued_.front();
        queued_.pop_front();
        return r;
    }
    // The top 53 bits fill a double's mantissa exactly: uniform over [0, 1), never 1.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

void ScriptedRandom::reseedFromClock() {
    const std::uint64_t t = clock_.millis();
    // std::seed_seq's sequence of both halves of each value, so that replays stay as they were.
    FourWordSeedSequence seq({static_cast<std::uint32_t>(seed_), static_cast<std::uint32_t>(seed_ >> 32),
                              static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32)});
    gen_.seed(seq);
}

}  // namespace mirandel
