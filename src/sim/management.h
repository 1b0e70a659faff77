// The player's decisions for the coming months: the management meeting's rows (the admission fee, the
// development budget, the four kinds of staff and the advertising orders in four media) and the event plan
// chosen from its last row. Nothing is paid here; the business month charges what they set.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// The meeting's rows as selection names them while the meeting is open: rows 1..10 hold a value, the last
// row opens the event plans.
constexpr int kFeeRow = 1;
constexpr int kBudgetRow = 2;
constexpr int kFirstStaffRow = 3;  // sweepers, mechanics, guards, characters
constexpr int kFirstAdRow = 7;     // television, newspaper, magazine, posters
constexpr int kValueRows = 10;
constexpr int kEventPlanRow = 11;
constexpr int kMaxStaff = 100;  // of each kind

// The value of meeting row 1..10 in its own unit: 10 yen, 50,000 yen, persons or orders.
int meetingValue(const GameState& s, int row);

// What meeting row 2..10 costs a month at its current setting, as the month that follows charges it: the
// development budget, the row's staff at that month's rate, the row's advertising orders. Nothing for the
// fee, which earns, and for the event-plan row, whose plan costs what the chooser shows.
Currency meetingRowCost(const GameState& s, int row);

// The meeting opens with its first row selected.
void startMeeting(GameState& s);

// A press on the step bar (+10, +1, -1, -10; 0 on the divider) for the selected row. The funds cap the
// budget and the orders whichever way the step goes; a value out of the row's range is refused, and so is
// every step while no value row is selected.
struct MeetingStep {
    bool accepted = false;
    int value = 0;  // the row's value afterwards
};
MeetingStep stepMeetingRow(GameState& s, int step);

// Selects meeting row 1..11. The event-plan row opens the chooser, which starts on "none" and keeps its own
// row in selection until it closes; row is the meeting row chosen, for its highlight.
struct MeetingRowChoice {
    int row = 0;
    bool opensEventPlans = false;
};
MeetingRowChoice selectMeetingRow(GameState& s, int row);

// Highlights chooser row 0 (none), 1 or 2 (this month's offers). Refused when the row's offer costs more
// than the funds hold, and for the first offer in the first month, which has none.
struct EventRowChoice {
    bool accepted = false;
};
EventRowChoice selectEventRow(GameState& s, int row);

// OK in the chooser: the highlighted row becomes the plan and the meeting goes on at its last row. Choosing
// the plan already held keeps it as it is; last month's event again carries the repeat mark.
struct EventPlanChoice {
    int plan = 0;  // 0 none, otherwise the event, plus the repeat mark
    bool changed = false;
};
EventPlanChoice confirmEventPlan(GameState& s);

}  // namespace mirandel
