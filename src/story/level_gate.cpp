// Story stage 1 builds L1 and L2 only, stage 2 adds L3 and L4, stage 3 everything; free build opens the
// levels that the story has reached so far.
#include "story/level_gate.h"

#include "state/ui_mode.h"

namespace mirandel {

bool isLevelAllowed(const GameState& s, int level) {
    const int stage = s.gameMode;  // 1..3 in the story, 4 in free build
    const int progress = s.storyProgress;
    if (level == 3 || level == 4) return stage == 2 || stage == 3 || (stage == 4 && progress > 1);
    if (level == 5) return stage == 3 || (stage == 4 && progress > 2);
    return true;
}

int placementTabAfter(const GameState& s, int tab) {
    using namespace mode;
    // NEXT asks the story values directly rather than the gate: a first stage, in the story or in the
    // progress, keeps L3 and L4 out of the round, and only a third stage in both lets L5 in.
    switch (tabLevel(tab)) {
        case 1:
            return tabOfLevel(2);
        case 2:
        case 3:
            return s.storyProgress != 1 && s.gameMode != 1 ? tab + 1 : kOtherTab;
        case 4:
            return s.storyProgress > 2 && s.gameMode > 2 ? tabOfLevel(5) : kOtherTab;
        case 5:
            return kOtherTab;
        default:
            return kFirstTab;
    }
}

}  // namespace mirandel
