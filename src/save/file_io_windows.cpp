// The data files on Windows, as file_io.cpp has them on POSIX: bounded reads, and writes that replace a
// file only once the new contents are on disk (MoveFileEx replaces the target in one step, as rename does).
// Every byte is written as given: nothing here translates line ends.
#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/windows_error.h"
#include "save/file_io.h"

namespace mirandel {

namespace {

// Owns one Windows handle and closes it when the scope ends; INVALID_HANDLE_VALUE, which
// CreateFileW returns on failure, stands for no handle.
class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { release(); }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    // Closes at most once, since the handle is marked invalid afterwards and the destructor then
    // does nothing; false when CloseHandle fails, with the reason left in GetLastError.
    bool release() {
        if (!valid()) return true;
        const BOOL ok = CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok != 0;
    }

  private:
    HANDLE h_;
};

std::string failure(const char* what, const std::filesystem::path& p, DWORD err) {
    return std::string(what) + " " + p.string() + ": " + windowsErrorText(err);
}

}  // namespace

// A folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS, so it fails here and is reported
// as unreadable rather than missing.
FileBytes readSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes out;
    // A folder cannot be opened this way (that needs FILE_FLAG_BACKUP_SEMANTICS): it is unreadable.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD err = GetLastError();
        // Only a missing file or folder on the path counts as missing; a denied or otherwise
        // failed open is unreadable.
        out.error = err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? ReadError::kMissing
                                                                               : ReadError::kUnreadable;
        return out;
    }
    LARGE_INTEGER size{};
    // FILE_TYPE_DISK turns away pipes, consoles and devices, whose size would say nothing about
    // what a read returns.
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size)) {
        out.error = ReadError::kUnreadable;
        return out;
    }
    if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes) {
        out.error = ReadError::kTooLarge;
        return out;
    }
    return readToBound(static_cast<std::size_t>(size.QuadPart), maxBytes,
                       [&](char* into, std::size_t room) -> std::optional<std::size_t> {
                           DWORD n = 0;
                           // ReadFile takes a DWORD count, so a request is capped at 1 GiB to keep
                           // the cast from truncating; a read of 0 bytes at the end tells
                           // readToBound the file is done.
                           const auto want = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
                           if (!ReadFile(file.get(), into, want, &n, nullptr)) return std::nullopt;
                           return n;
                       });
}

WriteStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temp = temporaryFileFor(target, static_cast<long>(GetCurrentProcessId()));
    // No sharing while the temporary file is written; CREATE_ALWAYS empties a file left by an
    // earlier process with the same id.
    Handle file(
        CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return {false, failure("cannot create", temp, GetLastError())};

    // The handle is closed before DeleteFileW, as a file opened without FILE_SHARE_DELETE cannot
    // be deleted while it is open.
    auto abandon = [&](const char* what, DWORD err) {
        file.release();
        DeleteFileW(temp.c_str());
        return WriteStatus{false, failure(what, temp, err)};
    };
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD n = 0;
        const auto want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!WriteFile(file.get(), bytes.data() + done, want, &n, nullptr))
            return abandon("cannot write", GetLastError());
        // A write that succeeds yet moves nothing would loop forever, so it is taken as a full
        // disk.
        if (n == 0) return abandon("cannot write", ERROR_DISK_FULL);
        done += n;
    }
    // The contents reach the disk before the rename, so the target never names a file whose data
    // is still in cache.
    if (!FlushFileBuffers(file.get())) return abandon("cannot sync", GetLastError());
    // A failed close may have lost written data, so the temporary file is dropped rather than
    // moved into place.
    if (!file.release()) {
        const DWORD err = GetLastError();
        DeleteFileW(temp.c_str());
        return {false, failure("cannot close", temp, err)};
    }
    // MOVEFILE_WRITE_THROUGH returns only once the move is on disk, which is what the folder sync
    // after rename does on POSIX.
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD err = GetLastError();
        DeleteFileW(temp.c_str());
        return {false, failure("cannot replace", target, err)};
    }
    return {};
}

}  // namespace mirandel
#endif
