// Unpacked copies of the gzip-compressed bitmap faces, kept in the player's cache folder. Unpacking the
// title's two full-width faces was a fifth of the game's own work at every start; a copy kept by an earlier
// start is mapped straight from the page cache instead. A copy counts only while it matches its compressed
// file (size, time, and the CRC-32 and length of the gzip trailer); a missing or stale copy, or a folder that
// cannot be written, only means that the face is unpacked as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace mirandel {

// A file's bytes mapped read-only (from the page cache: nothing is copied, and only the pages read are
// touched); empty when nothing is mapped.
class MappedBytes {
  public:
    // The whole of an open regular file, at most maxBytes; empty when it cannot be mapped or is larger.
    static MappedBytes of(int fd, std::size_t maxBytes);

    MappedBytes() = default;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    MappedBytes(MappedBytes&& other) noexcept { *this = std::move(other); }
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    ~MappedBytes();

    std::span<const unsigned char> bytes() const {
        return {static_cast<const unsigned char*>(map_), length_};
    }
    bool empty() const { return map_ == nullptr; }

  private:
    void* map_ = nullptr;
    std::size_t length_ = 0;
};

// What a compressed face is known by.
struct PackedFaceStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint32_t crc = 0;           // the gzip trailer's CRC-32 of the unpacked bytes
    std::uint32_t unpackedSize = 0;  // and their length, modulo 2^32
};

// Nothing when the file cannot be read or is not gzip-compressed.
std::optional<PackedFaceStamp> packedFaceStamp(const std::filesystem::path& packed);

// The copies in one folder; an empty folder keeps none.
class UnpackedFaces {
  public:
    explicit UnpackedFaces(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The kept copy when there is one that matches the stamp: its unpacked bytes are
    // bytes().subspan(kHeader).
    static constexpr std::size_t kHeader = 40;
    MappedBytes find(const std::filesystem::path& packed, const PackedFaceStamp& stamp) const;
    // Keeps a copy for the next start, written whole beside it and renamed into place, so that a copy is
    // never seen half-written and one already mapped is never changed under its reader.
    void keep(const std::filesystem::path& packed, const PackedFaceStamp& stamp,
              std::span<const unsigned char> unpacked) const;

    // The copy's file: the face's name and a hash of its folder, so that faces of the same name in
    // different folders do not take turns overwriting each other's copy.
    std::filesystem::path copyOf(const std::filesystem::path& packed) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace mirandel
