// The background-music device both front ends use: it answers the game's commands on the alias "bgm" and
// times the open piece itself, from its MIDI file, so that "status bgm mode" turns from "playing" to
// "stopped" right after the last note (a MIDI player keeps sounding reverb for seconds after it and cannot
// rewind). What actually sounds is an output: SDL_mixer in the window, nothing in the replay driver, so the
// two answer the game alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace mirandel {

class MusicOutput {
  public:
    virtual ~MusicOutput() = default;
    // Prepares a piece to sound; false when it cannot be played. The device unloads before it loads again.
    virtual bool load(const std::string& file) = 0;
    virtual void unload() = 0;
    // Sounds the loaded piece from its beginning, cutting off whatever it was sounding.
    virtual void start() = 0;
    virtual void halt() = 0;
};

// An output that sounds nothing: the replay driver's.
class SilentOutput : public MusicOutput {
  public:
    bool load(const std::string& /*file*/) override { return true; }
    void unload() override {}
    void start() override {}
    void halt() override {}
};

// Commands and their answers (0 done, 1 failed), read by parseMusicCommand:
//   open PATH alias bgm  fails when bgm is open, or the file (found by findMediaFile) is missing, is not a
//                        MIDI file with notes, or cannot be loaded;
//   play bgm notify      starts the piece from the beginning and its clock;
//   status bgm mode      "playing" from a play until the piece's playing time has passed, else "stopped";
//   seek bgm to start    and STOP bgm halt it;
//   CLOSE bgm            halts and closes it.
// Every command but open fails while bgm is closed; anything unknown fails.
class TimedMusicDevice : public MusicDevice {
  public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;

    // Whether the media files may change while the game runs: a player may replace a desktop's tunes, so
    // the window looks at a tune's file at every opening; the page's shipped files never change, and each
    // look into its file system is a call out to the page's script, so it looks once.
    enum class Files { kMayChange, kFixed };

    TimedMusicDevice(MusicOutput& output, Clock& clock, Files files = Files::kMayChange)
        : out_(output), clock_(clock), files_(files) {}
    ~TimedMusicDevice() override;
    TimedMusicDevice(const TimedMusicDevice&) = delete;
    TimedMusicDevice& operator=(const TimedMusicDevice&) = delete;

    int send(std::string_view command, std::string* reply) override;

    // The player's music switch. Off silences the output at once; on sounds the piece the game is playing
    // from its beginning. The game is not told: its commands are answered the same either way.
    void setAudible(bool on);
    bool audible() const { return audible_; }
    bool isOpen() const { return open_; }

  private:
    int open(const std::string& path);
    void play();
    void halt();

    // The playing time of a file as last read, with its size and time of change: a month reopens the same
    // tune, and reading and timing it again every month cost more than the rest of the music commands.
    struct KnownLength {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        std::optional<std::int64_t> lengthMs;
    };
    std::optional<std::int64_t> playingTimeMs(const std::string& file);

    MusicOutput& out_;
    Clock& clock_;
    Files files_;
    std::map<std::string, KnownLength> lengths_;
    // With fixed files: each asked path's file and playing time as first found.
    struct FixedTune {
        std::string file;
        std::optional<std::int64_t> lengthMs;
    };
    std::map<std::string, FixedTune> fixed_;
    bool audible_ = true;
    bool open_ = false;
    bool playing_ = false;  // a play not yet halted
    std::int64_t lengthMs_ = 0;
    std::uint64_t startedAt_ = 0;
};

}  // namespace mirandel
