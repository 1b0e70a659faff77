// Choosing, entering, locking and tidying the player's folder.
#include "frontends/common/game_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "save/file_io.h"
#include "save/progress_file.h"
#include "save/resume_file.h"
#include "save/slot_file.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

// A variable counts only when it holds an absolute path.
fs::path absoluteFrom(const char* value) {
    if (value == nullptr || value[0] != '/') return {};
    return fs::path(value);
}

// Whether a process of that id runs; one that exists under another user still counts.
bool processRuns(long pid) {
    if (pid == ::getpid()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

fs::path homeFolder(const EnvLookup& env) {
    if (fs::path home = absoluteFrom(env("HOME")); !home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    return entry ? absoluteFrom(entry->pw_dir) : fs::path();
}

}  // namespace

fs::path gameFolder(const EnvLookup& env) {
    fs::path base = absoluteFrom(env("XDG_DATA_HOME"));
    if (base.empty()) {
        const fs::path home = homeFolder(env);
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return (base / "mirandel").lexically_normal();
}

std::string enterGameFolder(const fs::path& folder) {
    if (folder.empty()) return "no home folder is known (HOME is not set)";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();
    if (!fs::is_directory(folder, ec)) return folder.string() + " is not a folder";
    fs::current_path(folder, ec);
    if (ec) return "cannot enter " + folder.string() + ": " + ec.message();
    return {};
}

GameFolderLock::GameFolderLock(const fs::path& folder) {
    const fs::path file = folder / kLockFileName;
    // Read-only is enough for a lock, and leaves an existing lock file exactly as it is.
    do {
        fd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        why_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        state_ = State::kHeld;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::kBusy : State::kUnavailable;
    if (state_ == State::kUnavailable) why_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
}

GameFolderLock::~GameFolderLock() {
    // Closing the last descriptor of the file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> removeStaleTemporaryFiles(const fs::path& folder) {
    const std::string targets[] = {std::string(kProgressFileName), slotFileName(0), slotFileName(1),
                                   slotFileName(2), std::string(kResumeFileName)};
    std::vector<std::string> removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const std::string& target : targets) {
            const std::optional<long> writer = temporaryFileWriter(name, target);
            if (!writer || processRuns(*writer)) continue;
            std::error_code statError, removeError;
            if (!fs::is_regular_file(it->symlink_status(statError)) || statError) continue;
            if (fs::remove(it->path(), removeError)) removed.push_back(name);
        }
    }
    return removed;
}

void ignoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace mirandel
