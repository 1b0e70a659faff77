// Money grouped by 兆, 億 and 万.
#include <gtest/gtest.h>

#include "ui/money_display.h"

using namespace mirandel;

// Digits are grouped in fours from the right, each group above the lowest marked with 万, 億 or 兆,
// and inner zero groups stay written out. formatManYen drops the lowest group, so 50,000 becomes
// 5万.
TEST(FormatYen, GroupsByTenThousands) {
    struct Case {
        double yen;
        const char* full;
        const char* man;
    };
    for (Case c : {Case{0, "0", "0"},
                   {1200, "1200", "1200"},
                   {50'000, "5万0000", "5万"},
                   {10'000'000, "1000万0000", "1000万"},
                   {100'000'000, "1億0000万0000", "1億0000万"},
                   {-5'000'000, "-500万0000", "-500万"},
                   {1.2e12, "1兆2000億0000万0000", "1兆2000億0000万"},
                   {-9999, "-万9999", "-万"}}) {  // the minus sign counts as a digit place
        EXPECT_EQ(formatYen(Currency::fromDouble(c.yen)), c.full) << c.yen;
        EXPECT_EQ(formatManYen(Currency::fromDouble(c.yen)), c.man) << c.yen;
    }
}
