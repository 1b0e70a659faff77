// The story's stage table at work: each stage is judged once, at the end of its check year, on the park's
// place in that year's ranking; passing opens the next stage on the same park, the last one the ending.
#include "story/story_goal.h"

#include <algorithm>
#include <string_view>

#include "screens/ranking_screen.h"
#include "state/ui_mode.h"
#include "story/dialogue.h"
#include "ui/draw.h"
#include "ui/money_display.h"
#include "ui/title_menu.h"

namespace mirandel {

namespace {

struct Stage {
    int checkYear;     // judged when monthsElapsed reaches 12 x checkYear
    int lastPosition;  // the lowest 0-based place that passes
    std::string_view goal;
};

constexpr Stage kStages[] = {
    {1, 9, "１年目の遊園地ランキングで、１０位以内に入って下さい。"},
    {3, 4, "３年目の遊園地ランキングで、５位以内に入って下さい。"},
    {5, 0, "５年目の遊園地ランキングで１位になって下さい。"},
};

constexpr Byte kCleared = 4;  // storyProgress once the ending has been shown

// What may be built: by the story stage, or in free build by the highest stage reached. A mode no game
// sets (only a damaged file holds one) states nothing.
std::string_view restrictionText(const GameState& s) {
    const int mode = s.gameMode, reach = s.storyProgress;
    if (mode == 1 || (mode == 4 && reach == 1)) return "Ｌ３、Ｌ４、Ｌ５の施設は設置できません。";
    if (mode == 2 || (mode == 4 && reach == 2)) return "Ｌ５の施設は設置できません。";
    if (mode == 3 || (mode == 4 && reach > 2)) return "全ての施設が設置可能です。";
    return {};
}

void enterStage(Game& g, int stage) {
    showStageIntro(g, stage);
    g.s.gameMode = static_cast<Byte>(stage);
    g.s.storyProgress = std::max(g.s.storyProgress, static_cast<Byte>(stage));
    drawHeader(g);
}

void clearStory(Game& g) {
    drawTitleMenu(g);
    showStoryCleared(g);
    showEnding(g);
}

}  // namespace

void checkStoryGoal(Game& g, int position) {
    const int stage = g.s.gameMode;
    if (stage < 1 || stage > 3) return;
    const Stage& st = kStages[stage - 1];
    if (g.s.monthsElapsed != 12 * st.checkYear) return;
    if (position > st.lastPosition) return failStory(g);
    if (stage == 3) return clearStory(g);
    enterStage(g, stage + 1);
}

void failStory(Game& g) {
    showYearRanking(g);
    hideYearlyRankingButton(g);
    newGame(g.s);
    drawTitleMenu(g);
    showStoryFailure(g);
}

void showStoryGoal(Game& g) {
    Surface& m = g.surf.P1;
    const int stage = g.s.gameMode;
    setTextColour(m, kYellow);
    if (stage >= 1 && stage <= 3) {
        fillBox(m, 153, 20, 317, 19, kDarkBlue);
        frameBox(m, 152, 19, 319, 20, kLightGreen);
        printAt(m, 162, 24, kStages[stage - 1].goal, 469);
    }
    fillBox(m, 240, 50, 230, 19, kDarkBlue);
    frameBox(m, 239, 49, 232, 21, kLightGreen);
    printAt(m, 250, 54, restrictionText(g.s), 469);
}

void showEnding(Game& g) {
    Surface& m = g.surf.P1;
    fillBox(m, 20, 149, 440, 181, kDarkBlue);
    setFontSize(m, 34);
    // Each copy a pixel lower and a palette colour further: the yellow one on top, a striped shadow below.
    for (int i = 0; i <= 14; ++i) {
        setTextColour(m, i);
        printAt(m, 19, 160 + i, "CONGRATULATIONS");
    }
    setFontSize(m, 20);
    printAt(m, 160, 282, "ＴＨＥ  ＥＮＤ");
    setTextColour(m, kLightGreen);
    printAt(m, 140, 242, "You are Great !!");
    g.faceTicks = 0;
    g.pf.random->reseedFromClock();
    g.s.uiMode = mode::kEndingDrawn;
    g.s.storyProgress = kCleared;
}

}  // namespace mirandel
