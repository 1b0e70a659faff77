// The story's stage table at work: each stage is judged once, at the end of its check year, on the park's
// place in that year's ranking; passing opens the next stage on the same park, the last one the ending.
#include "story/story_goal.h"

#include <algorithm>

#include "state/translatable.h"

namespace mirandel {

namespace {

struct Stage {
    int checkYear;     // judged when monthsElapsed reaches 12 x checkYear
    int lastPosition;  // the lowest 0-based place that passes
    std::string_view goal;
};

constexpr Stage kStages[] = {
    {1, 9, N_("１年目の遊園地ランキングで、１０位以内に入って下さい。")},
    {3, 4, N_("３年目の遊園地ランキングで、５位以内に入って下さい。")},
    {5, 0, N_("５年目の遊園地ランキングで１位になって下さい。")},
};

}  // namespace

StoryJudgement judgeStoryYear(const GameState& s, int position) {
    const int stage = s.gameMode;
    if (stage < 1 || stage > 3) return {StoryVerdict::None, position, stage};
    const Stage& st = kStages[stage - 1];
    if (s.monthsElapsed != 12 * st.checkYear) return {StoryVerdict::None, position, stage};
    if (position > st.lastPosition) return {StoryVerdict::Failed, position, stage};
    if (stage == 3) return {StoryVerdict::Cleared, position, stage};
    return {StoryVerdict::NextStage, position, stage + 1};
}

void applyStoryJudgement(GameState& s, RandomSource& random, const StoryJudgement& j) {
    switch (j.verdict) {
        case StoryVerdict::None:
            break;
        case StoryVerdict::NextStage:
            s.gameMode = static_cast<Byte>(j.stage);
            s.storyProgress = std::max(s.storyProgress, static_cast<Byte>(j.stage));
            break;
        case StoryVerdict::Failed:
            newGame(s);
            break;
        case StoryVerdict::Cleared:
            random.reseedFromClock();
            s.storyProgress = kStoryCleared;
            break;
    }
}

std::string_view stageGoal(int stage) {
    return stage >= 1 && stage <= 3 ? kStages[stage - 1].goal : std::string_view();
}

// A mode no game sets (only a damaged file holds one) states nothing.
std::string_view levelRestriction(const GameState& s) {
    const int mode = s.gameMode, reach = s.storyProgress;
    if (mode == 1 || (mode == 4 && reach == 1)) return N_("Ｌ３、Ｌ４、Ｌ５の施設は設置できません。");
    if (mode == 2 || (mode == 4 && reach == 2)) return N_("Ｌ５の施設は設置できません。");
    if (mode == 3 || (mode == 4 && reach > 2)) return N_("全ての施設が設置可能です。");
    return {};
}

}  // namespace mirandel
