// The trading screen: what the business month paints and plays, the trading buttons, and the entry
// points that start a month or leave trading.
#include "screens/trading_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "save/resume_file.h"
#include "screens/bankruptcy_screen.h"
#include "screens/story_dialogue.h"
#include "screens/story_screen.h"
#include "sim/construction_return.h"
#include "sim/events.h"
#include "sim/incidents.h"
#include "sim/month_step.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/monthly_report.h"
#include "ui/note.h"
#include "ui/panel_widgets.h"
#include "ui/shown_names.h"
#include "ui/sprite_sheet.h"
#include "ui/title_menu.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// Long enough for a double click or a click already on its way, short enough not to be felt.
constexpr std::uint64_t kStrayClickMs = 400;

constexpr Rect kContinueButton{14, 102, 134, 120};      // "営業続行"
constexpr Rect kConstructionButton{14, 123, 134, 141};  // "工事に入る"

constexpr Label kFigureLabels[] = {
    {10, 147, N_("客数")},           {10, 162, N_("売上合計")},         {15, 192, N_("(入園料売上)")},
    {15, 222, N_("(ｱﾄﾗｸｼｮﾝ売上)")},  {15, 252, N_("(レストラン売上)")}, {15, 282, N_("(みやげ屋売上)")},
    {10, 312, N_("故障中の施設数")}, {10, 327, N_("広告効果")},         {10, 341, N_("イベント")},
};

constexpr Label kEndOfOperation[] = {
    {127, 127, N_("２０年もの間、遊園地を経営していただき、")},
    {127, 145, N_("誠に有り難うございました。")},
    {127, 163, N_("これ以上、営業する事はできません。")},
    {202, 192, N_("ＴＨＥ  ＥＮＤ")},
};

// A masked sprite as the game paints it: OR with the white-on-black part, then AND with the coloured one.
void paintMasked(Game& g, int x, int y, int w, int h, int orX, int orY, int andX, int andY) {
    copyCell(g.surf.P1, g.surf.P3, x, y, w, h, orX, orY, CopyMode::Or);
    copyCell(g.surf.P1, g.surf.P3, x, y, w, h, andX, andY, CopyMode::And);
}

// A new development stage: one announcement, however many stages were gained at once.
void announceDevelopment(Game& g) {
    Surface& m = g.surf.P1;
    fillBox(m, 242, 272, 235, 25, kDarkBlue);
    frameBox(m, 242, 272, 235, 25, kLightGreen);
    setTextColour(m, kYellow);
    printAt(m, 251, 280, tr("アトラクションを開発しました。"));
}

// The figures frame's right edge: the event's name stays inside it.
constexpr int kFiguresRight = 141;

struct EventNameLines {
    std::string first;
    std::string second;
};

// The event's name on the figures frame's two lines. The Japanese name is cut after ten characters, four
// going on the second line; a translated name breaks between words, the first line taking those that fit.
EventNameLines eventNameLines(Surface& p, std::string_view record) {
    const std::string name = eventTexts(record).name;
    const std::string shown = tr(name);
    if (shown == name) return {midChars(record, 7, 10), midChars(record, 17, 4)};
    const int room = kFiguresRight - 13;
    std::size_t cut = shown.size();
    while (textWidth(p, shown.substr(0, cut)) > room) {
        const std::size_t blank = shown.rfind(' ', cut - 1);
        if (blank == std::string::npos || blank == 0) break;
        cut = blank;
    }
    const std::size_t next = std::min(shown.find_first_not_of(' ', cut), shown.size());
    return {shown.substr(0, cut), shown.substr(next)};
}

// The rules tell an incident in Japanese; the souvenir boom's message carries the first five characters of
// the park's name in front. A translation has the room for the whole name (eight Latin letters), as the
// player's language shows it.
std::string translateIncident(std::string_view message, std::string_view parkName) {
    // TRANSLATORS: %s is the park's whole name, at most eight Latin letters.
    constexpr std::string_view kBoom = N_("%s土産 がばか売れ。");
    if (message.ends_with(kSouvenirBoomText)) {
        const std::string_view cut = message.substr(0, message.size() - kSouvenirBoomText.size());
        if (tr(kBoom) == kBoom) return fillPattern(kBoom, {cut});
        return trFill(kBoom, {shownNameTrimmed(parkName)});
    }
    return tr(message);
}

}  // namespace

