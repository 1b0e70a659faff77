// The story's pictures: what each verdict shows, the goal banner from the header's stage box and the
// ending. The verdict itself is the story's rule; this file only paints it.
#include "screens/story_screen.h"

#include "screens/ranking_screen.h"
#include "screens/story_dialogue.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/money_display.h"
#include "ui/title_menu.h"
#include "ui/translate.h"

namespace mirandel {

void showStoryVerdict(Game& g, const StoryJudgement& j) {
    switch (j.verdict) {
        case StoryVerdict::None:
            break;
        case StoryVerdict::NextStage:
            showStageIntro(g, j.stage);
            break;
        case StoryVerdict::Failed:
            showYearRanking(g);
            hideYearlyRankingButton(g);
            break;
        case StoryVerdict::Cleared:
            drawTitleMenu(g);
            showStoryCleared(g);
            showEnding(g);
            break;
    }
}

void showStoryResult(Game& g, const StoryJudgement& j) {
    if (j.verdict == StoryVerdict::NextStage) drawHeader(g);
    if (j.verdict == StoryVerdict::Failed) {
        drawTitleMenu(g);
        showStoryFailure(g);
    }
}

void checkStoryGoal(Game& g, int position) {
    const StoryJudgement j = judgeStoryYear(g.s, position);
    showStoryVerdict(g, j);
    applyStoryJudgement(g.s, *g.pf.random, j);
    showStoryResult(g, j);
    if (j.verdict == StoryVerdict::Cleared) g.s.uiMode = mode::kEndingDrawn;
}

void showStoryGoal(Game& g) {
    Surface& m = g.surf.P1;
    const int stage = g.s.gameMode;
    setTextColour(m, kYellow);
    if (stage >= 1 && stage <= 3) {
        fillBox(m, 153, 20, 317, 19, kDarkBlue);
        frameBox(m, 152, 19, 319, 20, kLightGreen);
        printAt(m, 162, 24, tr(stageGoal(stage)), 469);
    }
    fillBox(m, 240, 50, 230, 19, kDarkBlue);
    frameBox(m, 239, 49, 232, 21, kLightGreen);
    printAt(m, 250, 54, tr(levelRestriction(g.s)), 469);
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
    printAt(m, 160, 282, tr("ＴＨＥ  ＥＮＤ"));
    setTextColour(m, kLightGreen);
    printAt(m, 140, 242, "You are Great !!");
    g.faceTicks = 0;
}

}  // namespace mirandel
