// The management meeting as the player sees it: the labels, the step bar, each row's highlight and value
// box. What a press changes, and what it may not, is decided by the meeting's rules.
#include "screens/meeting_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "screens/event_chooser.h"
#include "sim/management.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/note.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// The rows' labels, one a row; rows 3 and 8 are blank and the two headings stand in their places.
constexpr int kLabelPieces = 13;
// TRANSLATORS: the meeting's row labels; the values stand from x 75, so a label ends before it.
constexpr std::array<std::string_view, kLabelPieces> kLabels = {N_("入園料"),
                                                                N_("開発費(月）"),
                                                                "",
                                                                N_("スイーパー"),
                                                                N_("メカニック"),
                                                                N_("ガードマン"),
                                                                N_("キャラクター"),
                                                                "",
                                                                N_("ＴＶ 1000万 *"),
                                                                N_("新聞 650万 *"),
                                                                N_("雑誌 350万 *"),
                                                                N_("貼紙 120万 *"),
                                                                N_("イベント案")};

constexpr Label kHeadings[] = {{10, 198, N_("＜人事（人数）＞")}, {10, 283, N_("＜広告宣伝費＞")}};

enum class Shown { Count, Yen, ManYen };

struct ValueBox {
    int x, y, w;  // the clearing box, 12 pixels high; the value is printed at textX on its top row
    int textX;
};

// Where each row's highlight and value sit; what the values may be is the rules' business.
struct MeetingRow {
    int highlightY;
    Shown shown;
    ValueBox box;  // none for the event-plan row, which has no value
};

// Rows 1..11 at [row - 1].
constexpr std::array<MeetingRow, kEventPlanRow> kRows = {{
    {162, Shown::Yen, {71, 163, 30, 72}},
    {179, Shown::ManYen, {75, 180, 62, 86}},
    {213, Shown::Count, {85, 214, 30, 86}},
    {230, Shown::Count, {85, 231, 30, 86}},
    {247, Shown::Count, {85, 248, 30, 86}},
    {264, Shown::Count, {85, 265, 30, 86}},
    {298, Shown::Count, {105, 299, 30, 106}},
    {315, Shown::Count, {105, 316, 30, 106}},
    {332, Shown::Count, {105, 333, 30, 106}},
    {349, Shown::Count, {105, 350, 30, 106}},
    {366, Shown::Count, {}},
}};

const MeetingRow& rowOf(int row) {
    return kRows[static_cast<std::size_t>(row - 1)];
}

// The step bar (edges included) and the rows below it.
constexpr double kBarLeft = 24, kBarRight = 124, kBarTop = 136, kBarBottom = 152;
constexpr double kRowsTop = 162, kRowsBottom = 380;

// The step bar's four labels, each where the Japanese line "増 微増 微減 減" puts it from x 27, and a
// translation centred in its button between the dividers at 43, 74 and 105.
struct StepLabel {
    int x;
    int left, right;  // inside the button
    std::string_view text;
};
// The same labels as the price buttons of the inspection card.
constexpr std::array<StepLabel, 4> kStepLabels = {{
    {27, 25, 42, N_("増 ")},
    {45, 44, 73, N_("微増")},
    {75, 75, 104, N_("微減")},
    {105, 106, 123, N_("減")},
}};

// Its four buttons: 増 +10, 微増 +1, 微減 -1, 減 -10. The divider at x 74 belongs to neither neighbour.
int stepAt(double x) {
    if (x < 43) return 10;
    if (x < 74) return 1;
    if (x == 74) return 0;
    if (x <= 105) return -1;
    return -10;
}

