// Whole-file reading with a size bound, and writing by a temporary file in the same folder that is synced
// to disk and renamed over the target, so that a failed write never leaves a half-written file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "save/csv_text.h"

namespace mirandel {

// Every data file of the game is a few kilobytes; anything past this is refused unread.
constexpr std::size_t kMaxDataFileBytes = 1 << 20;

struct FileBytes {
    ReadError error = ReadError::kNone;  // kMissing, kUnreadable or kTooLarge when reading failed
    std::string bytes;
};

// Reads a regular file of at most maxBytes. A folder, a pipe or a device is kUnreadable; opening never
// waits on a pipe.
FileBytes readSmallFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxDataFileBytes);

// The outcome of a write; error says what failed, for a log or a message.
struct WriteStatus {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
};

// What the platforms' readSmallFile share once the file is open and no larger than maxBytes: reads through
// readChunk (the bytes it read into the room offered, 0 at the end, nothing on a fault) to the end, starting
// with room for the size the file had when it was opened, as the size may change while it is read, and never
// holding more than one byte past maxBytes.
FileBytes readToBound(
    std::size_t openedSize, std::size_t maxBytes,
    const std::function<std::optional<std::size_t>(char* into, std::size_t room)>& readChunk);

// Writes the bytes to "<target>.tmp<pid>" beside the target, syncs it, and renames it over the target.
// On any failure the temporary file is removed, the target keeps its old contents (or stays absent), and
// the status says what failed.
WriteStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The temporary file that writeFileAtomically writes beside the target on behalf of process pid.
std::filesystem::path temporaryFileFor(const std::filesystem::path& target, long pid);
// When fileName is the name of a temporary file for a target named targetName (the target's name, "tmp"
// and a process id in plain digits), the id of the process that wrote it; otherwise nothing.
std::optional<long> temporaryFileWriter(std::string_view fileName, std::string_view targetName);

}  // namespace mirandel
