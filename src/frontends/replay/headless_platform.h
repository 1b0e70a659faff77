// The platform services of the replay driver: nothing is shown or heard, everything the game asks for is
// recorded, and time and chance follow the script so that a replay is the same on every run.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontends/common/timed_music.h"
#include "platform/platform.h"

namespace mirandel {

// A window that is never seen. The timer starts enabled, as the real window's does. Reported faults are
// kept until taken, so that a run or a test can fail on them.
class HeadlessFrontEnd : public FrontEnd {
  public:
    void present() override {}
    void pumpEvents() override {}
    void setTimerEnabled(bool on) override { timerEnabled_ = on; }
    void quit() override { quitRequested_ = true; }
    void reportFault(std::string_view what) override { faults_.emplace_back(what); }

    bool timerEnabled() const { return timerEnabled_; }
    bool quitRequested() const { return quitRequested_; }
    // The faults reported since the last call.
    std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }

  private:
    bool timerEnabled_ = true;
    bool quitRequested_ = false;
    std::vector<std::string> faults_;
};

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

// The music device of the window, timing each piece from its file, with an output that sounds nothing; its
// clock is the run's, so a piece "plays" for its length in ticks and the game restarts it as it would in
// the window. Every command is recorded, successful or not.
class HeadlessMusic : public MusicDevice {
  public:
    explicit HeadlessMusic(Clock& clock) : device_(output_, clock) {}

    int send(std::string_view command, std::string* reply) override;

    bool isOpen() const { return device_.isOpen(); }
    // The commands sent since the last call.
    std::vector<std::string> takeLog();

  private:
    SilentOutput output_;
    TimedMusicDevice device_;
    std::vector<std::string> log_;
};

// Effects are not played, only recorded by their soundId.
class HeadlessEffects : public EffectPlayer {
  public:
    void play(int soundId, const std::string& path, bool wait) override;
    // The soundIds played since the last call.
    std::vector<int> takeLog();

  private:
    std::vector<int> log_;
};

}  // namespace mirandel
