// The story goal check and the failure dialogue. Until the story arrives, years pass unjudged.
#include "story/story_goal.h"

namespace mirandel {

void checkStoryGoal(Game&, int) {}
void showStoryFailure(Game&) {}

}  // namespace mirandel
