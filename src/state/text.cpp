// Character-level text helpers and the CP932 conversion through iconv.
#include "state/text.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace mirandel {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) throw EncodingError("malformed UTF-8");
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

std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string midChars(std::string_view s, std::size_t start, std::size_t count) {
    std::u32string cps = decodeUtf8(s);
    if (start < 1 || start > cps.size()) return {};
    return encodeUtf8(std::u32string_view(cps).substr(start - 1, count));
}

std::string padLabel(std::string_view s) {
    std::size_t n = charCount(s);
    return n >= 10 ? std::string(s) : std::string(10 - n, ' ') + std::string(s);
}

std::string numberText(long long n) {
    // Built by appending: GCC 12 warns (-Wrestrict) about a literal + std::string in optimised builds.
    std::string out(1, n < 0 ? '-' : ' ');
    out += std::to_string(n < 0 ? -static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n));
    out += ' ';
    return out;
}

namespace {
std::string convert(std::string_view in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw EncodingError(std::string("no converter from ") + from);
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    int err = errno;
    if (r != static_cast<std::size_t>(-1)) r = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || srcLeft != 0)
        throw EncodingError(err == EILSEQ || err == EINVAL ? "text cannot be converted"
                                                           : "conversion failed");
    return std::string(buf.data(), buf.size() - dstLeft);
}
}  // namespace

std::string toCp932(std::string_view utf8) {
    return convert(utf8, "CP932", "UTF-8");
}
std::string fromCp932(std::string_view bytes) {
    return convert(bytes, "UTF-8", "CP932");
}

}  // namespace mirandel
