// Writes the CP932 code page as C++ tables, read from the C library's own iconv converter: the browser's C
// library has no CP932, and one table serves both builds, so the game's files read and write alike on both.
// Usage: cp932gen OUTPUT.cpp
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// What iconv makes of the bytes in: the output, or nothing when they are refused or incomplete.
struct Result {
    bool ok = false;
    bool incomplete = false;
    std::string out;
};

Result convert(iconv_t cd, const std::string& in) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buf[32];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    Result r;
    std::size_t n = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    if (n != static_cast<std::size_t>(-1)) n = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    if (n == static_cast<std::size_t>(-1)) {
        r.incomplete = errno == EINVAL;
        return r;
    }
    r.ok = srcLeft == 0;
    r.out.assign(buf, sizeof buf - dstLeft);
    return r;
}

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// The one code point of a UTF-8 text, or -1 when it holds another number of them.
long singleCodePoint(const std::string& s) {
    if (s.empty()) return -1;
    const auto b = static_cast<unsigned char>(s[0]);
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    if (len != s.size()) return -1;
    long cp = len == 1 ? b : b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return cp;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cp932gen OUTPUT.cpp\n");
        return 2;
    }
    iconv_t decoder = iconv_open("UTF-8", "CP932");
    iconv_t encoder = iconv_open("CP932", "UTF-8");
    if (decoder == reinterpret_cast<iconv_t>(-1) || encoder == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "cp932gen: this C library has no CP932 converter\n");
        return 1;
    }
    // Reading: each byte alone, then each pair after a byte that is only the start of a character.
    std::vector<long> single(256, -1);
    std::vector<bool> lead(256, false);
    std::map<unsigned, long> pairs;
    for (int b = 0; b < 256; ++b) {
        const Result r = convert(decoder, std::string(1, char(b)));
        if (r.ok) single[std::size_t(b)] = singleCodePoint(r.out);
        if (!r.incomplete) continue;
        lead[std::size_t(b)] = true;
        for (int t = 0; t < 256; ++t) {
            const Result p = convert(decoder, std::string{char(b), char(t)});
            if (p.ok && singleCodePoint(p.out) >= 0) pairs[unsigned(b << 8 | t)] = singleCodePoint(p.out);
        }
    }
    // Writing: every code point the converter takes, whatever reading gives back for its bytes.
    std::map<long, unsigned> encoded;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const Result r = convert(encoder, utf8(c));
        if (!r.ok || r.out.size() > 2) continue;
        // The converter drops some characters (the language tags) without a word: they write nothing.
        if (r.out.empty()) {
            encoded[long(c)] = 0xFFFFFFFFu;
            continue;
        }
        unsigned code = static_cast<unsigned char>(r.out[0]);
        if (r.out.size() == 2) code = code << 8 | static_cast<unsigned char>(r.out[1]);
        encoded[long(c)] = code;
    }
    iconv_close(decoder);
    iconv_close(encoder);

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Written by cp932gen from the C library's CP932 converter; not edited by hand.\n"
           "#include \"state/cp932_table.h\"\n\nnamespace mirandel::cp932 {\n\n"
           "const std::int32_t kSingle[256] = {";
    for (int b = 0; b < 256; ++b)
        out << (b % 16 ? " " : "\n    ") << (lead[std::size_t(b)] ? -2 : single[std::size_t(b)]) << ",";
    out << "\n};\n\nconst Pair kPairs[] = {";
    int k = 0;
    for (const auto& [code, cp] : pairs)
        out << (k++ % 6 ? " " : "\n    ") << "{" << code << ", " << cp << "},";
    out << "\n};\nconst std::size_t kPairCount = " << pairs.size() << ";\n\nconst Pair kEncode[] = {";
    k = 0;
    for (const auto& [cp, code] : encoded)
        out << (k++ % 6 ? " " : "\n    ") << "{" << cp << ", " << code << "},";
    out << "\n};\nconst std::size_t kEncodeCount = " << encoded.size()
        << ";\n\n}  // namespace mirandel::cp932\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "cp932gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
