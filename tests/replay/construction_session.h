// The construction tests' fixture: a game session with the ways into a free-build park and its placement
// tabs, the sounds of getting there forgotten.
#pragma once

#include <string>

#include "game_session.h"

namespace mirandel::testing {

class ConstructionTest : public GameSessionTest {
  protected:
    // A free-build park named ア in the main menu, with the sounds of getting there forgotten.
    void startFreePark() {
        run("press panel left 70 18\npress panel left 15 240\npress panel left 25 215");
        ASSERT_EQ(state().uiMode, 4);
        effects();
    }
    // The placement tab 21..26 opened from the main menu of a free park whose story has been cleared.
    void openTab(int tab, int devStage = 9) {
        startFreePark();
        run("set storyProgress 4\nset devStage " + std::to_string(devStage));
        panel(70, 146 + 25 * (tab - 21));
        ASSERT_EQ(state().uiMode, tab);
        effects();
    }
};

}  // namespace mirandel::testing
