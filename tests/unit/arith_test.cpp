// Rounding conversions, truncating division and fixed-point money.
#include "state/arith.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mirandel;

TEST(Rounding, HalvesGoToEven) {
    struct Case {
        double in;
        double out;
    };
    // Only an exact half goes to even: 2.5 and -2.5 give 2 and -2 and 3.5 gives 4, while 2.4999
    // and 2.5001 round to the nearer whole number as usual.
    for (Case c :
         {Case{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}})
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, ConversionsFailWhenTheValueDoesNotFit) {
    // Each conversion rounds half to even first and then checks the range. So 254.5 gives 254,
    // 255.5 rounds to 256 and is refused, and -0.5 rounds to zero, which fits.
    EXPECT_EQ(toByte(254.5), 254);
    EXPECT_EQ(toByte(255.49), 255);
    EXPECT_EQ(toByte(-0.5), 0);  // rounds to 0, which fits
    EXPECT_THROW(toByte(255.5), OverflowError);
    EXPECT_THROW(toByte(-0.51), OverflowError);
    EXPECT_EQ(toShort(32767.4), 32767);
    EXPECT_THROW(toShort(32767.5), OverflowError);
    EXPECT_THROW(toShort(-32768.6), OverflowError);
    EXPECT_EQ(toLong(2147483647.4), 2147483647);
    EXPECT_THROW(toLong(2147483647.5), OverflowError);
    EXPECT_THROW(toLong(std::numeric_limits<double>::quiet_NaN()), OverflowError);
    EXPECT_THROW(toLong(std::numeric_limits<double>::infinity()), OverflowError);
}

TEST(Division, TruncatesTowardZero) {
    // As with C++ integer division, -7 by 2 gives -3 with remainder -1, and a zero divisor throws
    // instead.
    EXPECT_EQ(divInt(7, 2), 3);
    EXPECT_EQ(divInt(-7, 2), -3);
    EXPECT_EQ(modInt(-7, 2), -1);
    EXPECT_EQ(modInt(125, 12), 5);
    EXPECT_THROW(divInt(1, 0), OverflowError);
}

TEST(Currency, KeepsFourDecimalsAndRefusesOverflow) {
    // Raw values count ten-thousandths of a yen: 0.03125 is 312.5 raw and goes to the even 312,
    // and 0.09375 is 937.5 and goes to 938.
    EXPECT_EQ(Currency::fromDouble(0.03125).raw(), 312);  // half to even at the fourth decimal
    EXPECT_EQ(Currency::fromDouble(0.09375).raw(), 938);
    EXPECT_EQ(Currency::fromYen(10'000'000).text(), "10000000");
    EXPECT_EQ(Currency::fromDouble(-1234.5).text(), "-1234.5");
    EXPECT_EQ(Currency::fromDouble(2.5).roundedYen(), 2);
    EXPECT_EQ(Currency::fromDouble(-3.5).roundedYen(), -4);
    Currency max = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(max + Currency::fromRaw(1), OverflowError);
    EXPECT_THROW(Currency::fromDouble(1e15), OverflowError);  // beyond 922,337,203,685,477 yen
    EXPECT_THROW(Currency::fromYen(std::numeric_limits<std::int64_t>::max() / 1000), OverflowError);
    EXPECT_EQ(Currency::fromRaw(std::numeric_limits<std::int64_t>::min()).text(), "-922337203685477.5808");
}
