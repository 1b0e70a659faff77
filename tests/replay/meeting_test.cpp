// The management meeting and the event chooser as the player presses them: the step bar and its caps,
// the rows and headings, reopening, and the chooser's rows, funds, repeat mark, OK and back button.
#include <functional>
#include <string>
#include <vector>

#include "month_session.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

using Sounds = std::vector<int>;

// Fixture for the meeting screen: it opens the meeting and the event chooser through panel
// presses, turns meeting row numbers into panel y positions, and reads single pixels back from the
// panel image (P2) and the map image (P1).
class Meeting : public MonthTest {
  protected:
    // Pressing (70, 298) on the panel must land in mode 31. Because the ASSERT sits in a void
    // helper, a failure ends only the helper, not the calling test.
    void openMeeting() {
        panel(70, 298);  // "      経営会議"
        ASSERT_EQ(state().uiMode, 31);
    }
    // Meeting rows 1..11 sit on screen rows 1, 2, 4..7 and 9..13 of 17 pixels from y 143.
    static double rowY(int row) {
        // Screen rows 3 and 8 are headings, so rows past them shift down by one and by two. Row 3
        // is screen row 4, giving y 143 + 68 + 8 = 219. Row 7 is screen row 9, giving y 304. Both
        // match the RowCase table.
        const int screenRow = row <= 2 ? row : row <= 6 ? row + 1 : row + 2;
        return 143 + 17 * screenRow + 8;
    }
    void selectRow(int row) { panel(70, rowY(row)); }
    // Row 11 is the event-plan row. Selecting it switches to mode 30, where the chooser is drawn
    // on the map.
    void openChooser() {
        openMeeting();
        selectRow(11);
        ASSERT_EQ(state().uiMode, 30);
    }
    std::uint32_t panelAt(int x, int y) { return game().surf.P2.img.at(x, y); }
    std::uint32_t mapAt(int x, int y) { return game().surf.P1.img.at(x, y); }
};

// The four buttons of the step bar.
constexpr double kPlus10 = 30, kPlus1 = 60, kMinus1 = 90, kMinus10 = 115, kBarY = 144;

// Each case runs in this order: setup on a fresh state, open the meeting, select the row, drain
// the sounds, press each x at kBarY, then compare one field and the sounds heard.
struct StepCase {
    const char* what;
    int row;
    std::function<void(GameState&)> setup;
    std::vector<double> presses;  // x on the step bar
    std::function<int(const GameState&)> field;
    int value;
    Sounds sounds;
};

