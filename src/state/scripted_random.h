// Time and chance that follow a script, so that a replay, a test or a generated sample park comes out the
// same on every run: a clock that counts its readings and a seeded generator whose reseeds from the clock
// are reproducible, with draws that can be queued ahead.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>

#include "platform/platform.h"

namespace mirandel {

// Milliseconds since the run began. Time moves 100 ms per timer tick, and also 1 ms per reading, so a
// loop that waits for the clock to pass a mark still ends, and ends the same way on every run.
class DeterministicClock : public Clock {
  public:
    std::uint64_t millis() override { return now_++; }
    void advance(std::uint64_t ms) { now_ += ms; }

  private:
    std::uint64_t now_ = 0;
};

// The seed sequence that std::seed_seq makes of four 32-bit words: the same numbers, with the divisions by
// the state's length that std::seed_seq spends on every index replaced by counting round. Reseeding the
// generator with std::seed_seq itself took a twentieth of a business month.
class FourWordSeedSequence {
  public:
    using result_type = std::uint32_t;
    explicit FourWordSeedSequence(const std::array<std::uint32_t, 4>& words) : v_(words) {}

    template <typename It>
    void generate(It begin, It end) const {
        const std::size_t n = static_cast<std::size_t>(end - begin);
        if (n == 0) return;
        for (It it = begin; it != end; ++it) *it = 0x8b8b8b8bu;
        constexpr std::size_t s = 4;
        const std::size_t t = n >= 623 ? 11 : n >= 68 ? 7 : n >= 39 ? 5 : n >= 7 ? 3 : (n - 1) / 2;
        const std::size_t p = (n - t) / 2, q = p + t, m = std::max(s + 1, n);
        auto mix = [](std::uint32_t x) { return x ^ (x >> 27); };
        // The places k, k + p, k + q and k - 1, all modulo n, moved on together.
        std::size_t k0 = 0, kp = p % n, kq = q % n, km = n - 1;
        auto next = [&] {
            km = k0;
            k0 = k0 + 1 == n ? 0 : k0 + 1;
            kp = kp + 1 == n ? 0 : kp + 1;
            kq = kq + 1 == n ? 0 : kq + 1;
        };
        for (std::size_t k = 0; k < m; ++k, next()) {
            const std::uint32_t r1 = 1664525u * mix(begin[k0] ^ begin[kp] ^ begin[km]);
            const std::uint32_t r2 = r1 + static_cast<std::uint32_t>(k == 0   ? s
                                                                     : k <= s ? k0 + v_[k - 1]
                                                                              : k0);
            begin[kp] += r1;
            begin[kq] += r2;
            begin[k0] = r2;
        }
        for (std::size_t k = m; k < m + n; ++k, next()) {
            const std::uint32_t r3 = 1566083941u * mix(begin[k0] + begin[kp] + begin[km]);
            const std::uint32_t r4 = r3 - static_cast<std::uint32_t>(k0);
            begin[kp] ^= r3;
            begin[kq] ^= r4;
            begin[k0] = r4;
        }
    }

  private:
    std::array<std::uint32_t, 4> v_;
};

// The script's chance. `seed N` seeds a 64-bit Mersenne Twister with N (0 when the script never does);
// reseedFromClock() reseeds it with N together with the clock's next reading, so the game's "reseed from
// the time" is reproducible. Values queued by `rnd` are handed out first, in order, whatever reseeding
// happens meanwhile, and draw nothing from the generator; a later `seed` keeps them queued too.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(Clock& clock) : clock_(clock) { seed(0); }

    void seed(std::uint64_t n);
    // r must lie in [0, 1).
    void queue(double r) { queued_.push_back(r); }

    double next() override;
    void reseedFromClock() override;

  private:
    Clock& clock_;
    std::uint64_t seed_ = 0;
    std::mt19937_64 gen_;
    std::deque<double> queued_;
};

}  // namespace mirandel
