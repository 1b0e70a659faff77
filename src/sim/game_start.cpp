// The title's game starts: what each keeps of the game before it.
#include "sim/game_start.h"

#include "sim/month_step.h"
#include "state/shared_fields.h"
#include "state/ui_mode.h"
#include "story/title_bonus.h"

namespace mirandel {

namespace {

constexpr Byte kFreeBuild = 4;
constexpr Byte kFirstStage = 1;

}  // namespace

FreeBuildStart startFreeBuild(GameState& s, bool right) {
    s.gameMode = kFreeBuild;
    titleItem(s) = kFreeBuildItem;
    if (right && s.uiMode == mode::kEndingLive && s.monthsElapsed < kBonusPending && s.funds > Currency()) {
        s.uiMode = mode::kMainMenu;
        clearMonthOrders(s);
        return {.continuesPark = true};
    }
    // A pending bonus keeps the park it was granted with; only the calendar starts again.
    if (s.monthsElapsed >= kBonusPending) {
        s.monthsElapsed = 0;
        return {.keepsBonus = true};
    }
    newGame(s);
    return {};
}

void startStory(GameState& s) {
    s.gameMode = kFirstStage;
    titleItem(s) = kStoryItem;
    newGame(s);
}

}  // namespace mirandel