// The sound lists count one 2 for each accepted press; refused presses are silent. For example,
// five of six +1 presses from 2995 are accepted before 3000.
TEST_F(Meeting, StepBarStaysInRangeAndWithinWhatTheFundsPay) {
    const auto fee = [](const GameState& s) -> int { return s.admissionFee; };
    const auto budget = [](const GameState& s) -> int { return s.devBudget; };
    const auto tv = [](const GameState& s) -> int { return s.adCount[0]; };
    const auto posters = [](const GameState& s) -> int { return s.adCount[3]; };
    const auto sweepers = [](const GameState& s) -> int { return s.staffCount[0]; };
    const auto mechanics = [](const GameState& s) -> int { return s.staffCount[1]; };
    const auto characters = [](const GameState& s) -> int { return s.staffCount[3]; };
    const std::vector<StepCase> cases = {
        {"fee 2995 + 10 is refused",
         1,
         [](GameState& s) { s.admissionFee = 2995; },
         {kPlus10},
         fee,
         2995,
         {}},
        {"fee reaches 3000 but not 3001", 1, [](GameState& s) { s.admissionFee = 2995; },
         std::vector<double>(6, kPlus1), fee, 3000, Sounds(5, 2)},
        {"development with 120,000 yen: + 10 from 0 gives 2",
         2,
         [](GameState& s) { s.funds = Currency::fromYen(120'000); },
         {kPlus10},
         budget,
         2,
         {2}},
        {"TV orders at 5 with 30,000,000 yen: + 1 gives 3",
         7,
         [](GameState& s) {
             // At 30,000,000 yen the expected 3 orders, and 2 orders at 29,999,999 below, fit a
             // cap of funds div 10,000,000 applied after the step.
             s.adCount[0] = 5;
             s.funds = Currency::fromYen(30'000'000);
         },
         {kPlus1},
         tv,
         3,
         {2}},
        {"staff at 95: + 10 refused, + 1 five times reaches 100, a sixth is refused",
         3,
         [](GameState& s) { s.staffCount[0] = 95; },
         {kPlus10, kPlus1, kPlus1, kPlus1, kPlus1, kPlus1, kPlus1},
         sweepers,
         100,
         Sounds(5, 2)},
        {"- 1 at 0 is refused", 6, [](GameState&) {}, {kMinus1}, characters, 0, {}},
        {"- 10 from 25 posters",
         10,
         [](GameState& s) {
             s.adCount[3] = 25;
             s.funds = Currency::fromYen(100'000'000);
         },
         {kMinus10},
         posters,
         15,
         {2}},
        {"the divider at x 74 steps by 0 but is heard",
         4,
         [](GameState& s) { s.staffCount[1] = 7; },
         {74},
         mechanics,
         7,
         {2}},
        {"a step of 0 still cuts orders back to what the funds pay",
         7,
         [](GameState& s) {
             s.adCount[0] = 5;
             s.funds = Currency::fromYen(29'999'999);
         },
         {74},
         tv,
         2,
         {2}},
        {"with no funds the budget can only go to 0",
         2,
         [](GameState& s) {
             s.devBudget = 3;
             // A default Currency is taken here as no funds, so any budget above 0 is cut back to
             // 0.
             s.funds = Currency();
         },
         // - 10 gives -7, refused; + 1 gives 4, cut back to 0 div 50,000 = 0; - 1 then gives -1, refused.
         {kMinus10, kPlus1, kMinus1},
         budget,
         0,
         {2}},
        {"the bar's edges are inside: x 24 is + 10, x 124 is - 10",
         5,
         [](GameState& s) { s.staffCount[2] = 20; },
         {24, 124, 124},
         [](const GameState& s) -> int { return s.staffCount[2]; },
         10,
         {2, 2, 2}},
    };
    // Each case rebuilds the fixture with TearDown and SetUp, so fields and sounds from the
    // previous case never carry over.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.setup(state());
        openMeeting();
        // The meeting opens on row 1, so only other rows need a press before the step bar is used.
        if (c.row != 1) selectRow(c.row);
        ASSERT_EQ(state().selection, c.row);
        // This discards the sounds of opening and selecting, so only the step-bar presses are
        // compared.
        effects();
        for (double x : c.presses) panel(x, kBarY);
        EXPECT_EQ(c.field(state()), c.value);
        EXPECT_EQ(effects(), c.sounds);
    }
}

// Each listed point sits just outside the bar (x 24..124, y 136..152), outside the rows, or
// outside the panel's sides. None of them may change the fee or the selection, or make a sound.
TEST_F(Meeting, StepBarTakesItsRowsEdgesAndNothingAroundIt) {
    openMeeting();
    effects();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{23.5, 144},
                                                                     {124.5, 144},
                                                                     {70, 135.5},
                                                                     {70, 155},
                                                                     {70, 161.5},
                                                                     {70, 380.5},
                                                                     {9, 200},
                                                                     {141, 200}})
        panel(x, y);
    EXPECT_EQ(state().admissionFee, 50);
    EXPECT_EQ(state().selection, 1);
    EXPECT_TRUE(effects().empty());
    // Both edge rows of the bar at x 70 count as +1, so the fee goes from 50 to 52.
    panel(70, 136);
    panel(70, 152);
    EXPECT_EQ(state().admissionFee, 52);
}

struct RowCase {
    double y;
    int selection;  // 0: unchanged from row 5
    Sounds sounds;
};

// Worked examples: y 270.4 gives round(127.4) = 127, div 17 = 7, which is meeting row 6. y 202
// gives 59 div 17 = 3, a heading, which keeps row 5 silently.
TEST_F(Meeting, RowsAreChosenEverySeventeenPixelsAndTheHeadingsDoNothing) {
    // r = round(y - 143) div 17; screen rows 3 and 8 are the headings.
    const RowCase cases[] = {
        {162, 1, {2}},   {168, 1, {2}}, {185, 2, {2}}, {202, 0, {}},   {219, 3, {2}},
        {270.4, 6, {2}}, {287, 0, {}},  {304, 7, {2}}, {363, 10, {2}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.y);
        TearDown();
        SetUp();
        openMeeting();
        selectRow(5);
        effects();
        panel(70, c.y);
        // A selection of 0 in the table means the press must leave row 5 selected.
        const int selected = c.selection == 0 ? 5 : c.selection;
        EXPECT_EQ(state().selection, selected);
        EXPECT_EQ(effects(), c.sounds);
        // The highlight frames the selected row in yellow and hides the others in the background colour.
        const int frames[] = {162, 179, 213, 230, 247, 264, 298, 315, 332, 349, 366};
        for (int row = 1; row <= 11; ++row)
            EXPECT_EQ(panelAt(8, frames[row - 1]), paletteRgb(row == selected ? kYellow : kOliveBrown))
                << row;
    }
}

