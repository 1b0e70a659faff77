// The business month against a view that records what it is told: the order in which the month asks for
// things to be shown, the state it has written by then, and how a failure inside it ends the game.
#include "sim/month_step.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "park/catalogue.h"
#include "sim/accounts.h"
#include "sim/incidents.h"
#include "sim/management.h"
#include "sim/month_view.h"
#include "state/scripted_random.h"

namespace mirandel {
namespace {

// Every draw is 0: no growth of the base count and no breakdown.
class ZeroRandom : public RandomSource {
  public:
    double next() override { return 0; }
    void reseedFromClock() override {}
};

// Records each call by name; the call named in throwAt throws the exception made by thrower.
class RecordingView : public MonthView {
  public:
    explicit RecordingView(const GameState& s) : s_(s) {}

    std::vector<std::string> calls;
    std::vector<std::string> faults;
    std::string throwAt;
    void (*thrower)() = nullptr;
    // The state as the figures were shown.
    Currency fundsAtFigures;
    Short feeAtFigures = -1;
    Long eventCostAtFigures = -1;
    MonthFigures figures;

    void beginMonth() override { call("beginMonth"); }
    void startTradingMusic() override { call("startTradingMusic"); }
    void showTradingState() override { call("showTradingState"); }
    void showStatus() override { call("showStatus"); }
    void showWaitingBox() override { call("showWaitingBox"); }
    void showFiguresFrame() override { call("showFiguresFrame"); }
    void showDestruction() override { call("showDestruction"); }
    void showBreakdown(Cell) override { call("showBreakdown"); }
    void showWalkingFigures(std::span<const WalkingFigure>) override { call("showWalkingFigures"); }
    void showMonthFigures(const MonthFigures& f) override {
        figures = f;
        fundsAtFigures = s_.funds;
        feeAtFigures = s_.feeLastMonth;
        eventCostAtFigures = s_.monthCosts[1];
        call("showMonthFigures");
    }
    void showTradingButtons() override { call("showTradingButtons"); }
    void showEndOfOperation() override { call("showEndOfOperation"); }
    void announceRanking() override { call("announceRanking"); }
    void showStoryVerdict(const StoryJudgement&) override { call("checkStoryGoal"); }
    void showStoryResult(const StoryJudgement&) override {}
    void showIncident(std::string_view message) override { call("showIncident " + std::string(message)); }
    void showCatastrophe() override { call("showCatastrophe"); }
    void showBankruptcy(std::string_view) override { call("showBankruptcy"); }
    void showTitleMenu() override { call("showTitleMenu"); }
    void showStoryFailure() override { call("showStoryFailure"); }
    void reportFault(std::string_view what) override { faults.emplace_back(what); }

