// Reading and writing the values of the game's comma-separated text. Numbers are converted from their
// decimal digits exactly, so that a currency amount of nineteen digits or a whole number with an exponent
// is rounded once, half to even, and never through a double.
#include "save/csv_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "state/number_text.h"
#include "state/text.h"

namespace mirandel {

std::string_view readErrorName(ReadError e) {
    switch (e) {
        case ReadError::kNone:
            return "no error";
        case ReadError::kMissing:
            return "missing";
        case ReadError::kUnreadable:
            return "unreadable";
        case ReadError::kTooLarge:
            return "too large";
        case ReadError::kTruncated:
            return "ends early";
        case ReadError::kNotANumber:
            return "not a number";
        case ReadError::kOutOfRange:
            return "out of range";
        case ReadError::kNotText:
            return "not a quoted text";
        case ReadError::kUnterminatedQuote:
            return "unterminated quote";
        case ReadError::kBadEncoding:
            return "not CP932";
    }
    return "unknown";
}

std::string ReadFailure::describe() const {
    std::string s(readErrorName(kind));
    if (line > 0) s += " (line " + std::to_string(line) + ")";
    return s;
}

namespace {

// A number as written: sign, the digits before and after the point, and the exponent.
struct DecimalText {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    std::int64_t exponent = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<DecimalText> parseDecimal(std::string_view t) {
    DecimalText d;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::size_t start = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    d.whole = t.substr(start, i - start);
    if (i < t.size() && t[i] == '.') {
        start = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        d.fraction = t.substr(start, i - start);
    }
    if (d.whole.empty() && d.fraction.empty()) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
        if (i == t.size()) return std::nullopt;
        // Saturated far beyond any value a field can hold, so that no exponent text can overflow.
        constexpr std::int64_t kExponentCap = 100'000'000;
        for (; i < t.size() && isDigit(t[i]); ++i)
            d.exponent = std::min(kExponentCap, d.exponent * 10 + (t[i] - '0'));
        if (negativeExponent) d.exponent = -d.exponent;
    }
    if (i != t.size()) return std::nullopt;
    return d;
}

// The value times 10^scale rounded half to even, or nothing when it lies outside min..max.
std::optional<std::int64_t> scaledInteger(const DecimalText& d, int scale, std::int64_t min,
                                          std::int64_t max) {
    std::string digits;
    digits.reserve(d.whole.size() + d.fraction.size());
    digits.append(d.whole).append(d.fraction);
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return 0 >= min && 0 <= max ? std::optional<std::int64_t>(0) : std::nullopt;
    const std::string_view sig = std::string_view(digits).substr(firstNonZero);
    // value = sig x 10^shift
    const std::int64_t shift = d.exponent + scale - static_cast<std::int64_t>(d.fraction.size());
    const auto sigLen = static_cast<std::int64_t>(sig.size());
    const std::int64_t wholeLen = sigLen + shift;  // digits before the point of the scaled value
    // 2^63 has nineteen digits: twenty or more can never fit.
    if (wholeLen > 20) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto times10Plus = [&magnitude](unsigned digit) {
        return !__builtin_mul_overflow(magnitude, 10u, &magnitude) &&
               !__builtin_add_overflow(magnitude, digit, &magnitude);
    };
    for (std::int64_t k = 0; k < wholeLen; ++k)
        if (!times10Plus(k < sigLen ? static_cast<unsigned>(sig[std::size_t(k)] - '0') : 0u))
            return std::nullopt;
    if (wholeLen < sigLen) {
        // The dropped digits decide the rounding: above half, below half, or exactly half (then to even).
        const int first = wholeLen >= 0 ? sig[std::size_t(wholeLen)] - '0' : 0;
        const bool restNonZero =
            wholeLen < 0 ||
            sig.find_first_not_of('0', static_cast<std::size_t>(wholeLen) + 1) != std::string_view::npos;
        const bool up = first > 5 || (first == 5 && (restNonZero || (magnitude & 1) != 0));
        if (up && __builtin_add_overflow(magnitude, 1u, &magnitude)) return std::nullopt;
    }
    if (magnitude == 0) return 0 >= min && 0 <= max ? std::optional<std::int64_t>(0) : std::nullopt;
    if (!d.negative) {
        if (max < 0 || magnitude > static_cast<std::uint64_t>(max)) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    // The largest magnitude below zero that min allows (2^63 for the most negative int64).
    if (min >= 0 || magnitude > static_cast<std::uint64_t>(-(min + 1)) + 1) return std::nullopt;
    return static_cast<std::int64_t>(0 - magnitude);
}

// Power of ten of the first non-zero digit (0 for 1..9, -1 for 0.1..0.9); nothing when the value is zero.
std::optional<std::int64_t> leadingPower(const DecimalText& d) {
    const std::size_t w = d.whole.find_first_not_of('0');
    if (w != std::string_view::npos) return static_cast<std::int64_t>(d.whole.size() - w) - 1 + d.exponent;
    const std::size_t f = d.fraction.find_first_not_of('0');
    if (f != std::string_view::npos) return -static_cast<std::int64_t>(f) - 1 + d.exponent;
    return std::nullopt;
}

}  // namespace

void CsvReader::fail(ReadError kind, const std::string& what, int line) const {
    throw CsvReadError(ReadFailure{kind, line}, what + " on line " + std::to_string(line));
}

void CsvReader::skipBlanks() {
    while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\t')) ++pos_;
}

// After a value: blanks, then a comma, a line end or the end of the file. Returns the comma, '\n' for any
// line end, or '\0' at the end of the file.
char CsvReader::endValue() {
    skipBlanks();
    if (pos_ == in_.size()) return '\0';
    const char c = in_[pos_];
    if (c == ',') {
        ++pos_;
        return ',';
    }
    if (c == '\r' || c == '\n') {
        ++pos_;
        if (c == '\r' && pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
        ++line_;
        return '\n';
    }
    fail(ReadError::kNotText, "characters after a value", line_);
}

// The next value's text up to its separator, blanks trimmed; the separator is consumed. `at` is the line
// the value stands on.
std::string_view CsvReader::numberToken(int& at) {
    skipBlanks();
    at = line_;
    if (pos_ == in_.size()) fail(ReadError::kTruncated, "the file ends where a number is due", at);
    const std::size_t start = pos_;
    while (pos_ < in_.size() && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n') ++pos_;
    std::string_view token = in_.substr(start, pos_ - start);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
    if (token.empty()) fail(ReadError::kNotANumber, "an empty value where a number is due", at);
    endValue();
    return token;
}

std::int64_t CsvReader::readInteger(std::int64_t min, std::int64_t max) {
    int at = 0;
    const std::string_view token = numberToken(at);
    const auto d = parseDecimal(token);
    if (!d) fail(ReadError::kNotANumber, "not a number", at);
    const auto v = scaledInteger(*d, 0, min, max);
    if (!v) fail(ReadError::kOutOfRange, "number out of range", at);
    return *v;
}

float CsvReader::readFloat() {
    int at = 0;
    const std::string_view token = numberToken(at);
    const auto d = parseDecimal(token);
    if (!d) fail(ReadError::kNotANumber, "not a number", at);
    const auto power = leadingPower(*d);
    if (!power || *power < -50) return d->negative ? -0.0f : 0.0f;  // below the smallest float
    // Far beyond a float's range the digits need not be converted at all.
    if (*power > 39) fail(ReadError::kOutOfRange, "number too large for a float", at);
    const NumberParse<float> r = parseFloatText(token);
    if (r.ec == std::errc::result_out_of_range) {
        if (*power >= 0) fail(ReadError::kOutOfRange, "number too large for a float", at);
        return d->negative ? -0.0f : 0.0f;
    }
    if (r.ec != std::errc() || r.used != token.size()) fail(ReadError::kNotANumber, "not a number", at);
    return r.value;
}

Currency CsvReader::readCurrency() {
    int at = 0;
    const std::string_view token = numberToken(at);
    const auto d = parseDecimal(token);
    if (!d) fail(ReadError::kNotANumber, "not a number", at);
    const auto raw = scaledInteger(*d, 4, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max());
    if (!raw) fail(ReadError::kOutOfRange, "amount out of range", at);
    return Currency::fromRaw(*raw);
}

std::string CsvReader::readText() {
    skipBlanks();
    const int at = line_;
    if (pos_ == in_.size()) fail(ReadError::kTruncated, "the file ends where a text is due", at);
    if (in_[pos_] != '"') fail(ReadError::kNotText, "a quoted text is due", at);
    const std::size_t start = ++pos_;
    // No CP932 character has a quote, a CR or an LF as its second byte, so the bytes can be searched as is.
    const std::size_t end = in_.find_first_of("\"\r\n", start);
    if (end == std::string_view::npos || in_[end] != '"')
        fail(ReadError::kUnterminatedQuote, "unterminated quote", at);
    const std::string_view raw = in_.substr(start, end - start);
    pos_ = end + 1;
    skipBlanks();
    if (pos_ < in_.size() && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n')
        fail(ReadError::kNotText, "characters after a quoted text", at);
    std::string text;
    try {
        text = fromCp932(raw);
    } catch (const EncodingError&) {
        fail(ReadError::kBadEncoding, "text that is not CP932", at);
    }
    endValue();
    return text;
}

CsvReader::TextValue CsvReader::readTextValue() {
    const std::size_t bareStart = pos_;
    skipBlanks();
    TextValue value;
    const int at = line_;
    if (pos_ == in_.size()) fail(ReadError::kTruncated, "the file ends where a text is due", at);
    const std::size_t start = pos_;
    const std::size_t valueEnd = std::min(in_.find_first_of(",\r\n", start), in_.size());
    ReadError error = ReadError::kNone;
    std::string_view raw;
    if (in_[start] == '"') {
        const std::size_t close = in_.find_first_of("\"\r\n", start + 1);
        if (close == std::string_view::npos || in_[close] != '"') {
            error = ReadError::kUnterminatedQuote;
        } else {
            raw = in_.substr(start + 1, close - start - 1);
            pos_ = close + 1;
            skipBlanks();
            if (pos_ < in_.size() && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n')
                error = ReadError::kNotText;
        }
    } else {
        raw = in_.substr(bareStart, valueEnd - bareStart);
        pos_ = valueEnd;
        if (raw.find('"') != std::string_view::npos) error = ReadError::kNotText;
    }
    if (error == ReadError::kNone) {
        try {
            value.text = fromCp932(raw);
        } catch (const EncodingError&) {
            error = ReadError::kBadEncoding;
        }
    }
    if (error != ReadError::kNone) {
        value.failure = {error, at};
        pos_ = valueEnd;
    }
    if (endValue() == ',') {
        // A comma that ends its line joins the next line's values to these, as a text split after it reads.
        const std::size_t comma = pos_;
        skipBlanks();
        if (pos_ < in_.size() && (in_[pos_] == '\r' || in_[pos_] == '\n'))
            endValue();
        else
            pos_ = comma;
    }
    return value;
}

void CsvWriter::separate() {
    if (!lineStart_) out_ += ',';
    lineStart_ = false;
}

void CsvWriter::integer(std::int64_t v) {
    separate();
    out_ += std::to_string(v);
}

void CsvWriter::real(float v) {
    if (!std::isfinite(v)) throw std::invalid_argument("a float that is not finite cannot be written");
    separate();
    // Fixed notation of the shortest form that reads back as the same float: at most 39 digits before the
    // point and 45 after it.
    out_ += floatFixedText(v);
}

void CsvWriter::currency(Currency v) {
    separate();
    out_ += v.text();
}

void CsvWriter::text(std::string_view utf8) {
    if (utf8.find_first_of("\"\r\n") != std::string_view::npos)
        throw std::invalid_argument("a text with a quote or a line end cannot be written");
    std::string bytes;
    try {
        bytes = toCp932(utf8);
    } catch (const EncodingError& e) {
        throw std::invalid_argument(std::string("a text without a CP932 form: ") + e.what());
    }
    separate();
    out_ += '"';
    out_ += bytes;
    out_ += '"';
}

void CsvWriter::endLine() {
    out_ += "\r\n";
    lineStart_ = true;
}

}  // namespace mirandel
