// Game text is UTF-8; these helpers count and cut it by characters (full- and half-width alike count one),
// and convert it to and from the CP932 code page of the game's files.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mirandel {

class EncodingError : public std::runtime_error {
  public:
    explicit EncodingError(const std::string& what) : std::runtime_error(what) {}
};

// Code points of a UTF-8 text; throws EncodingError on malformed UTF-8.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);

std::size_t charCount(std::string_view s);
// Characters start..start+count-1 (1-based, like a fixed-width record); parts beyond the end are dropped.
std::string midChars(std::string_view s, std::size_t start, std::size_t count);

// Blanks in front until the text has ten characters; longer texts are returned unchanged.
std::string padLabel(std::string_view s);

// A number as the game prints it: a blank (or minus), the digits, a blank.
std::string numberText(long long n);

std::string toCp932(std::string_view utf8);     // throws EncodingError when a character has no CP932 form
std::string fromCp932(std::string_view bytes);  // throws EncodingError on bytes that are not CP932

}  // namespace mirandel
