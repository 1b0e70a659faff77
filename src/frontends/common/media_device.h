// What the music device is told and where media files are found: the one reading of the game's music commands
// and of its shipped file names, shared by the SDL front end and the headless replay driver so that the two
// devices can never answer the game differently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirandel {

// One command for the music device. The game only ever uses the alias "bgm":
//   "open PATH alias bgm"  -> Open, path = PATH as written (unquoted, may hold blanks)
//   "play bgm [notify]"    -> Play
//   "status bgm mode"      -> Status
//   "seek bgm to start"    -> Seek
//   "stop bgm"             -> Stop
//   "close bgm"            -> Close
// Words are separated by one or more blanks and compared in any case. Anything else, another alias
// included, is Unknown, which every device refuses.
struct MusicCommand {
    enum class Verb { Open, Play, Status, Seek, Stop, Close, Unknown };

    Verb verb = Verb::Unknown;
    std::string path;  // Open only
};

MusicCommand parseMusicCommand(std::string_view command);

// The game names its media files as they were shipped ("A_084gmw.Mid", "S1.WAV"), sometimes with a
// backslash before the file name; on a case-sensitive file system the copy present may be spelled
// differently. Returns the path of the regular file that exists, or an empty string.
std::string findMediaFile(const std::string& path);

// What the devices play: the file the game names, found as findMediaFile finds it, or when it is not
// there, the copy of that file name shipped with the game (its media/ folder); an empty string when
// neither exists.
std::string findMediaFileOrShipped(const std::string& path);

// Effect files as the devices read them: whole, before they are decoded, and no larger than the game's data
// files may be. A file that failed (too large, unreadable, or not playable once read) is remembered with its
// size and time of change and not read again until either differs: a huge or broken file costs one failed
// read, not one at every press. A missing file is looked for again each time, so one put in place later is
// found.
class EffectFileReader {
  public:
    // The file's bytes; nothing when it is missing or failed and has not changed since.
    std::optional<std::string> read(const std::string& path);
    // The bytes read from the file could not be played.
    void markFailed(const std::string& path);
    // How many times a file was opened and read, for the tests.
    int reads() const { return reads_; }

  private:
    struct Seen {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        bool operator==(const Seen&) const = default;
    };
    static std::optional<Seen> look(const std::string& path);

    std::map<std::string, Seen> failed_;
    int reads_ = 0;
};

}  // namespace mirandel
