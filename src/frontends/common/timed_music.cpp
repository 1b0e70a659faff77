// The timed music device: the game's looping relies on the status answer, so the answer follows the
// piece's own playing time rather than the output's idea of when it has finished.
#include "frontends/common/timed_music.h"

#include <chrono>
#include <optional>
#include <system_error>

#include "frontends/common/media_device.h"
#include "frontends/common/midi_file.h"

namespace mirandel {

TimedMusicDevice::~TimedMusicDevice() {
    if (!open_) return;
    out_.halt();
    out_.unload();
}

int TimedMusicDevice::open(const std::string& path) {
    // An open alias stays as it is: the old piece keeps playing, as the game expects.
    if (open_) return kFailed;
    std::string file;
    std::optional<std::int64_t> length;
    if (files_ == Files::kFixed) {
        auto [it, fresh] = fixed_.try_emplace(path);
        if (fresh) {
            it->second.file = findMediaFileOrShipped(path);
            if (!it->second.file.empty()) it->second.lengthMs = midiFilePlayingTimeMs(it->second.file);
        }
        file = it->second.file;
        length = it->second.lengthMs;
    } else {
        file = findMediaFileOrShipped(path);
        if (!file.empty()) length = playingTimeMs(file);
    }
    if (file.empty()) return kFailed;
    // A piece without notes would be restarted on every tick.
    if (!length || *length <= 0 || !out_.load(file)) return kFailed;
    open_ = true;
    playing_ = false;
    lengthMs_ = *length;
    return kOk;
}

std::optional<std::int64_t> TimedMusicDevice::playingTimeMs(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code sizeError, timeError;
    const std::uintmax_t size = fs::file_size(file, sizeError);
    const fs::file_time_type changed = fs::last_write_time(file, timeError);
    if (sizeError || timeError) return midiFilePlayingTimeMs(file);
    // A file rewritten within the file system's clock tick keeps its time: such a fresh one is read anew.
    const bool settled = fs::file_time_type::clock::now() - changed >= std::chrono::seconds(2);
    if (auto it = lengths_.find(file);
        settled && it != lengths_.end() && it->second.size == size && it->second.changed == changed)
        return it->second.lengthMs;
    const std::optional<std::int64_t> length = midiFilePlayingTimeMs(file);
    lengths_.insert_or_assign(file, KnownLength{size, changed, length});
    return length;
}

void TimedMusicDevice::play() {
    playing_ = true;
    startedAt_ = clock_.millis();
    if (audible_) out_.start();
}

void TimedMusicDevice::halt() {
    playing_ = false;
    out_.halt();
}

int TimedMusicDevice::send(std::string_view command, std::string* reply) {
    using Verb = MusicCommand::Verb;
    const MusicCommand c = parseMusicCommand(command);
    if (c.verb == Verb::Open) return open(c.path);
    if (!open_ || c.verb == Verb::Unknown) return kFailed;
    switch (c.verb) {
        case Verb::Play:
            play();
            break;
        case Verb::Status: {
            const bool sounding =
                playing_ && clock_.millis() - startedAt_ < static_cast<std::uint64_t>(lengthMs_);
            if (reply) *reply = sounding ? "playing" : "stopped";
            break;
        }
        case Verb::Seek:
        case Verb::Stop:
            halt();
            break;
        case Verb::Close:
            halt();
            out_.unload();
            open_ = false;
            break;
        case Verb::Open:
        case Verb::Unknown:
            break;
    }
    return kOk;
}

void TimedMusicDevice::setAudible(bool on) {
    if (on == audible_) return;
    audible_ = on;
    if (!on) {
        out_.halt();
    } else if (open_ && playing_) {
        // From the beginning: the game's loop then restarts it where it expects to.
        play();
    }
}

}  // namespace mirandel
