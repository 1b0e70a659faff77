// The headless platform services: scripted chance, a silent music device timed like the window's, and the
// logs of what the game asked to be heard.
#include "frontends/replay/headless_platform.h"

#include <utility>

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

int HeadlessMusic::send(std::string_view command, std::string* reply) {
    log_.emplace_back(command);
    return device_.send(command, reply);
}

std::vector<std::string> HeadlessMusic::takeLog() {
    return std::exchange(log_, {});
}

void HeadlessEffects::play(int soundId, const std::string& /*path*/, bool /*wait*/) {
    log_.push_back(soundId);
}

std::vector<int> HeadlessEffects::takeLog() {
    return std::exchange(log_, {});
}

}  // namespace mirandel
