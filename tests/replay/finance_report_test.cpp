// The finance report: every figure of last month at its place, the cost and profit texts, labels only
// before the first month, the same amounts the month booked, and a damaged park's figures.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "report_session.h"
#include "screens/finance_screen.h"
#include "ui/money_display.h"

namespace mirandel::testing {
namespace {

using Values = std::array<std::string, kFinanceLines>;

class FinanceReportTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        if (HasFatalFailure()) return;
        startPark(false);
    }
    // A month of year 4 with every kind of income and cost.
    void prepareYearFourMonth() {
        GameState& s = state();
        s.monthsElapsed = 37;
        s.visitors = 12'345;
        s.feeLastMonth = 50;
        s.salesByKind = {Currency::fromYen(1'234'000), Currency::fromYen(567'800), Currency::fromYen(90'120)};
        s.monthCosts = {3, 150};
        s.adCost = Currency::fromYen(13'500'000);
        s.staffTotal = 10;
    }
    const Values kYearFourValues = {
        "617万2500",  // 12,345 customers x 500 yen
        "123万4000",   "56万7800", "9万0120",
        "806万4420",  // the income
        "-15万",      // 3 x 50,000
        "-1372万",    // 10 x 500,000 x 1.4^3
        "-1350万",     "-150万",
        "-2887万",      // 150,000 + 13,720,000 + 13,500,000 + 1,500,000
        "-2080万5580",  // 8,064,420 - 28,870,000
    };
};

TEST_F(FinanceReportTest, ShowsEveryFigureOfTheMonthAtItsPlace) {
    prepareYearFourMonth();
    ASSERT_EQ(financeValues(state()), kYearFourValues);
    openFinanceReport();
    EXPECT_EQ(state().uiMode, 33);
    EXPECT_EQ(effects(), std::vector<int>{1});
    const Surface& p = game().surf.P2;
    struct Place {
        int x, y;
    };
    const std::array<Place, kFinanceLines> values = {{{25, 154},
                                                      {25, 184},
                                                      {25, 214},
                                                      {25, 244},
                                                      {25, 274},
                                                      {47, 290},
                                                      {47, 305},
                                                      {47, 320},
                                                      {47, 335},
                                                      {47, 350},
                                                      {33, 369}}};
    for (std::size_t i = 0; i < kFinanceLines; ++i)
        EXPECT_TRUE(showsText(p, values[i].x, values[i].y, kYearFourValues[i], kWhite)) << "line " << i;
    const std::array<std::string_view, kFinanceLines> labels = {
        "入園料    ", "ｱﾄﾗｸｼｮﾝ",    "ﾚｽﾄﾗﾝ  ", "みやげ屋   ", "収入計    ", "開発費    ",
        "人件費    ", "広告費    ", "ｲﾍﾞﾝﾄ  ", "費用計    ",  "利益"};
    const std::array<int, kFinanceLines> labelY = {140, 170, 200, 230, 260, 290, 305, 320, 335, 350, 369};
    for (std::size_t i = 0; i < kFinanceLines; ++i)
        EXPECT_TRUE(showsText(p, 4, labelY[i], labels[i], kYellow)) << "label " << i;
    EXPECT_TRUE(showsText(p, 48, 122, "収支情報", kBlack));
    // The income and cost blocks, and the back button above the report.
    EXPECT_EQ(p.img.at(5, 138), paletteRgb(kDarkGreen));
    EXPECT_EQ(p.img.at(142, 346), paletteRgb(kDarkGreen));
    EXPECT_EQ(p.img.at(3, 383), paletteRgb(kOliveBrown));
    // The back button leaves for the main menu.
    back();
    EXPECT_EQ(state().uiMode, 4);
}

TEST_F(FinanceReportTest, OnlyTheLabelsBeforeTheFirstMonth) {
    prepareYearFourMonth();
    state().monthsElapsed = 0;
    openFinanceReport();
    EXPECT_EQ(state().uiMode, 33);
    const Surface& p = game().surf.P2;
    EXPECT_EQ(pixelsOf(p, kWhite, 2, 116, 145, 385), 0);
    EXPECT_TRUE(showsText(p, 4, 369, "利益", kYellow));
}

