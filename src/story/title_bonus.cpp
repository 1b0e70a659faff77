// The title screen's bonuses, open to a player who has cleared the story.
#include "story/title_bonus.h"

#include "state/ui_mode.h"
#include "ui/media.h"

namespace mirandel {

namespace {

constexpr Byte kEveryDevelopment = 9;
constexpr long long kFortune = 500'000'000;

}  // namespace

void pressTitleMap(Game& g, bool right, Cell cell) {
    GameState& s = g.s;
    if (!right || s.uiMode != mode::kTitle || s.storyProgress != 4) return;
    if (cell == kDevelopmentBonusCell) {
        s.devStage = kEveryDevelopment;
    } else if (cell == kFundsBonusCell) {
        s.funds = Currency::fromYen(kFortune);
    } else {
        return;
    }
    playSound(g, 2);
    s.monthsElapsed = kBonusPending;
}

}  // namespace mirandel
