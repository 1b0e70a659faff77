// Character-level text helpers and the CP932 conversion through the code page's generated tables.
#include "state/text.h"

#include <algorithm>
#include <cstdint>

#include "state/cp932_table.h"

namespace mirandel {

// Decodes by lead-byte pattern alone: 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx give 1 to 4 bytes.
// Any other lead byte, a short tail or a bad continuation byte throws EncodingError. Overlong
// forms and surrogates are not checked here, unlike in nextCodePoint.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) throw EncodingError("malformed UTF-8");
        // The mask 0x7F >> len keeps the lead byte's payload bits. For "é", encoded C3 A9, 0xC3 &
        // 0x1F is 3, and (3 << 6) | 0x29 is 0xE9.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) throw EncodingError("malformed UTF-8");
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Writes each code point in the shortest of the 1- to 4-byte forms, chosen by its value.
std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), which is the number of code points
// in valid UTF-8: "né" is three bytes and two characters.
std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// start counts characters from 1, and a start of 0 or past the end gives empty text. substr cuts
// count off at the end, so ("abcde", 2, 3) gives "bcd".
std::string midChars(std::string_view s, std::size_t start, std::size_t count) {
    std::u32string cps = decodeUtf8(s);
    if (start < 1 || start > cps.size()) return {};
    return encodeUtf8(std::u32string_view(cps).substr(start - 1, count));
}

// Right-aligns the text in a 10-character field with leading spaces; text of 10 or more characters
// comes back unchanged.
std::string padLabel(std::string_view s) {
    std::size_t n = charCount(s);
    return n >= 10 ? std::string(s) : std::string(10 - n, ' ') + std::string(s);
}

std::string numberText(long long n) {
    // Built by appending: GCC 12 warns (-Wrestrict) about a literal + std::string in optimised builds.
    std::string out(1, n < 0 ? '-' : ' ');
    // Negating in unsigned arithmetic keeps even the most negative long long exact.
    out += std::to_string(n < 0 ? -static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n));
    out += ' ';
    return out;
}

namespace {

const char* const kCannotConvert = "text cannot be converted";

// A binary search, so each table must be sorted by key in ascending order; returns nullptr when
// the key is absent.
const cp932::Pair* findPair(const cp932::Pair* table, std::size_t count, std::uint32_t key) {
    const cp932::Pair* end = table + count;
    const cp932::Pair* it =
        std::lower_bound(table, end, key, [](const cp932::Pair& p, std::uint32_t k) { return p.key < k; });
    return it != end && it->key == key ? it : nullptr;
}

// The next code point of strict UTF-8 (no overlong forms, no surrogates), as the converter reads it.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) throw EncodingError(kCannotConvert);
    char32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) throw EncodingError(kCannotConvert);
        cp = (cp << 6) | (c & 0x3F);
    }
    // The least code point each length may carry; anything smaller is an overlong form, such as C0
    // 80 encoding 0 in two bytes.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        throw EncodingError(kCannotConvert);
    i += len;
    return cp;
}

}  // namespace

// Every code point needs an entry in the encode table, or the whole conversion throws. An entry of
// kWritesNothing drops the code point, and values above 0xFF write two bytes, high byte first.
std::string toCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        const cp932::Pair* p = findPair(cp932::kEncode, cp932::kEncodeCount, cp);
        if (!p) throw EncodingError(kCannotConvert);
        if (p->value == cp932::kWritesNothing) continue;
        if (p->value > 0xFF) out += static_cast<char>(p->value >> 8);
        out += static_cast<char>(p->value & 0xFF);
    }
    return out;
}

// kSingle classifies each byte: a non-negative entry is its code point, -1 is a byte that cannot
// appear, and any other negative entry marks a lead byte. A lead byte is joined with the next byte
// into a key for kPairs, so lead 0x88 and trail 0x9F give 0x889F; a lead byte at the very end
// throws.
std::string fromCp932(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::int32_t single = cp932::kSingle[b];
        if (single >= 0) {
            out += static_cast<char32_t>(single);
            continue;
        }
        if (single == -1 || i + 1 == bytes.size()) throw EncodingError(kCannotConvert);
        const std::uint32_t code = std::uint32_t(b) << 8 | static_cast<unsigned char>(bytes[++i]);
        const cp932::Pair* p = findPair(cp932::kPairs, cp932::kPairCount, code);
        if (!p) throw EncodingError(kCannotConvert);
        out += static_cast<char32_t>(p->value);
    }
    return encodeUtf8(out);
}

}  // namespace mirandel
