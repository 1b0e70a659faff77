// The generated CP932 tables must convert exactly as the C library's converter they were read from: every
// character both ways, and the same refusals of bytes and text that are not CP932.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "state/text.h"

namespace mirandel {
namespace {

// Converts the whole string with iconv in one call. It returns nullopt when iconv refuses or
// leaves input unconverted, so the result matches the table's throw-or-value shape. The buffer
// allows four output bytes per input byte plus 16; one half-width katakana byte becomes three
// UTF-8 bytes, within that.
std::optional<std::string> byIconv(const std::string& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size(), dstLeft = buf.size();
    char* dst = buf.data();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // The second call with null input flushes any pending shift state. It runs only after a
    // successful first call, so an earlier failure stays in r.
    if (r != static_cast<std::size_t>(-1)) r = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    iconv_close(cd);
    // A trailing incomplete sequence may leave bytes unconsumed, so leftover input also counts as
    // a refusal.
    if (r == static_cast<std::size_t>(-1) || srcLeft != 0) return std::nullopt;
    return std::string(buf.data(), buf.size() - dstLeft);
}

// Turns the table converter's EncodingError into nullopt, so both converters yield the same
// optional type and compare with one !=.
template <typename F>
std::optional<std::string> byTable(F convert, const std::string& in) {
    try {
        return convert(in);
    } catch (const EncodingError&) {
        return std::nullopt;
    }
}

TEST(Cp932Table, ReadsEveryByteAndPairAsIconvDoes) {
    int mismatches = 0;
    for (int b = 0; b < 256; ++b) {
        // t of -1 means the lead byte alone, so every single byte and every two-byte pair is
        // tried: 256 × 257 inputs.
        for (int t = -1; t < 256; ++t) {
            std::string in(1, char(b));
            if (t >= 0) in += char(t);
            // Every mismatch is counted, but only the first nine are reported: the tenth makes the
            // count 10 and the < 10 test stops the output.
            if (byTable(fromCp932, in) != byIconv(in, "UTF-8", "CP932") && ++mismatches < 10)
                ADD_FAILURE() << "bytes " << b << " " << t;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Cp932Table, WritesEveryCodePointAsIconvDoes) {
    int mismatches = 0;
    // Steps by 1 through the Basic Multilingual Plane, then by 97 above 0x10000 (0x10000, 0x10061,
    // …) to keep the run short.
    for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 97) {
        // Surrogate code points are not scalar values and have no valid UTF-8 form, so they are
        // skipped.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string in = encodeUtf8(std::u32string(1, c));
        if (byTable(toCp932, in) != byIconv(in, "CP932", "UTF-8") && ++mismatches < 10)
            ADD_FAILURE() << "code point " << std::uint32_t(c);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Cp932Table, RefusesWhatIconvRefuses) {
    // Malformed and overlong UTF-8, surrogates, and random byte strings either way.
    const std::string badUtf8[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                   "\x80",     "\xE3\x81",     "a\xFF",        "\xEF\xBC\x8D\xC3"};
    for (const std::string& in : badUtf8)
        EXPECT_EQ(byTable(toCp932, in), byIconv(in, "CP932", "UTF-8")) << in;
    // A fixed seed makes the 20,000 random strings the same on every run.
    std::mt19937 gen(932);
    for (int k = 0; k < 20000; ++k) {
        // Random lengths from 0 to 5 bytes, so the empty string and short partial sequences are
        // included.
        std::string in(std::size_t(gen() % 6), '\0');
        for (char& c : in) c = char(gen());
        EXPECT_EQ(byTable(fromCp932, in), byIconv(in, "UTF-8", "CP932"));
        EXPECT_EQ(byTable(toCp932, in), byIconv(in, "CP932", "UTF-8"));
    }
    // These exact bytes are fixed here independently of iconv, so a change in the library's
    // mapping cannot silently pass.
    EXPECT_EQ(toCp932("－～ｾｰﾌﾞ"), "\x81\x7C\x81\x60\xBE\xB0\xCC\xDE");
}

}  // namespace
}  // namespace mirandel
