// The portable floating-point text must give what the standard conversions give, character for character:
// the slot files and state dumps of the browser build depend on it.
#include "state/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace mirandel {
namespace {

// std::to_chars with fixed format and no precision writes the shortest digits that read back to v,
// without an exponent. 128 characters hold the widest float, whose integer part alone has 39
// digits.
std::string stdFixed(float v) {
    char buf[128];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr);
}
// With no format given, to_chars picks whichever of fixed and scientific is shorter, still with
// the fewest digits that round-trip.
std::string stdShortest(float v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
// precision counts significant digits; general switches to the exponent form when the exponent is
// below -4 or not less than precision.
std::string stdGeneral(double v, int precision) {
    char buf[400];
    return std::string(buf,
                       std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision).ptr);
}

// Powers of two (where a float's neighbours are unevenly spaced), the extremes, subnormals and everyday
// values.
std::vector<float> edgeFloats() {
    std::vector<float> out = {
        0.0f,        -0.0f,        1.0f,          -1.0f,  0.1f,          0.2f,
        0.3f,        1.5f,         100.0f,        1e7f,   1e8f,          1e9f,
        1.0e10f,     123456789.0f, 0.001f,        1e-5f,  3.4028235e38f, 1.17549435e-38f,
        1e-45f,      1.4e-45f,     9.999999e-39f, 2.5f,   12.34f,        16777216.0f,
        16777217.0f, 0.5f,         0.25f,         1e-10f, 65536.0f,      33554432.0f};
    // Takes each power of two from 2^-149, the smallest subnormal, to 2^127, together with
    // neighbours found by nextafter. At 2^-149 the step toward zero gives 0.0.
    for (int e = -149; e <= 127; ++e) {
        out.push_back(std::ldexp(1.0f, e));
        out.push_back(std::nextafter(std::ldexp(1.0f, e), 0.0f));
        out.push_back(std::nextafter(std::ldexp(1.0f, e), 1e30f));
    }
    return out;
}

std::vector<float> randomFloats(int n) {
    // A fixed seed gives the same values on each run. Random bit patterns make all exponents about
    // equally common, unlike random values, and NaN and infinity patterns are drawn and dropped.
    std::mt19937 gen(27);
    std::vector<float> out;
    while (int(out.size()) < n) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
        if (std::isfinite(f)) out.push_back(f);
    }
    return out;
}

TEST(NumberText, FloatFormsMatchTheStandardOnesEverywhere) {
    std::vector<float> values = edgeFloats();
    for (float f : randomFloats(200000)) values.push_back(f);
    int mismatches = 0;
    for (float v : values) {
        // Mismatches are counted across both forms, but only the first nine raise a message each;
        // the count checked at the end still covers every one.
        if (floatFixedText(v) != stdFixed(v) && ++mismatches < 10)
            ADD_FAILURE() << "fixed " << stdFixed(v) << " gave " << floatFixedText(v);
        if (floatShortestText(v) != stdShortest(v) && ++mismatches < 10)
            ADD_FAILURE() << "shortest " << stdShortest(v) << " gave " << floatShortestText(v);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberText, GeneralDoubleMatchesTheStandardOne) {
    // 99.99999999999999 rounds up to 100 at precision 15, carrying into a new digit, and 5e-324 is
    // the smallest subnormal double.
    const double cases[] = {123.45, 50, 1000, 99.99999999999999,  1e15,        1e16,
                            1.5e-5, 0,  -0.0, 33.333333333333336, 1234567.891, 1e300,
                            5e-324};
    for (double v : cases)
        for (int precision : {1, 6, 15, 17})
            EXPECT_EQ(doubleGeneralText(v, precision), stdGeneral(v, precision));
}

TEST(NumberText, ParsingReadsAndRefusesAsTheStandardDoes) {
    const char* inputs[] = {"0",
                            "1.5",
                            "-2.25",
                            ".5",
                            "5.",
                            "1e10",
                            "1E-3",
                            "1e",
                            "1e+",
                            "-",
                            "+1",
                            " 1",
                            "0x10",
                            "inf",
                            "-INF",
                            "infinity",
                            "infx",
                            "nan",
                            "NaN(12)",
                            "nan(",
                            "1e39",
                            "-1e39",
                            "1e-46",
                            "1e-40",
                            "1.17549435e-38",
                            "3.4028235e38",
                            "3.4028236e38",
                            "abc",
                            "",
                            "1.2.3",
                            "12abc",
                            "0e999",
                            "000.000",
                            "1e-50",
                            "123456789012345678901234567890"};
    for (const char* in : inputs) {
        const std::string_view text(in);
        float expected = 0;
        const auto r =
            std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::general);
        const NumberParse<float> mine = parseFloatText(text);
        // The error codes must match for every input, including out-of-range cases such as 1e39.
        EXPECT_EQ(mine.ec, r.ec) << in;
        // from_chars leaves ptr at the start when nothing matched, so the consumed count is
        // compared only for inputs with a number pattern, range errors included.
        if (r.ec != std::errc::invalid_argument) {
            EXPECT_EQ(mine.used, std::size_t(r.ptr - text.data())) << in;
        }
        if (r.ec == std::errc()) {
            // Comparing bits tells -0.0 from 0.0 and keeps NaN comparable, which == would not.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(mine.value), std::bit_cast<std::uint32_t>(expected)) << in;
        }
        // The double path checks success cases only: the value by ==, or both NaN, so its sign of
        // zero is not compared.
        double expectedDouble = 0;
        const auto rd = std::from_chars(text.data(), text.data() + text.size(), expectedDouble,
                                        std::chars_format::general);
        const NumberParse<double> mineDouble = parseDoubleText(text);
        EXPECT_EQ(mineDouble.ec, rd.ec) << in;
        if (rd.ec == std::errc()) {
            EXPECT_EQ(mineDouble.used, std::size_t(rd.ptr - text.data())) << in;
            EXPECT_TRUE(mineDouble.value == expectedDouble ||
                        (std::isnan(mineDouble.value) && std::isnan(expectedDouble)))
                << in;
        }
    }
    // Every printed float reads back as itself.
    for (float v : randomFloats(20000)) {
        // The shortest text has the fewest digits that still read back to the same float, so
        // parsing must return v exactly.
        const std::string text = floatShortestText(v);
        EXPECT_EQ(parseFloatText(text).value, v) << text;
    }
}

}  // namespace
}  // namespace mirandel