TEST_F(Meeting, ScreenAsDrawnAndReopenedOnRowOne) {
    state().devBudget = 10;
    openMeeting();
    EXPECT_EQ(panelAt(6, 117), paletteRgb(kOliveBrown));
    EXPECT_EQ(panelAt(15, 121), paletteRgb(kLightGreen));
    EXPECT_EQ(panelAt(24, 136), paletteRgb(kDarkBlue));
    // These columns sit between the button positions 30/60, 60/90 and 90/115. At the bar's top and
    // bottom rows they stay dark blue, while x 60 on the bottom row is dark green.
    for (int x : {43, 74, 105}) {
        EXPECT_EQ(panelAt(x, 137), paletteRgb(kDarkBlue)) << x;
        EXPECT_EQ(panelAt(x, 151), paletteRgb(kDarkBlue)) << x;
    }
    EXPECT_EQ(panelAt(60, 151), paletteRgb(kDarkGreen));
    EXPECT_EQ(panelAt(8, 162), paletteRgb(kYellow));
    // The budget's value "50万" is printed in white inside its box.
    bool white = false;
    // This scans the whole value box rather than fixed pixels, so the check does not depend on
    // where the glyphs fall.
    for (int x = 86; x <= 137; ++x)
        for (int y = 180; y <= 192; ++y) white = white || panelAt(x, y) == paletteRgb(kWhite);
    EXPECT_TRUE(white);

    // A row other than 1 is selected before leaving, so the check after reopening shows that the
    // selection is reset.
    selectRow(9);
    panel(70, 105);  // back
    EXPECT_EQ(state().uiMode, 4);
    openMeeting();
    EXPECT_EQ(state().selection, 1);
}

// While the chooser is open the selection is 0, and the chooser's frame and highlight are drawn on
// the map image.
TEST_F(Meeting, RowElevenOpensTheChooserAndAfterItsOkTheStepBarDoesNothing) {
    openChooser();
    EXPECT_EQ(state().selection, 0);
    EXPECT_EQ(mapAt(183, 243), paletteRgb(kDarkBlue));
    EXPECT_EQ(mapAt(187, 263), paletteRgb(kYellow));
    EXPECT_EQ(mapAt(187, 281), paletteRgb(kDarkBlue));
    EXPECT_EQ(mapAt(381, 247), paletteRgb(kDarkGreen));
    // Panel presses while the chooser is open reach no meeting row.
    effects();
    panel(70, 168);
    panel(30, kBarY);
    EXPECT_EQ(state().selection, 0);
    EXPECT_EQ(state().admissionFee, 50);
    EXPECT_TRUE(effects().empty());

    // OK returns to the meeting with row 11 selected and one sound 2. The map is repainted over
    // the chooser.
    map(400, 254);  // OK
    EXPECT_EQ(state().uiMode, 31);
    EXPECT_EQ(state().selection, 11);
    EXPECT_NE(mapAt(183, 243), paletteRgb(kDarkBlue));  // the map is redrawn over the chooser
    EXPECT_EQ(effects(), Sounds{2});
    // With the event-plan row selected the step bar changes nothing, silently.
    for (double x : {kPlus10, kPlus1, 74.0, kMinus1, kMinus10}) panel(x, kBarY);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(state().admissionFee, 50);
}

// The month is written to monthsElapsed and parkFlags[3], month + 1 to parkFlags[4], the plan to
// parkFlags[2] and last month's plan to parkFlags[5]. With right set, every press, OK included,
// uses the right button.
struct ChooserCase {
    const char* what;
    int month;
    std::int64_t funds;
    int plan, lastPlan;
    std::vector<std::pair<double, double>> presses;  // map pixels
    bool right;
    Sounds sounds;  // of the presses before OK
    int planAfterOk;
};

