// The monthly report at the foot of the side panel: the percentage texts, the box after traded months as
// the month-start reset and the header draw it, and history values from a damaged park.
#include "ui/monthly_report.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "report_session.h"
#include "ui/money_display.h"

namespace mirandel::testing {
namespace {

TEST(MonthlyPercent, RatioTextCutToFourAfterAFallAndFiveOtherwise) {
    struct Case {
        double before;
        double last;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 100, ""},               // nothing to compare with
        {-5, 10, ""},               // nor with a negative month from a damaged park
        {10'000, 12'345, "123.4"},  // 123.45
        {1'000, 1'052, "105.2"},
        {1'000, 952, "95.2"},
        {200, 100, "50"},  // the text of 50 is only two characters
        {3, 1, "33.3"},    // 33.3333333333333
        {777, 777, "100"},
        {123, 1'230, "1000"},    // tenfold
        {100, 12'345, "12345"},  // 12345 exactly
        {7, 100'000, "14285"},   // 1428571.42857143, cut to five
        {3, 0, "0"},
        {10, -5, "-50"},  // a negative month from a damaged park
        {1e6, 1'234'567.5, "123.4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monthlyPercentText(Currency::fromDouble(c.before), Currency::fromDouble(c.last)), c.text)
            << c.before << " -> " << c.last;
    }
}

class MonthlyReportTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        if (HasFatalFailure()) return;
        startPark(false);
        layOutSmallPark();
    }
    static constexpr int kBracketLeft = 78, kBracketRight = 120;
};

TEST_F(MonthlyReportTest, AfterTheFirstMonthTheBracketsStayEmpty) {
    tradeOneMonth();
    const GameState& s = state();
    ASSERT_GT(s.monthHistory[0][1], Currency());
    const Surface& p = game().surf.P2;
    EXPECT_TRUE(showsText(p, 10, 395, "前月の客数", kYellow));
    EXPECT_TRUE(showsText(p, 13, 410, "（前々月比         %）", kYellow));
    EXPECT_TRUE(showsText(p, 10, 433, "前月の売上", kYellow));
    EXPECT_TRUE(showsText(p, 13, 462, "（前々月比         %）", kYellow));
    EXPECT_TRUE(showsText(p, 77, 395, formatYen(s.monthHistory[0][1]), kWhite));
    EXPECT_TRUE(showsText(p, 31, 447, formatYen(s.monthHistory[1][1]), kWhite));
    EXPECT_EQ(pixelsOf(p, kWhite, kBracketLeft, 410, kBracketRight, 423), 0);
    EXPECT_EQ(pixelsOf(p, kWhite, kBracketLeft, 462, kBracketRight, 475), 0);
}

// Two months traded, the second by "営業続行": going back to construction shows the second month against
// the first.
TEST_F(MonthlyReportTest, AfterTwoMonthsTheBoxComparesThem) {
    panel(70, 107);
    ASSERT_EQ(state().uiMode, 1);
    state().admissionFee = 80;  // a different second month
    panel(70, 111);
    ASSERT_EQ(state().monthsElapsed, 2);
    panel(70, 132);
    ASSERT_EQ(state().uiMode, 4);
    const auto& h = state().monthHistory;
    ASSERT_GT(h[0][0], Currency());
    ASSERT_NE(h[1][0], h[1][1]);
    const Surface& p = game().surf.P2;
    EXPECT_TRUE(showsText(p, 77, 395, formatYen(h[0][1]), kWhite));
    EXPECT_TRUE(showsText(p, 31, 447, formatYen(h[1][1]), kWhite));
    const std::string customers = monthlyPercentText(h[0][0], h[0][1]);
    const std::string sales = monthlyPercentText(h[1][0], h[1][1]);
    ASSERT_FALSE(sales.empty());
    EXPECT_TRUE(showsText(p, 80, 410, customers, kWhite));
    EXPECT_TRUE(showsText(p, 80, 462, sales, kWhite));
    // The header draws the box as well, over whatever was there.
    fillBox(game().surf.P2, 0, 385, 150, 95, kRed);
    drawHeader(game());
    EXPECT_TRUE(showsText(p, 80, 462, sales, kWhite));
    EXPECT_EQ(p.img.at(6, 391), paletteRgb(kDarkGreen));
}

// History values from a damaged park stay inside the box; nothing is drawn beyond its right edge.
TEST_F(MonthlyReportTest, ExtremeHistoryStaysInsideTheBox) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (auto [before, last] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {1, kMax}, {kMax, kMin}, {1, kMin}, {kMax, kMax}}) {
        SCOPED_TRACE(std::to_string(before) + " -> " + std::to_string(last));
        GameState& s = state();
        s.monthHistory = {{{Currency::fromRaw(before), Currency::fromRaw(last)},
                           {Currency::fromRaw(before), Currency::fromRaw(last)}}};
        Surface& p = game().surf.P2;
        fillBox(p, 0, 385, 150, 95, kRed);
        drawHeader(game());
        EXPECT_EQ(pixelsOf(p, kWhite, 143, 385, 149, 479), 0);
        EXPECT_GT(pixelsOf(p, kWhite, 77, 395, 142, 408), 0);
    }
}

}  // namespace
}  // namespace mirandel::testing
