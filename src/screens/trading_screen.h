// The trading screen (uiMode 1): the business month as the player sees and hears it, the two buttons
// between months, and the ways into and out of trading.
#pragma once

#include "sim/month_view.h"
#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The game's own view of the business month: the side panel, the map, the music and, for a fault, the
// platform's report.
class TradingView : public MonthView {
  public:
    explicit TradingView(Game& g) : g_(g) {}

    void beginMonth() override;
    void startTradingMusic() override;
    void showTradingState() override;
    void showStatus() override;
    void showWaitingBox() override;
    void showFiguresFrame() override;
    void showDestruction() override;
    void showBreakdown(Cell anchor) override;
    void showWalkingFigures(std::span<const WalkingFigure> figures) override;
    void showMonthFigures(const MonthFigures& figures) override;
    void showTradingButtons() override;
    void showEndOfOperation() override;
    void announceRanking() override;
    void showStoryVerdict(const StoryJudgement& j) override;
    void showStoryResult(const StoryJudgement& j) override;
    void showIncident(std::string_view message) override;
    void showCatastrophe() override;
    void showBankruptcy(std::string_view incidentMessage) override;
    void showTitleMenu() override;
    void showStoryFailure() override;
    void reportFault(std::string_view what) override;

  private:
    Game& g_;
};

// "営業開始" in the main menu: trades the first month when the park has an attraction and fewer than
// 240 months have passed; otherwise nothing.
void startBusiness(Game& g);
// "営業続行": the next month, while fewer than 240 months have passed.
void continueBusiness(Game& g);
// "工事に入る": back to construction.
void goToConstruction(Game& g);
// Between two months: this month's orders dropped, the advertising pipeline moved on, and the monthly
// box showing the month just traded.
void monthStartReset(Game& g);
// One month of trading, shown on this screen, and the screen the month's end leads to.
void tradeMonth(Game& g);
// The two trading buttons, which answer before any other rule of the side panel looks at a press (the
// panel-width test included). True when the press was taken by one of them.
bool pressTradingButton(Game& g, const Press& p);

// The screen's row: its presses are all taken by the trading buttons.
extern const Screen kTradingScreen;

}  // namespace mirandel
