// The management meeting. Each selectable row is one line of a table: the field it edits, its limit, what
// one unit costs when the funds cap it, and where its highlight and value sit. Nothing is paid here; the
// business month charges what the meeting has set.
#include "screens/meeting_screen.h"

#include <array>
#include <cstdint>
#include <string>

#include "screens/event_chooser.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/media.h"
#include "ui/money_display.h"

namespace mirandel {

namespace {

// The labels, cut into 13 pieces of 11 characters; pieces 2 and 7 are blank and the two headings stand
// in their places.
constexpr std::string_view kLabels =
    "入園料        開発費(月）                スイーパー      メカニック      ガードマン      キャラクター"
    "                ＴＶ 1000万 * 新聞 650万 *  雑誌 350万 *  貼紙 120万 *  イベント案";
constexpr int kLabelPieces = 13;
constexpr int kPieceLength = 11;

constexpr Label kHeadings[] = {{10, 198, "＜人事（人数）＞"}, {10, 283, "＜広告宣伝費＞"}};

enum class Shown { Count, Yen, ManYen };

struct ValueBox {
    int x, y, w;  // the clearing box, 12 pixels high; the value is printed at textX on its top row
    int textX;
};

struct MeetingRow {
    int highlightY;
    int (*get)(const GameState& s);  // nullptr for the event-plan row, which has no value
    void (*set)(GameState& s, int v);
    int maximum;
    std::int64_t unitCost;  // yen of one unit when the funds cap the row, 0 when they do not
    Shown shown;
    ValueBox box;
};

template <std::size_t K>
int staff(const GameState& s) {
    return s.staffCount[K];
}
template <std::size_t K>
void setStaff(GameState& s, int v) {
    s.staffCount[K] = static_cast<Byte>(v);
}
template <std::size_t K>
int orders(const GameState& s) {
    return s.adCount[K];
}
template <std::size_t K>
void setOrders(GameState& s, int v) {
    s.adCount[K] = static_cast<Byte>(v);
}

constexpr int kCountMax = 100;

// Rows 1..11 at [row - 1].
constexpr std::array<MeetingRow, 11> kRows = {{
    {162,
     [](const GameState& s) -> int { return s.admissionFee; },
     [](GameState& s, int v) { s.admissionFee = static_cast<Short>(v); },
     3000,
     0,
     Shown::Yen,
     {71, 163, 30, 72}},
    {179,
     [](const GameState& s) -> int { return s.devBudget; },
     [](GameState& s, int v) { s.devBudget = v; },
     kCountMax,
     50'000,
     Shown::ManYen,
     {75, 180, 62, 86}},
    {213, &staff<0>, &setStaff<0>, kCountMax, 0, Shown::Count, {85, 214, 30, 86}},
    {230, &staff<1>, &setStaff<1>, kCountMax, 0, Shown::Count, {85, 231, 30, 86}},
    {247, &staff<2>, &setStaff<2>, kCountMax, 0, Shown::Count, {85, 248, 30, 86}},
    {264, &staff<3>, &setStaff<3>, kCountMax, 0, Shown::Count, {85, 265, 30, 86}},
    {298, &orders<0>, &setOrders<0>, kCountMax, 10'000'000, Shown::Count, {105, 299, 30, 106}},
    {315, &orders<1>, &setOrders<1>, kCountMax, 6'500'000, Shown::Count, {105, 316, 30, 106}},
    {332, &orders<2>, &setOrders<2>, kCountMax, 3'500'000, Shown::Count, {105, 333, 30, 106}},
    {349, &orders<3>, &setOrders<3>, kCountMax, 1'200'000, Shown::Count, {105, 350, 30, 106}},
    {366, nullptr, nullptr, 0, 0, Shown::Count, {}},
}};
constexpr int kEventPlanRow = 11;

const MeetingRow& rowOf(int row) {
    return kRows[static_cast<std::size_t>(row - 1)];
}

// The step bar (edges included) and the rows below it.
constexpr double kBarLeft = 24, kBarRight = 124, kBarTop = 136, kBarBottom = 152;
constexpr double kRowsTop = 162, kRowsBottom = 380;

// Its four buttons: 増 +10, 微増 +1, 微減 -1, 減 -10. The divider at x 74 belongs to neither neighbour.
int stepAt(double x) {
    if (x < 43) return 10;
    if (x < 74) return 1;
    if (x == 74) return 0;
    if (x <= 105) return -1;
    return -10;
}

std::string valueText(const GameState& s, const MeetingRow& r) {
    const int v = r.get(s);
    switch (r.shown) {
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

void drawValues(Game& g) {
    Surface& p = g.surf.P2;
    setTextColour(p, kWhite);
    for (const MeetingRow& r : kRows) {
        if (r.get == nullptr) continue;
        fillBox(p, r.box.x, r.box.y, r.box.w, 12, kOliveBrown);
        // The boxes are not widened for long numbers; what does not fit stays inside.
        printAt(p, r.box.textX, r.box.y, valueText(g.s, r), r.box.x + r.box.w);
    }
}

void drawHighlight(Game& g) {
    for (int row = 1; row <= static_cast<int>(kRows.size()); ++row)
        frameBox(g.surf.P2, 8, rowOf(row).highlightY, 131, 14, row == g.s.selection ? kYellow : kOliveBrown);
}

void drawMeeting(Game& g) {
    Surface& p = g.surf.P2;
    fillBox(p, 5, 116, 137, 269, kOliveBrown);
    fillBox(p, 14, 120, 120, 34, kLightGreen);
    setTextColour(p, kBlack);
    printAt(p, 48, 122, "経営会議");
    fillBox(p, 24, 136, 100, 16, kDarkGreen);
    frameBox(p, 24, 136, 100, 16, kDarkBlue);
    for (int x : {43, 74, 105}) drawLine(p, x, 137, 0, 14, kDarkBlue);
    printLabels(p, kHeadings);
    setTextColour(p, kYellow);
    for (int i = 0; i < kLabelPieces; ++i)
        printAt(p, 10, 164 + 17 * i,
                midChars(kLabels, static_cast<std::size_t>(kPieceLength * i + 1), kPieceLength));
    printAt(p, 27, 139, "増 微増 微減 減");
    g.s.selection = 1;
    drawHighlight(g);
    drawValues(g);
}

void stepValue(Game& g, double x) {
    GameState& s = g.s;
    if (s.selection < 1 || s.selection >= kEventPlanRow) return;
    const MeetingRow& r = rowOf(s.selection);
    std::int64_t n = static_cast<std::int64_t>(r.get(s)) + stepAt(x);
    // What the funds cannot pay for is cut back to what they can, whichever way the step went.
    if (r.unitCost != 0 && Currency::fromYen(n * r.unitCost) > s.funds) n = s.funds.roundedYen() / r.unitCost;
    if (n < 0 || n > r.maximum) return;
    r.set(s, static_cast<int>(n));
    playSound(g, 2);
    drawValues(g);
}

void chooseRow(Game& g, double y) {
    // Screen rows 1..13 every 17 pixels; rows 3 and 8 are the headings.
    const auto r = static_cast<int>(static_cast<std::int64_t>(roundHalfEven(y - 143)) / 17);
    if (r == 3 || r == 8) return;
    g.s.selection = static_cast<Byte>(r - (r > 3 ? 1 : 0) - (r > 8 ? 1 : 0));
    playSound(g, 2);
    drawHighlight(g);
    if (g.s.selection == kEventPlanRow) openEventChooser(g);
}

void onMeetingPress(Game& g, const Press& p) {
    if (p.x >= kBarLeft && p.x <= kBarRight && p.y >= kBarTop && p.y <= kBarBottom)
        stepValue(g, p.x);
    else if (p.y >= kRowsTop && p.y <= kRowsBottom)
        chooseRow(g, p.y);
}

}  // namespace

void openMeeting(Game& g) {
    g.s.uiMode = mode::kMeeting;
    playSound(g, 1);
    clearCommandArea(g);
    drawMeeting(g);
}

constinit const Screen kMeetingScreen = {"meeting", &mode::equals<mode::kMeeting>, &onMeetingPress, nullptr};

}  // namespace mirandel