void TradingView::beginMonth() {
    setTextColour(g_.surf.P2, kBlack);
}

void TradingView::startTradingMusic() {
    playSound(g_, 1);
    stopMusic(g_);
    startMusic(g_);
}

void TradingView::showTradingState() {
    Surface& p = g_.surf.P2;
    fillBox(p, 5, 35, 43, 18, kLightGreen);
    printAt(p, 7, 39, tr("営業中"), 48);  // inside the work-state box
}

void TradingView::showStatus() {
    drawStatus(g_);
}

void TradingView::showWaitingBox() {
    Surface& p = g_.surf.P2;
    drawPanelFill(g_, 90, 389);
    fillBox(p, 10, 155, 127, 38, kDarkBlue);
    printAt(p, 40, 159, tr("開店準備中"));
    printAt(p, 15, 179, tr("しばらくお待ち下さい。"));
    g_.pf.frontEnd->present();
}

void TradingView::showFiguresFrame() {
    Surface& p = g_.surf.P2;
    fillBox(p, 5, 94, 137, 291, kOliveBrown);
    g_.look.menuOnTradingFrame = true;
    fillBox(p, 12, 189, 123, 119, kDarkGreen);
    setTextColour(p, kYellow);
    printLabels(p, kFigureLabels);
}

void TradingView::showDestruction() {
    redrawMap(g_);
}

void TradingView::showBreakdown(Cell anchor) {
    using namespace sheet;
    paintMasked(g_, kCell * anchor.x, kCell * anchor.y, kCell, kCell, kSpannerOrX, kSpannerY, kSpannerAndX,
                kSpannerY);
    g_.pf.frontEnd->present();
}

void TradingView::showWalkingFigures(std::span<const WalkingFigure> figures) {
    using namespace sheet;
    for (const WalkingFigure& f : figures) {
        const int sx = kFigureX + kFigureStep * f.type;
        paintMasked(g_, f.x, f.y, kFigureW, kFigureH, sx, kFigureOrY, sx, kFigureAndY);
    }
    g_.pf.frontEnd->present();
}

void TradingView::showMonthFigures(const MonthFigures& f) {
    Surface& p = g_.surf.P2;
    setTextColour(p, kWhite);
    printAt(p, 45, 147, formatYen(Currency::fromYen(f.visitors)));
    printAt(p, 13, 176, formatYenSum(f.totalSales));
    printAt(p, 25, 206, formatYenSum(f.admissionSales));
    printAt(p, 25, 236, formatYenSum(f.salesByKind[0]));
    printAt(p, 25, 266, formatYenSum(f.salesByKind[1]));
    printAt(p, 25, 296, formatYenSum(f.salesByKind[2]));
    printAt(p, 106, 312, std::to_string(f.breakdowns));
    std::string percent = "+ ";
    percent += std::to_string(f.advertisingPercent);
    percent += '%';
    printAt(p, 72, 327, percent);
    const EventNameLines name = eventNameLines(p, f.eventRecord);
    printAt(p, 13, 355, name.first, kFiguresRight);
    printAt(p, 13, 369, name.second, kFiguresRight);
}

void TradingView::showTradingButtons() {
    setTextColour(g_.surf.P2, kBlack);
    drawButton(g_, 102, tr("      営業続行"));
    drawButton(g_, 123, tr("     工事に入る"));
}

void TradingView::showEndOfOperation() {
    Surface& m = g_.surf.P1;
    setTextColour(m, kYellow);
    fillBox(m, 120, 120, 240, 90, kDarkBlue);
    printLabels(m, kEndOfOperation);
}

void TradingView::announceRanking() {
    drawMapNotice(g_.surf.P1, 50, tr("遊園地ランキングが発表されました。"), kYellow, kDarkBlue);
}

void TradingView::showStoryVerdict(const StoryJudgement& j) {
    mirandel::showStoryVerdict(g_, j);
}

void TradingView::showStoryResult(const StoryJudgement& j) {
    mirandel::showStoryResult(g_, j);
}

void TradingView::showIncident(std::string_view message) {
    drawIncidentBox(g_, translateIncident(message, g_.s.slotLabels[3]));
}