// The chooser's three offer rows, pressed at x 250. Row 1 accepts y strictly between 281 and 296.
constexpr std::pair<double, double> kRow0{250, 270}, kRow1{250, 288}, kRow2{250, 325};

TEST_F(Meeting, ChooserRowsFundsAndTheRepeatMark) {
    // The repeat mark shows as 35 against a plain 5. The 1,500,000 / 1,499,999 pair puts the cost
    // of offer 5 exactly at the funds limit, and a refused row leaves the plan at 0.
    const std::vector<ChooserCase> cases = {
        {"month 0: the first offer is empty and cannot be chosen",
         0,
         10'000'000,
         0,
         0,
         {kRow1},
         false,
         {},
         0},
        {"month 0: the second offer is the flower festival", 0, 10'000'000, 0, 0, {kRow2}, false, {2}, 1},
        {"reopened with a plan, OK at once cancels it", 4, 10'000'000, 3, 0, {}, false, {}, 0},
        {"back to none", 4, 10'000'000, 0, 0, {kRow2, kRow0}, false, {2, 2}, 0},
        {"last month's event again carries the mark", 5, 10'000'000, 0, 5, {kRow1}, false, {2}, 35},
        {"a third time running still carries it", 5, 10'000'000, 0, 35, {kRow1}, false, {2}, 35},
        {"the plan already made stays as it is", 5, 10'000'000, 35, 0, {kRow1}, false, {2}, 35},
        {"funds of exactly the cost", 5, 1'500'000, 0, 0, {kRow1}, false, {2}, 5},
        {"one yen less", 5, 1'499'999, 0, 0, {kRow1}, false, {}, 0},
        {"between the rows",
         5,
         10'000'000,
         0,
         0,
         {{250, 279}, {250, 281}, {250, 296}, {250, 300}, {250, 318}},
         false,
         {},
         0},
        {"row 1 lies strictly between 281 and 296", 5, 10'000'000, 0, 0, {{250, 281.5}}, false, {2}, 5},
        {"the list's edges: x 187 and 340 inside, 341 and y 334 outside",
         5,
         10'000'000,
         0,
         0,
         {{187, 325}, {340, 288}, {341, 270}, {250, 334}},
         false,
         {2, 2},
         5},
        {"the right button acts alike", 5, 10'000'000, 0, 0, {kRow2}, true, {2}, 6},
    };
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        GameState& s = state();
        s.monthsElapsed = static_cast<Byte>(c.month);
        s.parkFlags[3] = static_cast<Byte>(c.month);
        s.parkFlags[4] = static_cast<Byte>(c.month + 1);
        s.funds = Currency::fromYen(c.funds);
        s.parkFlags[2] = static_cast<Byte>(c.plan);
        s.parkFlags[5] = static_cast<Byte>(c.lastPlan);
        openChooser();
        effects();
        // Presses only pick a row; the plan is written only when OK is pressed below.
        for (const auto& [x, y] : c.presses) map(x, y, c.right);
        EXPECT_EQ(effects(), c.sounds);
        map(400, 254, c.right);
        EXPECT_EQ(s.parkFlags[2], c.planAfterOk);
        EXPECT_EQ(s.uiMode, 31);
        EXPECT_EQ(s.selection, 11);
    }
}

// OK's inside is strictly between x 380 and 436 and y 246 and 262. Points on any of these edges
// leave the chooser open.
TEST_F(Meeting, OkIsStrictlyInsideItsButton) {
    openChooser();
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{380, 254}, {436, 254}, {400, 246}, {400, 262}})
        map(x, y);
    EXPECT_EQ(state().uiMode, 30);
    map(380.5, 261.5);
    EXPECT_EQ(state().uiMode, 31);
}

// A row is picked but OK is never pressed. Leaving through the panel's back button then keeps plan
// 6, repaints the map, and makes sound 1 rather than 2.
TEST_F(Meeting, BackFromTheChooserKeepsThePlan) {
    state().monthsElapsed = 5;
    state().parkFlags = {0, 0, 6, 5, 6, 0};
    openChooser();
    map(kRow1.first, kRow1.second);
    effects();
    panel(70, 105);
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().parkFlags[2], 6);
    EXPECT_NE(mapAt(183, 243), paletteRgb(kDarkBlue));
    EXPECT_EQ(effects(), Sounds{1});
}

}  // namespace
}  // namespace mirandel::testing
