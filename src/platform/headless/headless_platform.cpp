// The headless platform services: scripted chance, a silent music device that keeps its state, and the
// logs of what the game asked to be heard.
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace mirandel {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The game names its media files as they were shipped, sometimes with a backslash before the file name and
// in a different case from the copy on disk; the device finds them all the same.
bool mediaFileExists(std::string_view path) {
    namespace fs = std::filesystem;
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return true;
    const fs::path wanted(p);
    const fs::path dir = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const std::string name = lower(wanted.filename().string());
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (lower(it->path().filename().string()) == name && it->is_regular_file(ec)) return true;
    return false;
}

}  // namespace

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
    // seed_seq keeps 32 bits of each value, so both halves of each are handed over.
    std::seed_seq seq{static_cast<std::uint32_t>(seed_), static_cast<std::uint32_t>(seed_ >> 32),
                      static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32)};
    gen_.seed(seq);
}

int HeadlessMusic::send(std::string_view command, std::string* reply) {
    log_.emplace_back(command);
    const std::vector<std::string_view> w = words(command);
    if (w.empty()) return kFailed;
    const std::string verb = lower(w.front());

    if (verb == "open") {
        // The path is not quoted and may hold blanks: it is everything between "open " and " alias A".
        if (w.size() < 4 || lower(w[w.size() - 2]) != "alias") return kFailed;
        const std::string alias = lower(w.back());
        const char* first = w[1].data();
        const char* last = w[w.size() - 3].data() + w[w.size() - 3].size();
        if (isOpen(alias) ||
            !mediaFileExists(std::string_view(first, static_cast<std::size_t>(last - first))))
            return kFailed;
        open_.insert(alias);
        return kOk;
    }

    if (w.size() < 2 || !isOpen(lower(w[1]))) return kFailed;  // every other command needs an open alias
    const std::string alias = lower(w[1]);
    auto rest = [&](std::initializer_list<std::string_view> expected) {
        return w.size() == 2 + expected.size() &&
               std::equal(expected.begin(), expected.end(), w.begin() + 2,
                          [](std::string_view e, std::string_view got) { return lower(got) == e; });
    };
    if (verb == "play" && (rest({}) || rest({"notify"}))) return kOk;
    if (verb == "status" && rest({"mode"})) {
        // Nothing is ever heard, so a piece is always found stopped.
        if (reply) *reply = "stopped";
        return kOk;
    }
    if (verb == "seek" && rest({"to", "start"})) return kOk;
    if (verb == "stop" && rest({})) return kOk;
    if (verb == "close" && rest({})) {
        open_.erase(alias);
        return kOk;
    }
    return kFailed;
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
