// The title screen's rewards, open to a player who has cleared the story, and the game starts that decide
// whether they carry into the next park.
#include "story/title_bonus.h"

#include "sim/month_step.h"
#include "state/shared_fields.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

constexpr Byte kEveryDevelopment = 9;
constexpr long long kFortune = 500'000'000;
constexpr Byte kFreeBuild = 4;
constexpr Byte kFirstStage = 1;

}  // namespace

TitleBonus grantTitleBonus(GameState& s, bool right, Cell cell) {
    if (!right || s.uiMode != mode::kTitle || s.storyProgress != 4) return TitleBonus::None;
    TitleBonus bonus;
    if (cell == kDevelopmentBonusCell) {
        s.devStage = kEveryDevelopment;
        bonus = TitleBonus::EveryDevelopment;
    } else if (cell == kFundsBonusCell) {
        s.funds = Currency::fromYen(kFortune);
        bonus = TitleBonus::Fortune;
    } else {
        return TitleBonus::None;
    }
    s.monthsElapsed = kBonusPending;
    return bonus;
}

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
