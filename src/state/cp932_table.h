// The CP932 code page as tables, written at build time from the host's iconv (tools/generate/cp932gen).
#pragma once

#include <cstddef>
#include <cstdint>

namespace mirandel::cp932 {

// Each byte read alone: its code point, -1 when it is no character, -2 when it starts a two-byte one.
extern const std::int32_t kSingle[256];

struct Pair {
    std::uint32_t key;    // the two bytes (first << 8 | second) when reading, the code point when writing
    std::uint32_t value;  // the code point when reading, the one or two bytes when writing
};
// A character that is written as nothing at all.
constexpr std::uint32_t kWritesNothing = 0xFFFFFFFF;
// Sorted by key.
extern const Pair kPairs[];
extern const std::size_t kPairCount;
extern const Pair kEncode[];
extern const std::size_t kEncodeCount;

}  // namespace mirandel::cp932
