// The consultant's advice: one entry a month in table order as the finance report opens, the one-in-20
// month without advice, paging the given entries, cycling through the whole table, free games, and advice
// records from a damaged park.
#include "screens/consultant.h"

#include <string>
#include <vector>

#include "report_session.h"
#include "state/shared_fields.h"

namespace mirandel::testing {
namespace {

using Sounds = std::vector<int>;

// Draws for the consultant: floor(20 r) is 4 only for r in [0.2, 0.25).
constexpr double kAdvise = 0.0, kSilent = 0.2;

class ConsultantTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        if (HasFatalFailure()) return;
        startPark(true);
        layOutSmallPark();
    }
    std::string given(int n) {
        return std::string(std::size_t(n), '1') + std::string(std::size_t(49 - n), '0');
    }
    void openWith(double draw) {
        session().random().queue(draw);
        openFinanceReport();
        ASSERT_EQ(state().uiMode, 33);
    }
    void pressCyclingCell() { mapCell(kCyclingCell.x, kCyclingCell.y, true); }
    // The advice box shows entry n (0: only its heading).
    ::testing::AssertionResult showsAdvice(int n) {
        const Surface& m = game().surf.P1;
        if (m.img.at(40, 300) != paletteRgb(kDarkBlue) || m.img.at(39, 299) != paletteRgb(kLightGreen))
            return ::testing::AssertionFailure() << "no advice box";
        if (auto r = showsText(m, 70, 310, "< 経営コンサルタントの助言 >", kYellow); !r) return r;
        const Advice* a = adviceEntry(n);
        if (!a) {
            if (pixelsOf(m, kWhite, 41, 320, 439, 364) > 0)
                return ::testing::AssertionFailure() << "text in the box";
            return ::testing::AssertionSuccess();
        }
        if (auto r = showsText(m, 57, 327, a->first, kWhite); !r) return r;
        if (a->second.empty()) {
            if (pixelsOf(m, kWhite, 41, 344, 439, 364) > 0)
                return ::testing::AssertionFailure() << "a second line for entry " << n;
            return ::testing::AssertionSuccess();
        }
        return showsText(m, 57, 344, a->second, kWhite);
    }
    bool noAdviceBox() { return game().surf.P1.img.at(39, 330) != paletteRgb(kLightGreen); }
};

TEST(AdviceTable, FortySevenEntriesOfOneOrTwoLines) {
    EXPECT_EQ(adviceEntry(0), nullptr);
    EXPECT_EQ(adviceEntry(48), nullptr);
    for (int n = 1; n <= 47; ++n) {
        ASSERT_NE(adviceEntry(n), nullptr);
        EXPECT_FALSE(adviceEntry(n)->first.empty()) << n;
    }
    EXPECT_EQ(adviceEntry(1)->first, "ｱﾄﾗｸｼｮﾝ、みやげ屋、ﾚｽﾄﾗﾝ、トイレは");
    EXPECT_EQ(adviceEntry(3)->second, "");
    EXPECT_EQ(adviceEntry(26)->second, "   ウレトラマンショーは、ショースペースか、大劇場が必要です。");
    EXPECT_EQ(adviceEntry(29)->first, "（ｲﾍﾞﾝﾄ）キャラクターフェスタ は 、キャラクターの数が多い程、いい。 ");
    EXPECT_EQ(adviceEntry(47)->second, "ｱﾄﾗｸｼｮﾝのﾚﾍﾞﾙ合計の約４０倍が相場という感じです。");
}

// Four months of a story game: advice 1, the same advice again the same month, a month without advice,
// advice 2, cycling past it, paging the given entries, and the entry reached by cycling kept for the month.
TEST_F(ConsultantTest, OneAdviceAMonthInTableOrder) {
    GameState& s = state();
    tradeOneMonth();
    openWith(kAdvise);
    EXPECT_EQ(s.hintIndex, 1);
    EXPECT_EQ(s.adviceGiven, given(1));
    EXPECT_TRUE(showsAdvice(1));
    EXPECT_EQ(effects(), Sounds{1});
    // Opened again the same month: entry 1 again, nothing new, and no draw made.
    back();
    openWith(kSilent);
    EXPECT_EQ(s.hintIndex, 1);
    EXPECT_EQ(s.adviceGiven, given(1));
    EXPECT_TRUE(showsAdvice(1));
    EXPECT_DOUBLE_EQ(session().random().next(), kSilent);
    back();

    // Month 2: one chance in 20 of no advice this month, however often the report opens.
    tradeOneMonth();
    openWith(kSilent);
    EXPECT_EQ(s.hintIndex, 99);
    EXPECT_EQ(s.adviceGiven, given(1));
    EXPECT_TRUE(noAdviceBox());
    effects();
    pressCyclingCell();  // nothing to cycle from
    EXPECT_EQ(s.hintIndex, 99);
    EXPECT_EQ(effects(), Sounds{});
    back();
    openWith(kAdvise);
    EXPECT_EQ(s.hintIndex, 99);
    EXPECT_DOUBLE_EQ(session().random().next(), kAdvise);
    back();

    // Month 3: advice 2; the hidden right press steps on to 3, given or not, and marks nothing.
    tradeOneMonth();
    openWith(kAdvise);
    EXPECT_EQ(s.hintIndex, 2);
    EXPECT_EQ(s.adviceGiven, given(2));
    EXPECT_TRUE(showsAdvice(2));
    effects();
    pressCyclingCell();
    EXPECT_EQ(s.hintIndex, 3);
    EXPECT_TRUE(showsAdvice(3));
    EXPECT_EQ(effects(), Sounds{2});
    EXPECT_EQ(s.adviceGiven, given(2));
    // A right press elsewhere on the map does nothing.
    mapCell(14, 0, true);
    mapCell(15, 1, true);
    EXPECT_EQ(s.hintIndex, 3);
    EXPECT_EQ(effects(), Sounds{});
    // Left presses anywhere page the given entries from 1, then stop; no sound.
    mapCell(3, 3);
    EXPECT_TRUE(showsAdvice(1));
    map(479, 0);
    EXPECT_TRUE(showsAdvice(2));
    mapCell(7, 12);
    EXPECT_TRUE(showsAdvice(2));
    EXPECT_EQ(adviceToReplay(s), 3);
    EXPECT_EQ(effects(), Sounds{});
    EXPECT_EQ(s.hintIndex, 3);
    // Reopened, the report shows the entry cycling reached, and paging starts again at 1.
    back();
    openFinanceReport();
    EXPECT_TRUE(showsAdvice(3));
    mapCell(3, 3);
    EXPECT_TRUE(showsAdvice(1));
    back();

    // Month 4 gives entry 3, the first not given.
    tradeOneMonth();
    openWith(kAdvise);
    EXPECT_EQ(s.hintIndex, 3);
    EXPECT_EQ(s.adviceGiven, given(3));
}

