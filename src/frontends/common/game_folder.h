// The player's own folder, where the game keeps its saved games and progress and which it runs in: the
// installed program's folder is read-only and shared, so nothing of the player's may go there. Also what
// keeps that folder sound: one running game at a time, and no temporary files left by a game that was
// killed while it saved.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mirandel {

// Looks up an environment variable; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// On Windows %APPDATA%\Mirandel (empty when APPDATA is unset or relative). Elsewhere:
// $XDG_DATA_HOME/mirandel, or ~/.local/share/mirandel when XDG_DATA_HOME is unset, empty or relative (the
// base-directory rules ignore a relative one). The home folder is $HOME, or the password database's entry
// when HOME is unset or relative. Empty when no home can be found at all.
std::filesystem::path gameFolder(const EnvLookup& env);

#ifndef _WIN32
// Where the game keeps what it can always make again (the unpacked bitmap faces): $XDG_CACHE_HOME/mirandel,
// or ~/.cache/mirandel when XDG_CACHE_HOME is unset, empty or relative. Empty when no home can be found.
std::filesystem::path cacheFolder(const EnvLookup& env);
#endif

// Creates the game folder (with its parents) when it is missing and makes it the working directory.
// Returns an empty string on success, otherwise why it could not, and then the working directory is
// unchanged.
std::string enterGameFolder(const std::filesystem::path& folder);

// The file in the game folder whose lock the running game holds.
inline constexpr const char* kLockFileName = "mirandel.lock";

// The game folder held by this process for as long as the object lives: an exclusive flock on its lock
// file, tried once and never waited for. Two games in one folder would each write the progress file at
// exit, and the last to close would undo the other's slot labels.
class GameFolderLock {
  public:
    enum class State {
        kHeld,         // this game has the folder to itself
        kBusy,         // another running game holds it
        kUnavailable,  // no lock can be taken here (a read-only folder, a file system without locks)
    };

    explicit GameFolderLock(const std::filesystem::path& folder);
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock&) = delete;
    GameFolderLock& operator=(const GameFolderLock&) = delete;

    State state() const { return state_; }
    // kUnavailable: why, as a phrase.
    const std::string& why() const { return why_; }

  private:
#ifdef _WIN32
    void* handle_ = nullptr;  // the lock file's HANDLE while the lock is held
#else
    int fd_ = -1;
#endif
    State state_ = State::kUnavailable;
    std::string why_;
};

// Removes from the folder the temporary files that the game's own saves leave when the game is killed
// while writing: the progress, a slot or the resume file's name, ".tmp" and the id of a process that no
// longer runs (or of this one, which has written nothing yet). Nothing else is touched: not another program's
// file, not a link, not a file whose writer still runs. Returns the names removed.
std::vector<std::string> removeStaleTemporaryFiles(const std::filesystem::path& folder);

// A write past the process's file-size limit then fails with an error, which the game reports as a failed
// save, instead of ending the program with SIGXFSZ and losing the park.
void ignoreFileSizeLimitSignal();

}  // namespace mirandel