void TradingView::showCatastrophe() {
    fillBox(g_.surf.P1, 0, 0, 480, 480, kDarkBlue);
    drawStatus(g_);
    stopMusic(g_);
}

void TradingView::showBankruptcy(std::string_view incidentMessage) {
    mirandel::showBankruptcy(g_, translateIncident(incidentMessage, g_.s.slotLabels[3]));
}

void TradingView::showTitleMenu() {
    drawTitleMenu(g_);
}

void TradingView::showStoryFailure() {
    mirandel::showStoryFailure(g_);
}

void TradingView::reportFault(std::string_view what) {
    g_.pf.frontEnd->reportFault(what);
}

void monthStartReset(Game& g) {
    clearMonthOrders(g.s);
    drawMonthlyReport(g);
}

namespace {

// The screen that follows a month; a game that ended is already drawn at the title.
constexpr Byte modeAfter(MonthEnd end) {
    switch (end) {
        case MonthEnd::Traded:
            return mode::kTrading;
        case MonthEnd::Refused:
            return mode::kMainMenu;
        case MonthEnd::GameOver:
            return mode::kTitle;
        case MonthEnd::StoryCleared:
            return mode::kEndingDrawn;
    }
    return mode::kTrading;
}

}  // namespace

namespace {

// TRANSLATORS: the note of a month that cannot start; box: 410 pixels.
constexpr std::string_view kRefusalNotes[] = {
    "",
    N_("アトラクションがないので、営業できません。"),
    N_("入園料が０円なので、営業できません。"),
    N_("アトラクションの料金が全て０円なので、営業できません。"),
};

void noteRefusedMonth(Game& g, MonthRefusal why) {
    if (why != MonthRefusal::kNone) showNote(g, tr(kRefusalNotes[static_cast<std::size_t>(why)]));
}

}  // namespace

void tradeMonth(Game& g) {
    // The business tune is chosen by the mode, so trading is the mode from the month's first step.
    g.s.uiMode = mode::kTrading;
    TradingView view(g);
    const MonthEnd end = runMonthStep(g.s, *g.pf.random, view);
    g.s.uiMode = modeAfter(end);
    // A crash or a power cut from now on costs at most what is built before the next month. A folder that
    // cannot take the file keeps the one it had.
    actOnResumeFile(resumeAfterMonth(g.s, end), g.s, g.look);
    if (end == MonthEnd::Refused) noteRefusedMonth(g, whyMonthRefused(g.s));
    // A month that ends the game puts the title (or the ending) under the pointer: the panel ignores the
    // presses of the next moment, which were meant for the trading buttons.
    if (end == MonthEnd::GameOver || end == MonthEnd::StoryCleared)
        g.panelQuietUntil = g.pf.clock->millis() + kStrayClickMs;
}

void startBusiness(Game& g) {
    if (g.s.monthsElapsed >= kLastMonth) return;
    if (!hasAttraction(g.s)) return noteRefusedMonth(g, MonthRefusal::kNoAttraction);
    g.s.uiMode = mode::kTrading;
    redrawMap(g);
    tradeMonth(g);
}

void continueBusiness(Game& g) {
    if (g.s.monthsElapsed >= kLastMonth) return;
    monthStartReset(g);
    redrawMap(g);
    tradeMonth(g);
}

void goToConstruction(Game& g) {
    const ConstructionReturn back = returnToConstruction(g.s);
    playSound(g, 1);
    drawMonthlyReport(g);
    fillBox(g.surf.P2, 5, 116, 137, 272, kOliveBrown);
    stopMusic(g);
    startMusic(g);
    redrawMap(g);
    drawHeader(g);
    drawMainMenu(g);
    if (back.newDevelopmentStage) announceDevelopment(g);
}

bool pressTradingButton(Game& g, const Press& p) {
    if (g.s.uiMode != mode::kTrading) return false;
    if (kContinueButton.contains(p.x, p.y) && g.s.monthsElapsed < kLastMonth) {
        continueBusiness(g);
        return true;
    }
    if (kConstructionButton.contains(p.x, p.y)) {
        goToConstruction(g);
        return true;
    }
    return false;
}

constinit const Screen kTradingScreen = {"trading", &mode::equals<mode::kTrading>, nullptr, nullptr};

}  // namespace mirandel
