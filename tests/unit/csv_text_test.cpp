// The comma-separated text of the data files: how numbers and quoted texts are read, how values are
// separated, and the exact number forms the writer produces.
#include "save/csv_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

using namespace mirandel;

namespace {

// Selects which reader call and which integer range readOne uses.
enum class Field { kByte, kShort, kLong, kFloat, kCurrency };

using Expected = std::variant<std::int64_t, float, Currency, ReadError>;

// Reads one value of the field's type from the text followed by a line end.
Expected readOne(Field f, const std::string& text) {
    // Appends a line end so the value is terminated as it would be inside a file.
    const std::string file = text + "\r\n";
    CsvReader r(file);
    try {
        switch (f) {
            case Field::kByte:
                return r.readInteger(0, 255);
            case Field::kShort:
                return r.readInteger(-32768, 32767);
            case Field::kLong:
                return r.readInteger(INT32_MIN, INT32_MAX);
            case Field::kFloat:
                return r.readFloat();
            case Field::kCurrency:
                return r.readCurrency();
        }
    } catch (const CsvReadError& e) {
        // The failure kind is returned as a value, so each case can list either a result or a
        // refusal.
        return e.failure().kind;
    }
    // Reached only if no switch case returned.
    return ReadError::kNone;
}

// Reads a currency from bare text with no line end; used to read back what the writer produced.
Currency yen(const char* text) {
    CsvReader r(text);
    return r.readCurrency();
}

}  // namespace

