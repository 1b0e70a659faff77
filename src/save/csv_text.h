// The comma-separated text of the game's data files: values in order, a comma or a line end between two
// values, numbers in plain decimal, text in double quotes, CP932 on disk and CR LF at the end of a line.
// The slot files, the collection index and the progress file are all written through CsvWriter and read
// through CsvReader.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/arith.h"

namespace mirandel {

// Why a data file could not be read. Every kind is a plain failure to the game; the kinds tell tests and
// logs apart.
enum class ReadError {
    kNone,
    kMissing,            // no file of that name
    kUnreadable,         // not a regular file, or reading it failed
    kTooLarge,           // far larger than any file the game writes
    kTruncated,          // the file ends before its last value
    kNotANumber,         // a number is due and the value is something else (or empty)
    kOutOfRange,         // a number or text that does not fit its field
    kNotText,            // a quoted text is due and the value is something else
    kUnterminatedQuote,  // a quoted text that the line or the file ends inside
    kBadEncoding,        // bytes that are not CP932
};

std::string_view readErrorName(ReadError e);

// A failed read: what went wrong and on which line of the file (0 when not tied to a line).
struct ReadFailure {
    ReadError kind = ReadError::kNone;
    int line = 0;

    explicit operator bool() const { return kind != ReadError::kNone; }
    std::string describe() const;
};

// Thrown by CsvReader; the file readers turn it into a ReadFailure.
class CsvReadError : public std::runtime_error {
  public:
    CsvReadError(ReadFailure failure, const std::string& what)
        : std::runtime_error(what), failure_(failure) {}
    const ReadFailure& failure() const { return failure_; }

  private:
    ReadFailure failure_;
};

// Reads values one after another from the bytes of a file. A value may stand between blanks; a comma,
// CR LF, a lone LF or a lone CR ends it. Numbers: an optional minus, digits with an optional point (a
// leading zero before the point may be missing: ".5"), an optional exponent ("1.5e3"). Whole-number
// fields take any such number rounded half to even, and refuse it when the rounded value does not fit.
// Nothing after the last value asked for is looked at.
class CsvReader {
  public:
    explicit CsvReader(std::string_view bytes) : in_(bytes) {}

    // A number rounded half to even to a whole number within min..max.
    std::int64_t readInteger(std::int64_t min, std::int64_t max);
    // The nearest float; a value too small for a float reads as zero, one too large fails.
    float readFloat();
    // Rounded half to even at the fourth decimal.
    Currency readCurrency();
    // A text in double quotes, CP932 converted to UTF-8. The text runs to the next quote on the same line.
    std::string readText();

    // A text value that cannot be read, and where, or the text.
    struct TextValue {
        std::string text;
        ReadFailure failure;
    };
    // The next value as a text, for a file where one damaged value must not cost the others: a text in
    // double quotes as readText takes it, or a bare value without quotes (as it stands, blanks kept). A
    // value that is neither (a quote without its partner on the line, characters after the closing quote,
    // a quote inside a bare value) or that is not CP932 comes back with its failure, and runs only to the
    // first comma or line end after its start, so that the values after it still read as they stand. A comma
    // at the end of a line and that line end count as one separator. Throws only when the file ends where
    // the value is due.
    TextValue readTextValue();

    // The line the next value starts on, 1-based.
    int line() const { return line_; }

  private:
    [[noreturn]] void fail(ReadError kind, const std::string& what, int line) const;
    void skipBlanks();
    std::string_view numberToken(int& at);
    char endValue();

    std::string_view in_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Builds the bytes of a file, line by line. A value that cannot be written so that it reads back the same
// (a float that is not finite, a text with a quote or a line end in it, or without a CP932 form) throws
// std::invalid_argument, so that no file is written that the readers would refuse or misread.
class CsvWriter {
  public:
    // Plain decimal: "-12".
    void integer(std::int64_t v);
    // The shortest plain decimal that reads back as the same float, without an exponent: "0.1", "12345.678",
    // "0.0000001", "-0".
    void real(float v);
    // Yen with as many of the four decimals as are needed: "-5000000", "1234.5".
    void currency(Currency v);
    // In double quotes, converted to CP932.
    void text(std::string_view utf8);
    void endLine();

    const std::string& bytes() const { return out_; }

  private:
    void separate();

    std::string out_;
    bool lineStart_ = true;
};

}  // namespace mirandel