// How costs and the profit read: 万 units behind a minus, "0" for nothing, "-" for less than 1万, the
// personnel cost of each year, and a loss written from its absolute value.
TEST_F(FinanceReportTest, CostAndProfitTexts) {
    struct Case {
        const char* what;
        int months;
        int staff;
        int development;      // units of 50,000 yen
        std::int64_t adCost;  // yen
        std::int64_t sales;   // yen, all of it from attractions
        const char* personnel;
        const char* development_;
        const char* advertising;
        const char* profit;
    };
    const std::vector<Case> cases = {
        {"nothing spent, nothing earned", 5, 0, 0, 0, 0, "0", "0", "0", "0"},
        {"first year", 11, 10, 0, 0, 5'000'000, "-500万", "0", "0", "0"},
        {"the twelfth month already costs more", 12, 10, 0, 0, 7'000'000, "-700万", "0", "0", "0"},
        {"year 4", 36, 10, 1, 0, 13'720'000, "-1372万", "-5万", "0", "-5万0000"},
        {"year 5", 59, 1, 0, 0, 2'000'000, "-192万", "0", "0", "7万9200"},
        {"year 6: capped", 60, 10, 0, 0, 0, "-2000万", "0", "0", "-2000万0000"},
        {"from year 9: flat", 96, 10, 0, 0, 0, "-2000万", "0", "0", "-2000万0000"},
        {"twenty years", 240, 3, 100, 0, 0, "-600万", "-500万", "0", "-1100万0000"},
        {"a cost below 1万", 1, 0, 0, 9'999, 0, "0", "0", "-", "-9999"},
        {"a loss without 万", 1, 0, 0, 1'234, 0, "0", "0", "-", "-1234"},
        {"a loss of 1,234,567", 1, 0, 0, 1'234'567, 0, "0", "0", "-123万", "-123万4567"},
        {"a profit", 1, 0, 0, 1'000'000, 123'456'789, "0", "0", "-100万", "1億2245万6789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState& s = state();
        s.monthsElapsed = static_cast<Byte>(c.months);
        s.staffTotal = static_cast<Short>(c.staff);
        s.monthCosts = {c.development, 0};
        s.adCost = Currency::fromYen(c.adCost);
        s.visitors = 0;
        s.salesByKind = {Currency::fromYen(c.sales), Currency(), Currency()};
        const auto v = financeValues(s);
        ASSERT_TRUE(v);
        EXPECT_EQ((*v)[kPersonnelLine], c.personnel);
        EXPECT_EQ((*v)[kDevelopmentLine], c.development_);
        EXPECT_EQ((*v)[kAdvertisingLine], c.advertising);
        EXPECT_EQ((*v)[kEventLine], "0");
        EXPECT_EQ((*v)[kProfitLine], c.profit);
    }
}

// The report adds up what the month booked: over a traded month with staff, development and advertising,
// the funds moved by exactly the profit shown.
TEST_F(FinanceReportTest, TheProfitIsWhatTheMonthAddedToTheFunds) {
    layOutSmallPark();
    GameState& s = state();
    s.staffCount = {2, 1, 1, 3};
    s.devBudget = 2;
    s.adCount = {0, 0, 0, 1};
    const Currency before = s.funds;
    session().random().queue(0.5);  // no incident
    panel(70, 107);
    ASSERT_EQ(s.uiMode, 1);
    ASSERT_EQ(s.incident, 0);
    panel(70, 132);
    const auto v = financeValues(s);
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)[kPersonnelLine], "-350万");
    EXPECT_EQ((*v)[kDevelopmentLine], "-10万");
    EXPECT_EQ((*v)[kAdvertisingLine], "-120万");
    const Currency moved = s.funds - before;
    ASSERT_LT(moved, Currency());
    EXPECT_EQ((*v)[kProfitLine], "-" + formatYen(-moved));
}

// Figures from a damaged park: negative values show as they are, and figures that cannot be added up
// leave the report shut, like any press that cannot be carried out.
TEST_F(FinanceReportTest, DamagedFigures) {
    GameState& s = state();
    s.monthsElapsed = 3;
    s.staffTotal = -2;
    s.visitors = -100;
    s.feeLastMonth = 50;
    s.adCost = Currency::fromYen(-30'000);
    const auto v = financeValues(s);
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)[kAdmissionLine], "-5万0000");
    EXPECT_EQ((*v)[kPersonnelLine], "-100万0000");
    EXPECT_EQ((*v)[kAdvertisingLine], "-3万0000");
    openFinanceReport();
    EXPECT_EQ(s.uiMode, 33);
    back();

    s.salesByKind = {Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), Currency::fromYen(1),
                     Currency()};
    EXPECT_FALSE(financeValues(s));
    effects();
    openFinanceReport();
    EXPECT_EQ(s.uiMode, 4);
    EXPECT_EQ(effects(), std::vector<int>{});
}

}  // namespace
}  // namespace mirandel::testing