std::string valueText(const GameState& s, int row) {
    const int v = meetingValue(s, row);
    switch (rowOf(row).shown) {
        case Shown::Yen:
            return std::to_string(v * 10);
        case Shown::ManYen:
            // Units of 50,000 yen shown in 万.
            return v == 0 ? "0" : formatManYen(Currency::fromYen(static_cast<std::int64_t>(v) * 50'000));
        case Shown::Count:
            break;
    }
    return std::to_string(v);
}

// Beside the rows, at the map's right edge where the park has the least to show: what each row costs a month
// as it stands, so the player sees the price of a decision while making it. The map's rows and the panel's
// lie level in the window, so each figure stands on its row's line.
constexpr int kCostLeft = 378, kCostRight = 477;
constexpr int kCostTop = 140, kCostBottom = 366;

void drawCosts(Game& g) {
    Surface& m = g.surf.P1;
    const TextState kept = m.text;
    setFontSize(m, 9);
    fillBox(m, kCostLeft, kCostTop, kCostRight - kCostLeft, kCostBottom - kCostTop, kDarkBlue);
    frameBox(m, kCostLeft, kCostTop, kCostRight - kCostLeft, kCostBottom - kCostTop, kLightGreen);
    setTextColour(m, kYellow);
    const std::string heading = tr("月額");
    printAt(m, kCostLeft + (kCostRight - kCostLeft + 1 - textWidth(m, heading)) / 2, kCostTop + 5, heading,
            kCostRight - 3);
    setTextColour(m, kWhite);
    for (int row = kBudgetRow; row <= kValueRows; ++row) {
        const Currency cost = meetingRowCost(g.s, row);
        const std::string text = cost == Currency() ? std::string("0") : formatManYen(cost);
        printAt(m, std::max(kCostLeft + 3, kCostRight - 3 - textWidth(m, text)), rowOf(row).box.y, text,
                kCostRight - 3);
    }
    m.text = kept;
}

void drawValues(Game& g) {
    drawCosts(g);
    Surface& p = g.surf.P2;
    setTextColour(p, kWhite);
    for (int row = 1; row <= kValueRows; ++row) {
        const ValueBox& b = rowOf(row).box;
        fillBox(p, b.x, b.y, b.w, 12, kOliveBrown);
        // The boxes are not widened for long numbers; what does not fit stays inside.
        printAt(p, b.textX, b.y, valueText(g.s, row), b.x + b.w);
    }
}

void drawHighlight(Game& g, int selected) {
    for (int row = 1; row <= static_cast<int>(kRows.size()); ++row)
        frameBox(g.surf.P2, 8, rowOf(row).highlightY, 131, 14, row == selected ? kYellow : kOliveBrown);
}

void drawMeeting(Game& g) {
    Surface& p = g.surf.P2;
    fillBox(p, 5, 116, 137, 269, kOliveBrown);
    fillBox(p, 14, 120, 120, 34, kLightGreen);
    setTextColour(p, kBlack);
    printInPlaceOf(p, 48, 122, N_("経営会議"));
    fillBox(p, 24, 136, 100, 16, kDarkGreen);
    frameBox(p, 24, 136, 100, 16, kDarkBlue);
    for (int x : {43, 74, 105}) drawLine(p, x, 137, 0, 14, kDarkBlue);
    printLabels(p, kHeadings);
    setTextColour(p, kYellow);
    for (int i = 0; i < kLabelPieces; ++i)
        if (!kLabels[std::size_t(i)].empty()) printAt(p, 10, 164 + 17 * i, tr(kLabels[std::size_t(i)]));
    for (const StepLabel& l : kStepLabels) printCentredIn(p, l.x, 139, l.text, l.left, l.right);
    drawHighlight(g, g.s.selection);
    drawValues(g);
}

// A staff row stepped past its hundred says so; the other refusals show their reason in the row itself
// (a value at 0, the funds beside the header).
void noteRefusedStep(Game& g, int step) {
    const int row = g.s.selection;
    if (row >= kFirstStaffRow && row < kFirstAdRow && meetingValue(g.s, row) + step > kMaxStaff)
        showNote(g, tr("スタッフは、それぞれ１００人までです。"));
}

void pressStep(Game& g, double x) {
    const int step = stepAt(x);
    if (!stepMeetingRow(g.s, step).accepted) return noteRefusedStep(g, step);
    playSound(g, 2);
    drawValues(g);
}

void pressRow(Game& g, double y) {
    // Screen rows 1..13 every 17 pixels; rows 3 and 8 are the headings.
    const auto r = static_cast<int>(static_cast<std::int64_t>(roundHalfEven(y - 143)) / 17);
    if (r == 3 || r == 8) return;
    const MeetingRowChoice choice = selectMeetingRow(g.s, r - (r > 3 ? 1 : 0) - (r > 8 ? 1 : 0));
    playSound(g, 2);
    drawHighlight(g, choice.row);
    if (!choice.opensEventPlans) return;
    // The chooser is wider than the map left of the costs: they give way to it, and come back with the
    // meeting (or with the main menu's map) when it closes.
    redrawMap(g);
    drawEventChooser(g);
}

void onMeetingPress(Game& g, const Press& p) {
    if (p.x >= kBarLeft && p.x <= kBarRight && p.y >= kBarTop && p.y <= kBarBottom)
        pressStep(g, p.x);
    else if (p.y >= kRowsTop && p.y <= kRowsBottom)
        pressRow(g, p.y);
}

}  // namespace

void redrawMeetingCosts(Game& g) {
    drawCosts(g);
}

void openMeeting(Game& g) {
    startMeeting(g.s);
    playSound(g, 1);
    clearCommandArea(g);
    drawMeeting(g);
}

constinit const Screen kMeetingScreen = {"meeting", &mode::equals<mode::kMeeting>, &onMeetingPress, nullptr};

}  // namespace mirandel
