// Story stage 1 builds L1 and L2 only, stage 2 adds L3 and L4, stage 3 everything; free build opens the
// levels that the story has reached so far.
#include "story/level_gate.h"

#include "park/placement_menu.h"

namespace mirandel {

bool isLevelAllowed(const GameState& s, int level) {
    const int mode = s.gameMode;
    const int progress = s.storyProgress;
    if (level == 3 || level == 4) return mode == 2 || mode == 3 || (mode == 4 && progress > 1);
    if (level == 5) return mode == 3 || (mode == 4 && progress > 2);
    return true;
}

int placementTabAfter(const GameState& s, int tab) {
    // NEXT asks the story values directly rather than the gate: a first stage, in the story or in the
    // progress, keeps L3 and L4 out of the round, and only a third stage in both lets L5 in.
    switch (tab) {
        case 21:
            return 22;
        case 22:
        case 23:
            return s.storyProgress != 1 && s.gameMode != 1 ? tab + 1 : kOtherTab;
        case 24:
            return s.storyProgress > 2 && s.gameMode > 2 ? 25 : kOtherTab;
        case 25:
            return kOtherTab;
        default:
            return 21;
    }
}

}  // namespace mirandel
