// Floating-point numbers as text, the same on every build: the browser's C++ library has no floating-point
// to_chars or from_chars, so the files, the state dumps and the reports go through these instead. Each gives
// exactly what the standard conversion named beside it gives.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace mirandel {

// std::to_chars(v, chars_format::fixed): the shortest digits that read back as v, in fixed notation.
std::string floatFixedText(float v);
// std::to_chars(v): the shortest digits, in fixed or scientific notation, whichever is shorter (fixed on a
// tie).
std::string floatShortestText(float v);
// std::to_chars(v, chars_format::general, precision), which is printf's %.*g.
std::string doubleGeneralText(double v, int precision);

template <typename T>
struct NumberParse {
    T value{};
    std::size_t used = 0;  // characters read, 0 when none form a number
    std::errc ec{};        // invalid_argument, result_out_of_range (value left 0), or none
};
// std::from_chars(..., chars_format::general) on text: an optional minus, digits with an optional point, an
// optional exponent, or inf, infinity, nan and nan(...); no blanks, no plus sign, no hexadecimal. Out of
// range is a value too large for the type, or a non-zero number that rounds to zero.
NumberParse<float> parseFloatText(std::string_view text);
NumberParse<double> parseDoubleText(std::string_view text);

}  // namespace mirandel
