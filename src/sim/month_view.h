// How the business month talks to whatever shows it. The month computes: it makes every random draw and
// writes every result into GameState, in the order of its steps, the story's verdict on a year included. At
// fixed points it tells the view what to show; the view paints, plays and never changes a value the month
// reads. screens/trading_screen.cpp is the game's view; tests record the calls with views of their own.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "state/game_state.h"
#include "story/story_goal.h"

namespace mirandel {

// What the figures frame shows once the month is traded.
struct MonthFigures {
    Long visitors = 0;
    Currency totalSales;
    Currency admissionSales;
    std::array<Currency, 3> salesByKind{};  // attractions, restaurants, souvenir shops
    int breakdowns = 0;
    int advertisingPercent = 0;  // the advertising effect in percent
    std::string eventRecord;     // the month's event: characters 7..16 its name, 17..20 a second line
};

// One walking figure: its type (0..2) and the map pixel of its top-left corner.
struct WalkingFigure {
    int type;
    int x;
    int y;
};

class MonthView {
  public:
    virtual ~MonthView() = default;

    // Step 1: the month begins; the side panel's text turns black.
    virtual void beginMonth() = 0;
    // Step 8: the command sound, and the music switched to the business piece.
    virtual void startTradingMusic() = 0;
    // Step 9: "営業中" in the work-state box.
    virtual void showTradingState() = 0;
    // Months traded and funds, whenever either has changed.
    virtual void showStatus() = 0;
    // Step 12: the box asking the player to wait, shown at once.
    virtual void showWaitingBox() = 0;
    // Step 13: the frame and labels of the month's figures.
    virtual void showFiguresFrame() = 0;
    // An incident destroyed facilities: the map is redrawn.
    virtual void showDestruction() = 0;
    // The facility pass: an attraction broke down; its mark goes on the map at once.
    virtual void showBreakdown(Cell anchor) = 0;
    // Step 20: the figures walking on one crowded road cell (possibly none), shown at once.
    virtual void showWalkingFigures(std::span<const WalkingFigure> figures) = 0;
    // Steps 22 and 23: the month's customers, sales, breakdowns, advertising and event.
    virtual void showMonthFigures(const MonthFigures& figures) = 0;
    // Step 24: "営業続行" and "工事に入る".
    virtual void showTradingButtons() = 0;
    // After the 240th month: the thanks and THE END over the map.
    virtual void showEndOfOperation() = 0;
    // A year end: the ranking has been made and is announced.
    virtual void announceRanking() = 0;
    // The story's verdict on the year, told twice: while the state still holds the year it was judged on,
    // and once the month has carried it out (a new stage, a new game, the cleared story).
    virtual void showStoryVerdict(const StoryJudgement& j) = 0;
    virtual void showStoryResult(const StoryJudgement& j) = 0;
    // The incident's message box on the map.
    virtual void showIncident(std::string_view message) = 0;
    // The meteor: the map goes dark, the status shows the money gone, the music stops.
    virtual void showCatastrophe() = 0;
    // Bankruptcy: the status, the music stopped, this month's incident message (empty for none) and
    // "破産！" over the map.
    virtual void showBankruptcy(std::string_view incidentMessage) = 0;
    // The game is over: the title menu returns (its mode begins there).
    virtual void showTitleMenu() = 0;
    // A story game that failed: the investor withdraws.
    virtual void showStoryFailure() = 0;
    // Something failed inside the month that is not the game's own arithmetic running out of range: a
    // fault of the program. The month still ends in the catastrophe; the fault must not pass unnoticed.
    virtual void reportFault(std::string_view what) = 0;
};

// A view that shows nothing: the month's computation alone, for tools, tests and benchmarks.
class SilentMonthView : public MonthView {
  public:
    void beginMonth() override {}
    void startTradingMusic() override {}
    void showTradingState() override {}
    void showStatus() override {}
    void showWaitingBox() override {}
    void showFiguresFrame() override {}
    void showDestruction() override {}
    void showBreakdown(Cell) override {}
    void showWalkingFigures(std::span<const WalkingFigure>) override {}
    void showMonthFigures(const MonthFigures&) override {}
    void showTradingButtons() override {}
    void showEndOfOperation() override {}
    void announceRanking() override {}
    void showStoryVerdict(const StoryJudgement&) override {}
    void showStoryResult(const StoryJudgement&) override {}
    void showIncident(std::string_view) override {}
    void showCatastrophe() override {}
    void showBankruptcy(std::string_view) override {}
    void showTitleMenu() override {}
    void showStoryFailure() override {}
    void reportFault(std::string_view) override {}
};

}  // namespace mirandel
