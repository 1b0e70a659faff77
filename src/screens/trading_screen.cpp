// The trading screen: what the business month paints and plays, the trading buttons, and the entry
// points that start a month or leave trading.
#include "screens/trading_screen.h"

#include <cstdint>
#include <string>

#include "screens/bankruptcy_screen.h"
#include "screens/story_dialogue.h"
#include "screens/story_screen.h"
#include "sim/construction_return.h"
#include "sim/month_step.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/monthly_report.h"
#include "ui/panel_widgets.h"
#include "ui/sprite_sheet.h"
#include "ui/title_menu.h"

namespace mirandel {

namespace {

// Long enough for a double click or a click already on its way, short enough not to be felt.
constexpr std::uint64_t kStrayClickMs = 400;

constexpr Rect kContinueButton{14, 102, 134, 120};      // "営業続行"
constexpr Rect kConstructionButton{14, 123, 134, 141};  // "工事に入る"

constexpr Label kFigureLabels[] = {
    {10, 147, "客数"},           {10, 162, "売上合計"},         {15, 192, "(入園料売上)"},
    {15, 222, "(ｱﾄﾗｸｼｮﾝ売上)"},  {15, 252, "(レストラン売上)"}, {15, 282, "(みやげ屋売上)"},
    {10, 312, "故障中の施設数"}, {10, 327, "広告効果"},         {10, 341, "イベント"},
};

constexpr Label kEndOfOperation[] = {
    {127, 127, "２０年もの間、遊園地を経営していただき、"},
    {127, 145, "誠に有り難うございました。"},
    {127, 163, "これ以上、営業する事はできません。"},
    {202, 192, "ＴＨＥ  ＥＮＤ"},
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
    printAt(m, 251, 280, "アトラクションを開発しました。");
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
    printAt(p, 7, 39, "営業中");
}

void TradingView::showStatus() {
    drawStatus(g_);
}

void TradingView::showWaitingBox() {
    Surface& p = g_.surf.P2;
    drawPanelFill(g_, 90, 389);
    fillBox(p, 10, 155, 127, 38, kDarkBlue);
    printAt(p, 40, 159, "開店準備中");
    printAt(p, 15, 179, "しばらくお待ち下さい。");
    g_.pf.frontEnd->present();
}

void TradingView::showFiguresFrame() {
    Surface& p = g_.surf.P2;
    fillBox(p, 5, 94, 137, 291, kOliveBrown);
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
    printAt(p, 13, 176, formatYen(f.totalSales));
    printAt(p, 25, 206, formatYen(f.admissionSales));
    printAt(p, 25, 236, formatYen(f.salesByKind[0]));
    printAt(p, 25, 266, formatYen(f.salesByKind[1]));
    printAt(p, 25, 296, formatYen(f.salesByKind[2]));
    printAt(p, 106, 312, std::to_string(f.breakdowns));
    std::string percent = "+ ";
    percent += std::to_string(f.advertisingPercent);
    percent += '%';
    printAt(p, 72, 327, percent);
    printAt(p, 13, 355, midChars(f.eventRecord, 7, 10));
    printAt(p, 13, 369, midChars(f.eventRecord, 17, 4));
}

void TradingView::showTradingButtons() {
    setTextColour(g_.surf.P2, kBlack);
    drawButton(g_, 102, "      営業続行");
    drawButton(g_, 123, "     工事に入る");
}

void TradingView::showEndOfOperation() {
    Surface& m = g_.surf.P1;
    setTextColour(m, kYellow);
    fillBox(m, 120, 120, 240, 90, kDarkBlue);
    printLabels(m, kEndOfOperation);
}

void TradingView::announceRanking() {
    drawMapNotice(g_.surf.P1, 50, "遊園地ランキングが発表されました。", kYellow, kDarkBlue);
}

void TradingView::showStoryVerdict(const StoryJudgement& j) {
    mirandel::showStoryVerdict(g_, j);
}

void TradingView::showStoryResult(const StoryJudgement& j) {
    mirandel::showStoryResult(g_, j);
}

void TradingView::showIncident(std::string_view message) {
    drawIncidentBox(g_, message);
}

void TradingView::showCatastrophe() {
    fillBox(g_.surf.P1, 0, 0, 480, 480, kDarkBlue);
    drawStatus(g_);
    stopMusic(g_);
}

void TradingView::showBankruptcy(std::string_view incidentMessage) {
    mirandel::showBankruptcy(g_, incidentMessage);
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

void tradeMonth(Game& g) {
    // The business tune is chosen by the mode, so trading is the mode from the month's first step.
    g.s.uiMode = mode::kTrading;
    TradingView view(g);
    const MonthEnd end = runMonthStep(g.s, *g.pf.random, view);
    g.s.uiMode = modeAfter(end);
    // A month that ends the game puts the title (or the ending) under the pointer: the panel ignores the
    // presses of the next moment, which were meant for the trading buttons.
    if (end == MonthEnd::GameOver || end == MonthEnd::StoryCleared)
        g.panelQuietUntil = g.pf.clock->millis() + kStrayClickMs;
}

void startBusiness(Game& g) {
    if (!hasAttraction(g.s) || g.s.monthsElapsed >= kLastMonth) return;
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
