// Choosing, entering, locking and tidying the player's folder. Windows keeps it in the roaming application
// data (%APPDATA%\Mirandel, SDL's own "pref path" for the game) and locks it with LockFileEx.
#include "frontends/common/game_folder.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_error.h"
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#endif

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

#ifdef _WIN32
// A variable counts only when it holds an absolute path ("C:\\Users\\...").
fs::path absoluteFrom(const char* value) {
    if (value == nullptr || value[0] == '\0') return {};
    fs::path p(value);
    return p.is_absolute() ? p : fs::path();
}

// Whether a process of that id runs; one this user may not look at still counts.
bool processRuns(long pid) {
    if (pid == static_cast<long>(GetCurrentProcessId())) return false;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (h == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool runs = !GetExitCodeProcess(h, &code) || code == STILL_ACTIVE;
    CloseHandle(h);
    return runs;
}
#else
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
#endif

}  // namespace

fs::path gameFolder(const EnvLookup& env) {
#ifdef _WIN32
    const fs::path base = absoluteFrom(env("APPDATA"));
    return base.empty() ? fs::path() : (base / "Mirandel").lexically_normal();
#else
    fs::path base = absoluteFrom(env("XDG_DATA_HOME"));
    if (base.empty()) {
        const fs::path home = homeFolder(env);
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return (base / "mirandel").lexically_normal();
#endif
}

#ifndef _WIN32
fs::path cacheFolder(const EnvLookup& env) {
    fs::path base = absoluteFrom(env("XDG_CACHE_HOME"));
    if (base.empty()) {
        const fs::path home = homeFolder(env);
        if (home.empty()) return {};
        base = home / ".cache";
    }
    return (base / "mirandel").lexically_normal();
}
#endif

std::string enterGameFolder(const fs::path& folder) {
#ifdef _WIN32
    if (folder.empty()) return "no application data folder is known (APPDATA is not set)";
#else
    if (folder.empty()) return "no home folder is known (HOME is not set)";
#endif
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();
    if (!fs::is_directory(folder, ec)) return folder.string() + " is not a folder";
    fs::current_path(folder, ec);
    if (ec) return "cannot enter " + folder.string() + ": " + ec.message();
    return {};
}

#ifdef _WIN32
// The lock is on the file's first byte; the file may be opened by anyone, so that a second copy gets as
// far as asking for the lock and is told the folder is busy.
GameFolderLock::GameFolderLock(const fs::path& folder) {
    const fs::path file = folder / kLockFileName;
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        why_ = "cannot open " + file.string() + ": " + windowsErrorText(GetLastError());
        return;
    }
    OVERLAPPED at{};
    if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        handle_ = h;
        state_ = State::kHeld;
        return;
    }
    const DWORD err = GetLastError();
    state_ = err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING ? State::kBusy : State::kUnavailable;
    if (state_ == State::kUnavailable) why_ = "cannot lock " + file.string() + ": " + windowsErrorText(err);
    CloseHandle(h);
}

GameFolderLock::~GameFolderLock() {
    // Closing the handle releases the lock.
    if (handle_ != nullptr) CloseHandle(handle_);
}
#else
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
#endif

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
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace mirandel
