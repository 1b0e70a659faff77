// The headless platform services: a silent music device timed like the window's, and the
// logs of what the game asked to be heard.
#include "frontends/replay/headless_platform.h"

#include <utility>

namespace mirandel {

int HeadlessMusic::send(std::string_view command, std::string* reply) {
    log_.emplace_back(command);
    return device_.send(command, reply);
}

void HeadlessMusic::silence() {
    device_.send("STOP bgm", nullptr);
    device_.send("CLOSE bgm", nullptr);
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
