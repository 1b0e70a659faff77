// The title's game starts as rules: a new free-build or story park for naming, or the finished story's park
// carried on in free build; whether a bonus waiting from the title goes with it.
#pragma once

#include "state/game_state.h"

namespace mirandel {

// "自由作成": a right press while the ending is showing carries the finished park on in free build, with
// this month's orders dropped, while it still has money and no bonus waits; otherwise a new free-build park
// is started for naming, one that keeps a pending bonus and only starts the calendar again.
struct FreeBuildStart {
    bool continuesPark = false;
    bool keepsBonus = false;
};
FreeBuildStart startFreeBuild(GameState& s, bool right);

// "ストーリーを初めから": a new story park for naming, from the first stage; a pending bonus is lost.
void startStory(GameState& s);

}  // namespace mirandel
