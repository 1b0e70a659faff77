// The meeting's value rows are alike: a field, its largest value and, where the funds must pay for it, the
// price of one unit. The event plan is the chooser's row, checked against the funds when it is highlighted
// and stored when OK closes the chooser.
#include "sim/management.h"

#include <array>
#include <cstdint>
#include <string>

#include "sim/accounts.h"
#include "sim/events.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

struct DecisionRow {
    int (*get)(const GameState& s);
    void (*set)(GameState& s, int v);
    int maximum;
    std::int64_t unitCost;  // yen of one unit when the funds cap the row, 0 when they do not
};

// One element of a byte array of the state: a staff count or an advertising order.
template <auto Field, std::size_t K>
int element(const GameState& s) {
    return (s.*Field)[K];
}
template <auto Field, std::size_t K>
void setElement(GameState& s, int v) {
    (s.*Field)[K] = static_cast<Byte>(v);
}

constexpr int kCountMax = kMaxStaff;  // the budget and the orders stop at the same hundred as the staff

// Rows 1..10 at [row - 1].
constexpr std::array<DecisionRow, kValueRows> kDecisionRows = {{
    {[](const GameState& s) -> int { return s.admissionFee; },
     [](GameState& s, int v) { s.admissionFee = static_cast<Short>(v); }, 3000, 0},
    {[](const GameState& s) -> int { return s.devBudget; }, [](GameState& s, int v) { s.devBudget = v; },
     kCountMax, 50'000},
    {&element<&GameState::staffCount, 0>, &setElement<&GameState::staffCount, 0>, kCountMax, 0},
    {&element<&GameState::staffCount, 1>, &setElement<&GameState::staffCount, 1>, kCountMax, 0},
    {&element<&GameState::staffCount, 2>, &setElement<&GameState::staffCount, 2>, kCountMax, 0},
    {&element<&GameState::staffCount, 3>, &setElement<&GameState::staffCount, 3>, kCountMax, 0},
    {&element<&GameState::adCount, 0>, &setElement<&GameState::adCount, 0>, kCountMax, 10'000'000},
    {&element<&GameState::adCount, 1>, &setElement<&GameState::adCount, 1>, kCountMax, 6'500'000},
    {&element<&GameState::adCount, 2>, &setElement<&GameState::adCount, 2>, kCountMax, 3'500'000},
    {&element<&GameState::adCount, 3>, &setElement<&GameState::adCount, 3>, kCountMax, 1'200'000},
}};

const DecisionRow& decisionRow(int row) {
    return kDecisionRows[static_cast<std::size_t>(row - 1)];
}

// The event offered in chooser row 1 or 2.
int offerOf(const GameState& s, int row) {
    return s.parkFlags[static_cast<std::size_t>(row + 2)];
}

bool fundsPayFor(const GameState& s, int event) {
    std::string record;
    lookupEvent(event, record);
    return Currency::fromYen(static_cast<std::int64_t>(eventCost(record)) * 10'000) <= s.funds;
}

void openEventPlans(GameState& s) {
    s.uiMode = mode::kEventChooser;
    s.selection = 0;
}

}  // namespace

int meetingValue(const GameState& s, int row) {
    return decisionRow(row).get(s);
}

Currency meetingRowCost(const GameState& s, int row) {
    if (row < kBudgetRow || row > kValueRows) return Currency();
    const int v = meetingValue(s, row);
    // The staff are charged at the rate of the month they work, the one the next month's step counts.
    if (row >= kFirstStaffRow && row < kFirstAdRow) return personnelCost(v, s.monthsElapsed + 1);
    return Currency::fromYen(static_cast<std::int64_t>(v) * decisionRow(row).unitCost);
}

void startMeeting(GameState& s) {
    s.uiMode = mode::kMeeting;
    s.selection = kFeeRow;
}

MeetingStep stepMeetingRow(GameState& s, int step) {
    if (s.selection < 1 || s.selection > kValueRows) return {};
    const DecisionRow& r = decisionRow(s.selection);
    std::int64_t n = static_cast<std::int64_t>(r.get(s)) + step;
    // What the funds cannot pay for is cut back to what they can, whichever way the step went.
    if (r.unitCost != 0 && Currency::fromYen(n * r.unitCost) > s.funds) n = s.funds.roundedYen() / r.unitCost;
    if (n < 0 || n > r.maximum) return {};
    r.set(s, static_cast<int>(n));
    return {true, static_cast<int>(n)};
}

MeetingRowChoice selectMeetingRow(GameState& s, int row) {
    s.selection = static_cast<Byte>(row);
    const bool opens = row == kEventPlanRow;
    if (opens) openEventPlans(s);
    return {row, opens};
}

EventRowChoice selectEventRow(GameState& s, int row) {
    if (row == 1 && s.monthsElapsed == 0) return {};
    if (row != 0 && !fundsPayFor(s, offerOf(s, row))) return {};
    s.selection = static_cast<Byte>(row);
    return {true};
}

EventPlanChoice confirmEventPlan(GameState& s) {
    s.uiMode = mode::kMeeting;
    const Byte before = s.parkFlags[2];
    if (s.selection == 0) {
        s.parkFlags[2] = 0;
    } else {
        const int e = offerOf(s, s.selection);
        if (e != s.parkFlags[2] % kRepeatMark)
            s.parkFlags[2] = static_cast<Byte>(e == s.parkFlags[5] % kRepeatMark ? e + kRepeatMark : e);
    }
    s.selection = kEventPlanRow;
    return {s.parkFlags[2], s.parkFlags[2] != before};
}

}  // namespace mirandel
