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

// A file's bytes mapped read-only, past a header; empty when nothing is mapped.
class MappedBytes {
  public:
    MappedBytes() = default;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    MappedBytes(MappedBytes&& other) noexcept { *this = std::move(other); }
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    ~MappedBytes();

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return data_ == nullptr; }

  private:
    friend class UnpackedFaces;
    void* map_ = nullptr;
    std::size_t mapLength_ = 0;
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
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

    // The kept copy of the compressed file's unpacked bytes when there is one that matches the stamp.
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