  private:
    void call(const std::string& name) {
        calls.push_back(name);
        if (name == throwAt && thrower) thrower();
    }
    const GameState& s_;
};

// One level-1 carousel above the gate, priced 100 yen, admission 500 yen: 33 customers, sales of
// 17,600 yen in the first month.
GameState smallPark() {
    GameState s;
    newGame(s);
    s.gameMode = 4;
    s.tileMap[8][14] = 14;
    s.tileFee[8][14] = 10;
    return s;
}

using Calls = std::vector<std::string>;

TEST(MonthStep, TellsItsViewWhatToShowInTheOrderOfItsSteps) {
    GameState s = smallPark();
    s.monthCosts[1] = 7;  // last month's event cost, replaced by this month's
    ZeroRandom random;
    RecordingView view(s);
    runMonthStep(s, random, view);
    EXPECT_EQ(view.calls,
              (Calls{"beginMonth", "startTradingMusic", "showTradingState", "showStatus", "showWaitingBox",
                     "showFiguresFrame", "showMonthFigures", "showTradingButtons", "showStatus"}));
    // By the time the figures are shown the sales are in the funds, the fee they were earned with is
    // remembered and the event's cost is taken from its record; the running costs come after.
    EXPECT_EQ(view.fundsAtFigures, Currency::fromYen(10'017'600));
    EXPECT_EQ(view.feeAtFigures, 50);
    EXPECT_EQ(view.eventCostAtFigures, 0);
    EXPECT_EQ(view.figures.visitors, 33);
    EXPECT_EQ(view.figures.totalSales, Currency::fromYen(17'600));
    EXPECT_EQ(view.figures.admissionSales, Currency::fromYen(16'500));
    EXPECT_EQ(view.figures.eventRecord, "      イベントはなし");
    EXPECT_TRUE(view.faults.empty());
}

TEST(MonthStep, ARefusedMonthShowsNothingButItsStart) {
    GameState s = smallPark();
    s.admissionFee = 0;
    ZeroRandom random;
    RecordingView view(s);
    // Back to construction: the month says so, and the trading screen sets the mode from it.
    EXPECT_EQ(runMonthStep(s, random, view), MonthEnd::Refused);
    EXPECT_EQ(view.calls, Calls{"beginMonth"});
}

struct Failure {
    const char* what;
    void (*thrower)();
    bool reported;
};

// A failure anywhere in the month ends the game in the meteor. The park's own numbers running out of
// range are the rules' way to that end and pass silently; anything else is a fault of the program and is
// reported besides.
TEST(MonthStep, EveryFailureEndsInTheCatastropheAndOnlyFaultsAreReported) {
    const Failure cases[] = {
        {"overflow", [] { throw OverflowError("value does not fit byte"); }, false},
        {"tile code without a facility", [] { throw UnknownKindError("facility kind 58"); }, false},
        {"fault", [] { throw std::logic_error("a broken invariant"); }, true},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = smallPark();
        s.staffCount[0] = 3;
        ZeroRandom random;
        RecordingView view(s);
        view.throwAt = "showWaitingBox";
        view.thrower = c.thrower;
        runMonthStep(s, random, view);
        EXPECT_EQ(view.faults,
                  c.reported ? std::vector<std::string>{"a broken invariant"} : std::vector<std::string>{});
        EXPECT_EQ(s.incident, incident::kCatastrophe);
        // The new-game reset has run: the park and the staff are gone, the money is the starting money.
        EXPECT_EQ(s.tileMap[8][14], 0);
        EXPECT_EQ(s.staffCount[0], 0);
        EXPECT_EQ(s.funds, Currency::fromYen(10'000'000));
        const Calls end(view.calls.end() - 3, view.calls.end());
        EXPECT_EQ(
            end, (Calls{"showCatastrophe", "showTitleMenu", "showIncident 巨大隕石が落下した。( THE END）"}));
    }
}

// A bankrupt story game hears the investor withdraw; a free game just ends.
TEST(MonthStep, BankruptcyEndsTheGameAndAStoryWithTheInvestorsFarewell) {
    for (int gameMode : {1, 3, 4}) {
        SCOPED_TRACE(gameMode);
        GameState s = smallPark();
        s.gameMode = static_cast<Byte>(gameMode);
        s.staffCount[0] = 1;
        s.funds = Currency::fromYen(500'000 - 17'600 - 1);
        ZeroRandom random;
        RecordingView view(s);
        runMonthStep(s, random, view);
        Calls end = {"showStatus", "showBankruptcy", "showTitleMenu"};
        if (gameMode != 4) end.push_back("showStoryFailure");
        EXPECT_EQ(Calls(view.calls.end() - static_cast<long>(end.size()), view.calls.end()), end);
        EXPECT_EQ(s.funds, Currency::fromYen(10'000'000));
    }
}

// What the meeting shows beside its rows is what the month then charges: the budget as monthCosts[0], the
// staff rows together as the personnel cost of staffTotal, the advertising rows as adCost. Across the
// staff rate's yearly steps (the month charged is the one after the meeting) and its flat rate from year 8.
TEST(MonthStep, ChargesWhatTheMeetingShowsBesideItsRows) {
    struct Setting {
        int monthsElapsed;
        int devBudget;
        std::array<Byte, 4> staff;
        std::array<Byte, 4> ads;
    };
    const Setting settings[] = {
        {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},        {0, 10, {10, 10, 10, 10}, {0, 0, 0, 0}},
        {11, 3, {1, 2, 3, 4}, {1, 2, 3, 4}},       {12, 100, {100, 0, 0, 7}, {100, 0, 0, 1}},
        {47, 1, {5, 0, 9, 0}, {0, 100, 100, 100}}, {95, 0, {100, 100, 100, 100}, {0, 0, 1, 0}},
        {150, 55, {3, 3, 3, 3}, {9, 9, 9, 9}},
    };
    for (const Setting& st : settings) {
        SCOPED_TRACE(st.monthsElapsed);
        GameState s = smallPark();
        s.monthsElapsed = static_cast<Byte>(st.monthsElapsed);
        s.funds = Currency::fromYen(1'000'000'000'000);
        s.devBudget = st.devBudget;
        s.staffCount = st.staff;
        s.adCount = st.ads;
        Currency budget, staff, ads;
        budget = meetingRowCost(s, kBudgetRow);
        for (int row = kFirstStaffRow; row < kFirstAdRow; ++row) staff += meetingRowCost(s, row);
        for (int row = kFirstAdRow; row <= kValueRows; ++row) ads += meetingRowCost(s, row);
        EXPECT_EQ(meetingRowCost(s, kFeeRow), Currency());
        EXPECT_EQ(meetingRowCost(s, kEventPlanRow), Currency());
        // Later months offer two different events, which draws that are all 0 would never find.
        DeterministicClock clock;
        ScriptedRandom random(clock);
        random.seed(7);
        RecordingView view(s);
        ASSERT_EQ(runMonthStep(s, random, view), MonthEnd::Traded);
        EXPECT_EQ(budget, Currency::fromYen(static_cast<std::int64_t>(s.monthCosts[0]) * 50'000));
        EXPECT_EQ(staff, personnelCost(s.staffTotal, s.monthsElapsed));
        EXPECT_EQ(ads, s.adCost);
    }
}

}  // namespace
}  // namespace mirandel
