// The title screen's rewards, open to a player who has cleared the story.
#include "story/title_bonus.h"

#include "state/ui_mode.h"

namespace mirandel {

namespace {

constexpr Byte kEveryDevelopment = 9;
constexpr long long kFortune = 500'000'000;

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

}  // namespace mirandel