TEST_F(ConsultantTest, CyclingReachesEntryFortySevenAndWrapsToOne) {
    GameState& s = state();
    tradeOneMonth();
    s.adviceGiven = given(45);
    openWith(kAdvise);
    EXPECT_EQ(s.hintIndex, 46);
    pressCyclingCell();
    EXPECT_EQ(s.hintIndex, 47);
    EXPECT_TRUE(showsAdvice(47));
    pressCyclingCell();
    EXPECT_EQ(s.hintIndex, 1);
    EXPECT_TRUE(showsAdvice(1));
    EXPECT_EQ(s.adviceGiven, given(46));
}

// With all 46 given the consultant has nothing new: the box shows only its heading, every month, and
// the draw of a silent month still counts.
TEST_F(ConsultantTest, AllFortySixGiven) {
    GameState& s = state();
    tradeOneMonth();
    s.adviceGiven = given(46);
    openWith(kAdvise);
    EXPECT_EQ(s.hintIndex, 0);
    EXPECT_TRUE(showsAdvice(0));
    EXPECT_EQ(s.adviceGiven, given(46));
    pressCyclingCell();  // hintIndex 0: nothing to cycle from
    EXPECT_EQ(s.hintIndex, 0);
    // Paging replays all 46 and stops before 47, which is never given.
    for (int n = 1; n <= 47; ++n) mapCell(5, 5);
    EXPECT_EQ(adviceToReplay(s), 47);
    EXPECT_TRUE(showsAdvice(46));
}

// Free games get no advice and make no draw, but the entries given earlier in the game page as before.
TEST_F(ConsultantTest, FreeGamesShowNoAdviceButPagingReplays) {
    GameState& s = state();
    tradeOneMonth();
    s.gameMode = 4;
    s.adviceGiven = given(3);
    session().random().queue(kSilent);
    openFinanceReport();
    EXPECT_EQ(s.hintIndex, 0);
    EXPECT_TRUE(noAdviceBox());
    for (int n = 1; n <= 3; ++n) {
        mapCell(5, 5);
        EXPECT_TRUE(showsAdvice(n));
    }
    mapCell(5, 5);
    EXPECT_TRUE(showsAdvice(3));
    EXPECT_EQ(adviceToReplay(s), 4);
    EXPECT_DOUBLE_EQ(session().random().next(), kSilent);
}

// Advice records from a damaged park: only "0" is taken as not given and only "1" as given, by character;
// nothing is written past the record's end and nothing outside the table is shown.
TEST_F(ConsultantTest, DamagedAdviceRecords) {
    struct Case {
        std::string record;
        int hint;           // chosen this month
        std::string after;  // the record afterwards
        int replayed;       // entries paging shows
    };
    const std::vector<Case> cases = {
        {"", 0, "", 0},
        {"1", 0, "1", 1},
        {"10", 2, "11", 2},
        {std::string(60, '1'), 0, std::string(60, '1'), 47},
        {"1x0" + std::string(46, '0'), 3, "1x1" + std::string(46, '0'), 1},
        {"１" + std::string(48, '0'), 2, "１1" + std::string(47, '0'), 0},
        {"11２" + std::string(46, '1'), 0, "11２" + std::string(46, '1'), 2},
    };
    tradeOneMonth();
    GameState& s = state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        s.hintIndex = 0;
        s.adviceGiven = c.record;
        openWith(kAdvise);
        EXPECT_EQ(s.hintIndex, c.hint);
        EXPECT_EQ(s.adviceGiven, c.after);
        EXPECT_TRUE(showsAdvice(c.hint));
        for (int n = 0; n < 60; ++n) mapCell(5, 5);
        EXPECT_EQ(adviceToReplay(s), c.replayed + 1);
        back();
    }
}

}  // namespace
}  // namespace mirandel::testing