TEST(CsvReader, NumbersAreRoundedHalfToEvenIntoTheirFieldOrRefused) {
    struct Case {
        Field field;
        std::string text;
        Expected expected;
    };
    // Ties round to even: 2.5 gives 2 and 3.5 gives 4. 254.5 stays in a byte, but 255.5 rounds to
    // 256 and is refused. "2.5000000000000000000001" gives 3 although a double would read it as
    // exactly 2.5. Currency keeps four decimals in raw units, so 1234.5 is raw 12,345,000. .00005
    // is raw 0.5, which rounds to 0; .00015 is raw 1.5, which rounds to 2. The currency bounds are
    // exactly INT64_MAX and INT64_MIN raw.
    const Case cases[] = {
        {Field::kByte, "0", std::int64_t{0}},
        {Field::kByte, "255", std::int64_t{255}},
        {Field::kByte, "256", ReadError::kOutOfRange},
        {Field::kByte, "-1", ReadError::kOutOfRange},
        {Field::kByte, "-0.4", std::int64_t{0}},
        {Field::kByte, "2.5", std::int64_t{2}},
        {Field::kByte, "3.5", std::int64_t{4}},
        {Field::kByte, "254.5", std::int64_t{254}},
        {Field::kByte, "255.5", ReadError::kOutOfRange},
        {Field::kByte, "2.5000000000000000000001", std::int64_t{3}},
        {Field::kByte, "1e2", std::int64_t{100}},
        {Field::kByte, "1E+2", std::int64_t{100}},
        {Field::kByte, "1e999999999999999999999", ReadError::kOutOfRange},
        {Field::kByte, "1e-999999999999999999999", std::int64_t{0}},
        {Field::kByte, "  12\t", std::int64_t{12}},
        {Field::kShort, ".5", std::int64_t{0}},
        {Field::kShort, ".51", std::int64_t{1}},
        {Field::kShort, "7.", std::int64_t{7}},
        {Field::kShort, "-2.5e-1", std::int64_t{0}},
        {Field::kShort, "-25", std::int64_t{-25}},
        {Field::kShort, "-32768", std::int64_t{-32768}},
        {Field::kShort, "-32768.5", std::int64_t{-32768}},
        {Field::kShort, "-32769", ReadError::kOutOfRange},
        {Field::kShort, "32767.4", std::int64_t{32767}},
        {Field::kShort, "000000000000000000000000000042", std::int64_t{42}},
        {Field::kLong, "2147483647", std::int64_t{2147483647}},
        {Field::kLong, "-2147483648", std::int64_t{-2147483648LL}},
        {Field::kLong, "2147483648", ReadError::kOutOfRange},
        {Field::kLong, "99999999999999999999999", ReadError::kOutOfRange},
        {Field::kCurrency, "1234.5", Currency::fromRaw(12'345'000)},
        {Field::kCurrency, "-5000000", Currency::fromRaw(-50'000'000'000)},
        {Field::kCurrency, ".00005", Currency::fromRaw(0)},
        {Field::kCurrency, ".00015", Currency::fromRaw(2)},
        {Field::kCurrency, "-0.00015", Currency::fromRaw(-2)},
        {Field::kCurrency, "123456789012345678901234567890e-20", Currency::fromRaw(12'345'678'901'235)},
        {Field::kCurrency, "922337203685477.5807", Currency::fromRaw(INT64_MAX)},
        {Field::kCurrency, "922337203685477.5808", ReadError::kOutOfRange},
        {Field::kCurrency, "-922337203685477.5808", Currency::fromRaw(INT64_MIN)},
        {Field::kCurrency, "1e14", Currency::fromYen(100'000'000'000'000)},
        {Field::kCurrency, "1e15", ReadError::kOutOfRange},
        {Field::kFloat, ".75", 0.75f},
        {Field::kFloat, "0.1", 0.1f},
        {Field::kFloat, "2.5e1", 25.0f},
        {Field::kFloat, "-0", -0.0f},
        {Field::kFloat, "3.4028235e38", std::numeric_limits<float>::max()},
        {Field::kFloat, "1e-45", std::numeric_limits<float>::denorm_min()},
        {Field::kFloat, "1e-50", 0.0f},
        {Field::kFloat, "-1e-50", -0.0f},
        {Field::kFloat, "1e39", ReadError::kOutOfRange},
        {Field::kFloat, "1e99999999999999999999", ReadError::kOutOfRange},
    };
    for (const Case& c : cases) {
        const Expected got = readOne(c.field, c.text);
        // Float cases are checked bit for bit; every other kind is checked by plain variant
        // equality.
        if (const float* f = std::get_if<float>(&c.expected)) {
            // ASSERT stops the test here, so std::get below never sees the wrong alternative.
            ASSERT_TRUE(std::holds_alternative<float>(got)) << c.text;
            // Bit for bit, so that -0 and 0 are told apart.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(got)), std::bit_cast<std::uint32_t>(*f))
                << c.text;
        } else {
            // Variant equality compares both the alternative and its value, so an integer 0 never
            // equals a ReadError.
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
}

// A leading plus, a bare exponent, hex, inf/nan, a quoted number and a full-width digit are all
// refused. Each is tried as an integer, a float and a currency.
TEST(CsvReader, AnythingButADecimalNumberIsNotANumber) {
    for (const char* text : {"", "abc", "1a", "--1", "+1", "1e", "1e+", ".", "-", "-.", "e5", "0x10", "1 2",
                             "1.2.3", "inf", "nan", "\"5\"", "１"}) {
        for (Field f : {Field::kByte, Field::kFloat, Field::kCurrency})
            EXPECT_EQ(readOne(f, text), Expected(ReadError::kNotANumber)) << text;
    }
}

TEST(CsvReader, ACommaOrAnyLineEndSeparatesValuesAndFailuresNameTheirLine) {
    CsvReader r("1,2\r\n3\n4\r5 , 6");
    for (std::int64_t want = 1; want <= 6; ++want) EXPECT_EQ(r.readInteger(0, 9), want);
    try {
        r.readInteger(0, 9);
        FAIL() << "read past the end";
    } catch (const CsvReadError& e) {
        EXPECT_EQ(e.failure().kind, ReadError::kTruncated);
        EXPECT_EQ(e.failure().line, 4);
    }

    CsvReader gap("1\r\n2\r\n\r\n3\r\n");
    EXPECT_EQ(gap.readInteger(0, 9), 1);
    EXPECT_EQ(gap.readInteger(0, 9), 2);
    try {
        gap.readInteger(0, 9);
        FAIL() << "an empty line read as a number";
    } catch (const CsvReadError& e) {
        EXPECT_EQ(e.failure().kind, ReadError::kNotANumber);
        EXPECT_EQ(e.failure().line, 3);
    }
}

TEST(CsvReader, QuotedTextIsCp932UpToTheClosingQuoteOnItsLine) {
    struct Case {
        std::string file;
        std::string text;  // when read
        ReadError error;   // otherwise
    };
    // Spaces may come before the opening quote and before the following comma, and a comma inside
    // quotes is kept. A line end before the closing quote leaves the text unterminated. A missing
    // opening quote, or anything after the closing quote, is "not text". A lone lead byte or an
    // unmapped pair is a bad encoding.
    const Case cases[] = {
        {"\"abc\"\r\n", "abc", ReadError::kNone},
        {"  \"a,b\" ,", "a,b", ReadError::kNone},
        {"\"\xBE\xB0\xCC\xDE\x83\x66\x81\x5B\x83\x5E\"", "ｾｰﾌﾞデータ", ReadError::kNone},
        {"\"\"", "", ReadError::kNone},
        {"\"abc", "", ReadError::kUnterminatedQuote},
        {"\"ab\r\nc\"", "", ReadError::kUnterminatedQuote},
        {"abc", "", ReadError::kNotText},
        {"\"a\"b", "", ReadError::kNotText},
        {"\"\x81\"", "", ReadError::kBadEncoding},
        {"\"\x85\x40\"", "", ReadError::kBadEncoding},
        {"", "", ReadError::kTruncated},
    };
    for (const Case& c : cases) {
        CsvReader r(c.file);
        try {
            EXPECT_EQ(r.readText(), c.text) << c.file;
            // If readText returned, the case must have expected no error.
            EXPECT_EQ(c.error, ReadError::kNone) << c.file;
        } catch (const CsvReadError& e) {
            EXPECT_EQ(e.failure().kind, c.error) << c.file;
        }
    }
}

TEST(CsvWriter, WritesPlainDecimalsQuotedCp932AndCrLf) {
    CsvWriter w;
    // Currencies are written with no trailing zeros and no point when whole: raw -50,000,000,000
    // gives -5000000, and raw 1 gives 0.0001.
    w.integer(-12);
    w.integer(0);
    w.currency(Currency::fromRaw(-50'000'000'000));
    w.currency(Currency::fromRaw(12'345'000));
    w.currency(Currency::fromRaw(1));
    w.endLine();
    // Each float is written as the shortest plain decimal that reads back the same, with no
    // exponent. 1e-7f gives 0.0000001, 0.123456789f gives 0.12345679, and the sign of -0 is kept.
    for (float f : {0.1f, 1e-7f, -0.0f, 12345.678f, 0.123456789f, 16777216.0f, 1.0f, -2.5f}) w.real(f);
    w.endLine();
    // Texts are quoted and written in CP932, the empty text as two quotes; each line ends in CRLF.
    w.text("ｾｰﾌﾞ");
    w.text("");
    w.endLine();
    EXPECT_EQ(w.bytes(),
              "-12,0,-5000000,1234.5,0.0001\r\n"
              "0.1,0.0000001,-0,12345.678,0.12345679,16777216,1,-2.5\r\n"
              "\"\xBE\xB0\xCC\xDE\",\"\"\r\n");
}

TEST(CsvWriter, RefusesWhatCouldNotBeReadBack) {
    CsvWriter w;
    // A refused value leaves nothing behind, so the output is still empty after every throw.
    EXPECT_THROW(w.real(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(w.real(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(w.text("say \"hi\""), std::invalid_argument);
    EXPECT_THROW(w.text("two\r\nlines"), std::invalid_argument);
    EXPECT_THROW(w.text("\xF0\x9F\x98\x80"), std::invalid_argument);
    EXPECT_EQ(w.bytes(), "");
}

// Every float written reads back as the same float, bit for bit, across the whole range: normal, subnormal,
// negative, the largest and the smallest.
TEST(CsvWriter, FloatsReadBackBitForBit) {
    std::string file;
    CsvWriter w;
    std::vector<float> written;
    // Steps through the 32-bit patterns by 65,521, skipping infinities and NaNs, which the writer
    // refuses.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65'521) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(f)) continue;
        w.real(f);
        written.push_back(f);
    }
    // The stride may miss the extremes, so the largest float, the smallest subnormal, the smallest
    // normal and the float just above 1 are added explicitly.
    for (float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                    std::numeric_limits<float>::min(), std::nextafter(1.0f, 2.0f)}) {
        w.real(f);
        written.push_back(f);
    }
    w.endLine();
    // Even the largest and smallest floats are written as plain decimals with no exponent.
    EXPECT_EQ(w.bytes().find_first_of("eE"), std::string::npos);
    CsvReader r(w.bytes());
    // The values are read back in the order written, and ASSERT stops at the first one that
    // differs.
    for (float f : written)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(r.readFloat()), std::bit_cast<std::uint32_t>(f)) << f;
}

TEST(CsvReader, CurrencyFromTextAgreesWithTheWriter) {
    // Covers INT64_MIN, whose magnitude has no positive int64 value, and INT64_MAX, along with
    // small and zero amounts.
    for (std::int64_t raw : {INT64_MIN, INT64_MIN + 1, std::int64_t{-1}, std::int64_t{0}, std::int64_t{5},
                             std::int64_t{123'456'789}, INT64_MAX}) {
        CsvWriter w;
        w.currency(Currency::fromRaw(raw));
        EXPECT_EQ(yen(w.bytes().c_str()).raw(), raw) << w.bytes();
    }
}
