// The main menu's presses, the header's stage box among them.
#include "screens/main_menu_screen.h"

#include "park/inspection.h"
#include "park/placement_tabs.h"
#include "save/name_entry.h"
#include "save/save_menu.h"
#include "screens/finance_screen.h"
#include "screens/inspection_screen.h"
#include "screens/meeting_screen.h"
#include "screens/name_entry_screen.h"
#include "screens/placement_menu_screen.h"
#include "screens/save_menu_screen.h"
#include "screens/story_screen.h"
#include "screens/survey_screen.h"
#include "screens/trading_screen.h"
#include "state/shared_fields.h"
#include "state/ui_mode.h"
#include "story/level_gate.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/media.h"

namespace mirandel {

namespace {

// The level gate keeps tabs the story has not reached shut; the others tab has no level.
template <Byte Tab>
void openTab(Game& g) {
    if (!isLevelAllowed(g.s, mode::tabLevel(Tab))) return;
    selectPlacementTab(g.s, Tab);
    playSound(g, 1);
    clearCommandArea(g);
    showPlacementTab(g);
}

void renamePark(Game& g) {
    playSound(g, 1);
    fillBox(g.surf.P2, 5, 91, 137, 65, kDarkBlue);
    titleItem(g.s) = kFreeBuildItem;
    openNameEntry(g);
}

void showGoal(Game& g) {
    playSound(g, 1);
    showStoryGoal(g);
}

struct Row {
    Rect rect;  // rows cover the panel's width
    void (*action)(Game& g);
};

constexpr Row kRows[] = {
    {{-kOpen, 98, kOpen, 116}, &startBusiness},  // "      営業開始", without a sound of its own
    {{53, 35, 95, 53}, &showGoal},               // the header's stage box
    {{-kOpen, -kOpen, kOpen, 35}, &renamePark},  // the caption
    {{-kOpen, 137, kOpen, 155}, &openTab<mode::tabOfLevel(1)>},
    {{-kOpen, 162, kOpen, 180}, &openTab<mode::tabOfLevel(2)>},
    {{-kOpen, 187, kOpen, 205}, &openTab<mode::tabOfLevel(3)>},
    {{-kOpen, 212, kOpen, 230}, &openTab<mode::tabOfLevel(4)>},
    {{-kOpen, 237, kOpen, 255}, &openTab<mode::tabOfLevel(5)>},
    {{-kOpen, 262, kOpen, 280}, &openTab<mode::kOtherTab>},
    {{-kOpen, 289, kOpen, 307}, &openMeeting},  // "      経営会議"
    {{-kOpen, 314, kOpen, 332}, &openSurvey},
    {{-kOpen, 339, kOpen, 357}, &openFinanceReport},
    {{-kOpen, 364, kOpen, 382}, &openSaveMenu},  // " ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ"
};

void onMainMenuPress(Game& g, const Press& p) {
    if (const Row* row = buttonAt(kRows, p.x, p.y)) row->action(g);
}

void onMainMenuMapPress(Game& g, const Press& p, Cell cell) {
    if (p.right()) openInspection(g, cell.x, cell.y);
}

}  // namespace

constinit const Screen kMainMenuScreen = {"main menu", &mode::equals<mode::kMainMenu>, &onMainMenuPress,
                                          &onMainMenuMapPress};

}  // namespace mirandel
