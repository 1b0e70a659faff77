// See unpacked_faces.h.
#include "frontends/common/unpacked_faces.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "save/file_io.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

// The copy's header: what it was unpacked from, then the unpacked bytes. Written and read on the same
// machine, in its own byte order.
struct CopyHeader {
    // Eight fixed bytes, kMagic, that mark a file as one of these copies; find compares them along
    // with the rest of the header.
    char magic[8];
    std::uint32_t crc;
    // Always zero because headerFor value-initializes the header; find compares it byte for byte,
    // so any other value makes the copy count as stale.
    std::uint32_t reserved;
    std::uint64_t packedSize;
    // The same nanosecond count as PackedFaceStamp::modifiedNs, so a compressed file touched since
    // the copy was kept no longer matches.
    std::int64_t modifiedNs;
    // The full 64-bit length of the bytes after the header; the stamp holds only its low 32 bits.
    std::uint64_t unpackedSize;
};
// The fields add up to 8+4+4+8+8+8 = 40 bytes with no padding, so the memcmp in find compares no
// unset bytes.
static_assert(std::is_trivially_copyable_v<CopyHeader> && sizeof(CopyHeader) == UnpackedFaces::kHeader);

constexpr char kMagic[8] = {'M', 'R', 'D', 'L', 'F', 'C', '0', '1'};

// Large enough for any bitmap font; anything bigger is not one of ours.
constexpr std::uint64_t kMaxUnpacked = std::uint64_t(64) << 20;

// The header a copy of this stamp must carry; value-initialization zeroes reserved so that two
// headers of the same stamp and size compare equal byte for byte.
CopyHeader headerFor(const PackedFaceStamp& stamp, std::uint64_t unpackedSize) {
    CopyHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.crc = stamp.crc;
    h.packedSize = stamp.size;
    h.modifiedNs = stamp.modifiedNs;
    h.unpackedSize = unpackedSize;
    return h;
}

// The gzip trailer stores its fields least significant byte first: bytes 10 27 00 00 give 0x2710 =
// 10000 whatever the machine's own order.
std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Closes a descriptor on every way out.
struct Descriptor {
    // The descriptor may be negative when open failed; copying is deleted so that no descriptor is
    // closed twice.
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

// True only when pread returns every requested byte; a short read at end of file fails just as an
// error does.
bool readAt(int fd, void* into, std::size_t bytes, off_t at) {
    return ::pread(fd, into, bytes, at) == static_cast<ssize_t>(bytes);
}

}  // namespace

// Non-regular and empty files are rejected before mapping, since a zero-length mmap fails, and a
// file over maxBytes is not mapped at all. The mapping outlives fd, so the caller may close it
// afterwards.
MappedBytes MappedBytes::of(int fd, std::size_t maxBytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return {};
    const auto length = static_cast<std::size_t>(st.st_size);
    void* map = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED) return {};
    MappedBytes bytes;
    bytes.map_ = map;
    bytes.length_ = length;
    return bytes;
}

// Unmaps whatever this object held before taking over other's mapping and leaving other empty; the
// self-move check keeps a mapping from being unmapped and then kept. The move constructor relies
// on this with a default-constructed target, whose null map_ is not unmapped.
MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        if (map_ != nullptr) ::munmap(map_, length_);
        map_ = std::exchange(other.map_, nullptr);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

MappedBytes::~MappedBytes() {
    if (map_ != nullptr) ::munmap(map_, length_);
}

std::optional<PackedFaceStamp> packedFaceStamp(const fs::path& packed) {
    // Opening without blocking keeps a FIFO at this path from holding up the start; S_ISREG then
    // rejects it.
    const Descriptor file(::open(packed.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    // A gzip member is at least a 10-byte header and an 8-byte trailer.
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 18) return {};
    unsigned char head[2], trailer[8];
    // Checks the two gzip magic bytes at the start and reads the last eight bytes, the CRC-32 and
    // the length of the final member's trailer.
    if (!readAt(file.fd, head, sizeof head, 0) || head[0] != 0x1F || head[1] != 0x8B ||
        !readAt(file.fd, trailer, sizeof trailer, st.st_size - 8))
        return {};
    PackedFaceStamp stamp;
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    // For example, tv_sec 3 and tv_nsec 250 give 3000000250.
    stamp.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.crc = littleEndian32(trailer);
    stamp.unpackedSize = littleEndian32(trailer + 4);
    return stamp;
}

fs::path UnpackedFaces::copyOf(const fs::path& packed) const {
    // FNV-1a of the compressed file's folder.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : packed.parent_path().lexically_normal().string()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char tag[17];
    // Sixteen zero-padded lowercase hex digits plus the terminator fill the 17 bytes; stem drops
    // only the last extension, so faces/k12.bdf.gz becomes folder_/k12.bdf-<tag>.
    std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(hash));
    return folder_ / (packed.stem().string() + "-" + tag);
}

MappedBytes UnpackedFaces::find(const fs::path& packed, const PackedFaceStamp& stamp) const {
    if (folder_.empty()) return {};
    const Descriptor file(::open(copyOf(packed).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    CopyHeader h;
    if (file.fd < 0 || !readAt(file.fd, &h, sizeof h, 0)) return {};
    // unpackedSize is taken from the file itself, so the memcmp checks the magic, CRC, reserved
    // field, packed size and time; the next condition bounds unpackedSize and matches it to the
    // trailer's low 32 bits.
    const CopyHeader want = headerFor(stamp, h.unpackedSize);
    if (std::memcmp(&h, &want, sizeof h) != 0 || h.unpackedSize == 0 || h.unpackedSize > kMaxUnpacked ||
        std::uint32_t(h.unpackedSize) != stamp.unpackedSize)
        return {};
    // A file over 40 bytes plus 64 MiB maps as empty and fails the next check; the descriptor
    // closes on return, but the mapping stays.
    MappedBytes bytes = MappedBytes::of(file.fd, sizeof h + kMaxUnpacked);
    // The file must hold exactly the header and the stated bytes: for unpackedSize 5000000 the
    // mapping must be 5000040 bytes, so a truncated or overlong copy is not used.
    if (bytes.bytes().size() != sizeof h + h.unpackedSize) return {};
    return bytes;
}

void UnpackedFaces::keep(const fs::path& packed, const PackedFaceStamp& stamp,
                         std::span<const unsigned char> unpacked) const {
    // Nothing is kept without a folder, for empty data, or above kMaxUnpacked, which find would
    // reject anyway.
    if (folder_.empty() || unpacked.empty() || unpacked.size() > kMaxUnpacked) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // A folder that cannot be created is left for the next start, like a failed write.
    if (ec) return;
    const CopyHeader h = headerFor(stamp, unpacked.size());
    // The header and bytes are joined into one buffer so that the copy is written in a single
    // call.
    std::string bytes(sizeof h + unpacked.size(), '\0');
    std::memcpy(bytes.data(), &h, sizeof h);
    std::memcpy(bytes.data() + sizeof h, unpacked.data(), unpacked.size());
    // A copy that cannot be kept is made again at the next start.
    (void)writeFileAtomically(copyOf(packed), bytes);
}

}  // namespace mirandel
