// POSIX file access for the data files: bounded reads, and writes that replace a file only once the new
// contents are safely on disk. Windows has its own in file_io_windows.cpp; the temporary names are shared.
#include "save/file_io.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace mirandel {

namespace {
constexpr std::string_view kTemporaryMark = ".tmp";
}  // namespace

FileBytes readToBound(
    std::size_t openedSize, std::size_t maxBytes,
    const std::function<std::optional<std::size_t>(char* into, std::size_t room)>& readChunk) {
    FileBytes out;
    std::string bytes(openedSize + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > maxBytes) {
                out.error = ReadError::kTooLarge;
                return out;
            }
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2 + 64));
        }
        const std::optional<std::size_t> n = readChunk(bytes.data() + have, bytes.size() - have);
        if (!n) {
            out.error = ReadError::kUnreadable;
            return out;
        }
        if (*n == 0) break;
        have += *n;
    }
    if (have > maxBytes) {
        out.error = ReadError::kTooLarge;
        return out;
    }
    bytes.resize(have);
    out.bytes = std::move(bytes);
    return out;
}

#ifndef _WIN32
namespace {

// Closes the descriptor when the scope ends, whatever way it is left.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { release(); }
    int get() const { return fd_; }
    // Closes now; false when close reports an error (for a written file, data may be lost).
    bool release() {
        if (fd_ < 0) return true;
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0;
    }

  private:
    int fd_;
};

std::string failure(const char* what, const std::filesystem::path& p, int err) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}

}  // namespace

FileBytes readSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes out;
    // O_NONBLOCK keeps a pipe from holding the open until a writer comes.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        out.error = errno == ENOENT || errno == ENOTDIR ? ReadError::kMissing : ReadError::kUnreadable;
        return out;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        out.error = ReadError::kUnreadable;
        return out;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        out.error = ReadError::kTooLarge;
        return out;
    }
    return readToBound(static_cast<std::size_t>(st.st_size), maxBytes,
                       [&](char* into, std::size_t room) -> std::optional<std::size_t> {
                           for (;;) {
                               const ssize_t n = ::read(fd.get(), into, room);
                               if (n >= 0) return static_cast<std::size_t>(n);
                               if (errno != EINTR) return std::nullopt;
                           }
                       });
}

WriteStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // One temporary name per process: a file left by a crash of this same process id is simply reused.
    const std::filesystem::path temp = temporaryFileFor(target, ::getpid());
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.get() < 0) return {false, failure("cannot create", temp, errno)};

    auto abandon = [&](const char* what, int err) {
        fd.release();
        ::unlink(temp.c_str());
        return WriteStatus{false, failure(what, temp, err)};
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon("cannot write", n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return abandon("cannot sync", errno);
    if (!fd.release()) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {false, failure("cannot close", temp, err)};
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {false, failure("cannot replace", target, err)};
    }
    // Make the rename itself durable; the new file is complete either way, so a failure here is no error.
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}
#endif

std::filesystem::path temporaryFileFor(const std::filesystem::path& target, long pid) {
    std::filesystem::path temp = target;
    temp += std::string(kTemporaryMark) + std::to_string(pid);
    return temp;
}

std::optional<long> temporaryFileWriter(std::string_view fileName, std::string_view targetName) {
    if (!fileName.starts_with(targetName)) return std::nullopt;
    fileName.remove_prefix(targetName.size());
    if (!fileName.starts_with(kTemporaryMark)) return std::nullopt;
    fileName.remove_prefix(kTemporaryMark.size());
    // Digits only: no sign, no blank, nothing after them.
    if (fileName.empty() || fileName.front() < '0' || fileName.front() > '9') return std::nullopt;
    long pid = 0;
    const auto [end, ec] = std::from_chars(fileName.data(), fileName.data() + fileName.size(), pid);
    if (ec != std::errc() || end != fileName.data() + fileName.size() || pid <= 0) return std::nullopt;
    return pid;
}

}  // namespace mirandel
