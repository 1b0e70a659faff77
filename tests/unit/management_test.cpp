// The meeting's rules on the core library: every value row at its limits and where the funds cap it, the
// row choice that opens the event plans, and the event chooser's rows and OK with the repeat mark.
#include "sim/management.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "state/ui_mode.h"

namespace mirandel {
namespace {

// Funds large enough that no case reaches the funds cap, for the cases that test a row's own range
// alone.
constexpr std::int64_t kRich = 100'000'000'000;

// Funds are set before startMeeting, so the meeting opens with them; startMeeting also selects row
// 1, as the opening test checks.
GameState meetingState(std::int64_t fundsYen) {
    GameState s;
    newGame(s);
    s.funds = Currency::fromYen(fundsYen);
    startMeeting(s);
    return s;
}

// Index row - 1 holds row's value, so element 0 is the fee row; comparing two snapshots shows
// whether any row other than the expected one moved.
std::array<int, kValueRows> allValues(const GameState& s) {
    std::array<int, kValueRows> v{};
    for (int row = 1; row <= kValueRows; ++row) v[static_cast<std::size_t>(row - 1)] = meetingValue(s, row);
    return v;
}

// Sets row's field through the rule itself, in steps of 10 and 1 with unlimited funds.
void setRow(GameState& s, int row, int value) {
    // The caller's funds are set aside and restored at the end, so the funds a case sets later are
    // the only ones the step under test sees.
    const Currency funds = s.funds;
    // Unlimited funds keep the funds cap out of the way while the start value is reached.
    s.funds = Currency::fromYen(kRich);
    s.selection = static_cast<Byte>(row);
    // Tens first, then ones: going from 0 to 25, the tens loop stops at 20 because 20 + 10 > 25,
    // and the ones loop then climbs from 21 to 25; the down loops do the same from above.
    for (int step : {10, 1}) {
        while (meetingValue(s, row) + step <= value) stepMeetingRow(s, step);
        while (meetingValue(s, row) - step >= value) stepMeetingRow(s, -step);
    }
    s.funds = funds;
}

// One call of stepMeetingRow: the row and its start value, the funds at the moment of the step,
// the step itself, and what the row must read afterwards.
struct StepCase {
    const char* what;
    int row;
    int start;
    std::int64_t fundsRaw;  // ten-thousandths of a yen
    int step;
    int expected;
    bool accepted;
};

// Converts whole yen to raw units, so half a yen is half of kScale; the posters case adds 5'000
// raw units for its half yen.
constexpr std::int64_t yen(std::int64_t y) {
    return y * Currency::kScale;
}

TEST(MeetingRules, EveryRowStaysInItsRangeAndWithinWhatTheFundsPay) {
    const StepCase cases[] = {
        {"fee 2999 + 1 reaches 3000", 1, 2999, yen(kRich), 1, 3000, true},
        {"fee 3000 + 1 is refused", 1, 3000, yen(kRich), 1, 3000, false},
        {"fee 2995 + 10 is refused", 1, 2995, yen(kRich), 10, 2995, false},
        {"fee 5 - 10 is refused", 1, 5, yen(kRich), -10, 5, false},
        {"fee is not capped by the funds", 1, 100, 0, 10, 110, true},
        {"budget 100 + 1 is refused", 2, 100, yen(kRich), 1, 100, false},
        {"budget 0 + 10 with 120,000 yen gives 2", 2, 0, yen(120'000), 10, 2, true},
        {"budget 3 - 1 with no funds is cut to 0", 2, 3, 0, -1, 0, true},
        {"budget 3 - 10 with no funds is refused", 2, 3, 0, -10, 3, false},
        {"sweepers 99 + 1 reach 100", 3, 99, 0, 1, 100, true},
        {"mechanics 95 + 10 are refused", 4, 95, 0, 10, 95, false},
        {"guards 100 + 1 are refused", 5, 100, 0, 1, 100, false},
        {"characters 0 - 1 are refused", 6, 0, 0, -1, 0, false},
        {"staff are not capped by the funds", 6, 40, 0, -10, 30, true},
        {"TV 5 + 1 with 30,000,000 yen gives 3", 7, 5, yen(30'000'000), 1, 3, true},
        {"TV 100 + 1 is refused", 7, 100, yen(kRich), 1, 100, false},
        {"newspaper 0 + 10 with 13,000,000 yen gives 2", 8, 0, yen(13'000'000), 10, 2, true},
        {"magazine 0 + 1 with 3,499,999 yen gives 0", 9, 0, yen(3'499'999), 1, 0, true},
        {"magazine 4 + 0 is cut back too", 9, 4, yen(7'000'000), 0, 2, true},
        // 2,399,999.5 yen rounds half to even, to 2,400,000: two posters, not one.
        {"posters are cut by the funds rounded to whole yen", 10, 0, yen(2'399'999) + 5'000, 10, 2, true},
        {"posters 0 - 1 are refused", 10, 0, yen(kRich), -1, 0, false},
        {"posters 25 - 10 give 15", 10, 25, yen(kRich), -10, 15, true},
    };
    // Each case starts from its own rich meeting, so earlier cases leave nothing behind.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = meetingState(kRich);
        setRow(s, c.row, c.start);
        ASSERT_EQ(meetingValue(s, c.row), c.start);
        // Funds change only after the start value is reached, so the cap bears on the step alone;
        // in the "magazine 4 + 0" case a zero step still cuts the count to the 2 that 7,000,000
        // yen pays for.
        s.funds = Currency::fromRaw(c.fundsRaw);
        s.selection = static_cast<Byte>(c.row);
        // The snapshot is taken just before the step, and only the stepped row's entry is replaced
        // by the case's expected value.
        std::array<int, kValueRows> expected = allValues(s);
        expected[static_cast<std::size_t>(c.row - 1)] = c.expected;

        const MeetingStep step = stepMeetingRow(s, c.step);
        EXPECT_EQ(step.accepted, c.accepted);
        // A refused step's value is not checked; the unchanged fields below cover that case.
        if (c.accepted) {
            EXPECT_EQ(step.value, c.expected);
        }
        // Only the selected row's field moves, and nothing is paid.
        EXPECT_EQ(allValues(s), expected);
        EXPECT_EQ(s.funds, Currency::fromRaw(c.fundsRaw));
        EXPECT_EQ(s.selection, c.row);
    }
}

TEST(MeetingRules, TheFieldsEachRowEdits) {
    GameState s = meetingState(kRich);
    // Rows get 11 to 20, so each field's value names its row: 1 is the fee, 2 the budget, 3 to 6
    // the four staff counts and 7 to 10 the four ad counts.
    for (int row = 1; row <= kValueRows; ++row) setRow(s, row, 10 + row);
    EXPECT_EQ(s.admissionFee, 11);
    EXPECT_EQ(s.devBudget, 12);
    EXPECT_EQ(s.staffCount, (std::array<Byte, 4>{13, 14, 15, 16}));
    EXPECT_EQ(s.adCount, (std::array<Byte, 4>{17, 18, 19, 20}));
}

TEST(MeetingRules, NoStepWithoutAValueRowSelected) {
    // 0 is no selection, and kEventPlanRow opens the plans instead of holding a value, so stepping
    // from either changes nothing.
    for (int selection : {0, kEventPlanRow}) {
        SCOPED_TRACE(selection);
        GameState s = meetingState(kRich);
        s.selection = static_cast<Byte>(selection);
        const auto before = allValues(s);
        EXPECT_FALSE(stepMeetingRow(s, 1).accepted);
        EXPECT_EQ(allValues(s), before);
    }
}

TEST(MeetingRules, OpeningSelectsTheFirstRowAndTheLastRowOpensTheEventPlans) {
    GameState s;
    newGame(s);
    // A mode and selection other than the meeting's show that startMeeting resets both.
    s.uiMode = mode::kMainMenu;
    s.selection = 7;
    startMeeting(s);
    EXPECT_EQ(s.uiMode, mode::kMeeting);
    EXPECT_EQ(s.selection, 1);

    for (int row = 1; row <= kEventPlanRow; ++row) {
        SCOPED_TRACE(row);
        // The meeting is reopened for each row because choosing the event plan row leaves the
        // chooser open.
        startMeeting(s);
        const MeetingRowChoice c = selectMeetingRow(s, row);
        EXPECT_EQ(c.row, row);
        const bool opens = row == kEventPlanRow;
        EXPECT_EQ(c.opensEventPlans, opens);
        EXPECT_EQ(s.uiMode, opens ? mode::kEventChooser : mode::kMeeting);
        // The chooser starts on "none", whatever the plan is.
        EXPECT_EQ(s.selection, opens ? 0 : row);
    }
}

struct EventRowCase {
    const char* what;
    int row;
    int monthsElapsed;
    std::int64_t fundsYen;
    bool accepted;
};

TEST(EventChoiceRules, AnOfferTheFundsCannotPayForCannotBeHighlighted) {
    // Event 3 costs 100万, event 18 600万.
    const EventRowCase cases[] = {
        {"none with no funds", 0, 5, 0, true},
        {"the first offer, exactly paid for", 1, 5, 1'000'000, true},
        {"the first offer, a yen short", 1, 5, 999'999, false},
        {"the first offer in the first month, which has none", 1, 0, kRich, false},
        {"the second offer, exactly paid for", 2, 5, 6'000'000, true},
        {"the second offer, a yen short", 2, 5, 5'999'999, false},
        {"the second offer in the first month", 2, 0, kRich, true},
    };
    for (const EventRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = meetingState(c.fundsYen);
        s.monthsElapsed = static_cast<Byte>(c.monthsElapsed);
        // parkFlags[3] and [4] hold the two offers' event numbers; the month-0 cases show that the
        // first offer is refused in the first month whatever the funds.
        s.parkFlags[3] = 3;
        s.parkFlags[4] = 18;
        selectMeetingRow(s, kEventPlanRow);
        // (row + 1) % 3 maps 0 to 1, 1 to 2 and 2 to 0, so a refused press visibly leaves the
        // earlier highlight in place.
        s.selection = static_cast<Byte>((c.row + 1) % 3);  // a row other than the one pressed
        const Byte before = s.selection;
        EXPECT_EQ(selectEventRow(s, c.row).accepted, c.accepted);
        EXPECT_EQ(s.selection, c.accepted ? c.row : before);
        EXPECT_EQ(s.uiMode, mode::kEventChooser);
    }
}

struct PlanCase {
    const char* what;
    int selection;
    int plan, lastMonth;  // parkFlags[2] and [5] before OK
    int expected;
    bool changed;
};

// The cases show the repeat mark as 30 added to the event number: choosing 4 after last month's 4
// stores 34, and choosing 7 after 37 stores 37; choosing the plan already held reports no change.
TEST(EventChoiceRules, OkStoresThePlanWithTheRepeatMarkAndGoesBackToTheMeeting) {
    // The offers are events 4 and 7.
    const PlanCase cases[] = {
        {"none drops the plan", 0, 7, 0, 0, true},
        {"a new event", 1, 0, 0, 4, true},
        {"last month's event again is marked", 1, 0, 4, 34, true},
        {"last month's repeat again is marked", 2, 0, 37, 37, true},
        {"another offer replaces the plan", 2, 4, 0, 7, true},
        {"the plan already held stays unmarked", 1, 4, 4, 4, false},
        {"the plan already held stays marked", 1, 34, 0, 34, false},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = meetingState(kRich);
        s.parkFlags[3] = 4;
        s.parkFlags[4] = 7;
        s.parkFlags[2] = static_cast<Byte>(c.plan);
        s.parkFlags[5] = static_cast<Byte>(c.lastMonth);
        selectMeetingRow(s, kEventPlanRow);
        // Selection 0 is "none", 1 the first offer and 2 the second; it is set directly rather
        // than through selectEventRow.
        s.selection = static_cast<Byte>(c.selection);
        const EventPlanChoice choice = confirmEventPlan(s);
        EXPECT_EQ(choice.plan, c.expected);
        EXPECT_EQ(choice.changed, c.changed);
        EXPECT_EQ(s.parkFlags[2], c.expected);
        // parkFlags[5], last month's event, is read by OK but never written.
        EXPECT_EQ(s.parkFlags[5], c.lastMonth);
        EXPECT_EQ(s.uiMode, mode::kMeeting);
        // The meeting comes back with the event plan row still highlighted.
        EXPECT_EQ(s.selection, kEventPlanRow);
    }
}

}  // namespace
}  // namespace mirandel
