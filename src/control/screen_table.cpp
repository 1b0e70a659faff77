// One row per screen. A new screen adds its row here; the dispatchers need no other change.
#include "control/screen_table.h"

#include <array>

#include "park/inspection.h"
#include "park/type_choice.h"
#include "save/name_entry.h"
#include "save/save_menu.h"
#include "screens/event_chooser.h"
#include "screens/finance_screen.h"
#include "screens/give_up_screen.h"
#include "screens/inspection_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/meeting_screen.h"
#include "screens/name_entry_screen.h"
#include "screens/placement_menu_screen.h"
#include "screens/ranking_screen.h"
#include "screens/save_menu_screen.h"
#include "screens/survey_screen.h"
#include "screens/title_screen.h"
#include "screens/trading_screen.h"
#include "screens/type_choice_screen.h"

namespace mirandel {

namespace {

// A new row also raises the count of 14. With fewer initialisers the leftover rows are null
// pointers, and screenOwning calls owns on each row without checking for null. More initialisers
// than 14 do not compile.
constexpr std::array<const Screen*, 14> kScreens = {
    &kTitleScreen,     &kTradingScreen,      &kNameEntryScreen, &kMainMenuScreen, &kTypeChoiceScreen,
    &kPlacementScreen, &kInspectionScreen,   &kSurveyScreen,    &kFinanceScreen,  &kSaveMenuScreen,
    &kMeetingScreen,   &kEventChooserScreen, &kRankingScreen,   &kGiveUpScreen,
};

}  // namespace

// The span views the static array itself, so it stays valid for the whole run.
std::span<const Screen* const> screens() {
    return kScreens;
}

// Scans the rows in table order on every dispatched press and returns the first whose owns accepts
// the mode. A mode no row accepts falls through to nullptr.
const Screen* screenOwning(int mode) {
    for (const Screen* s : kScreens)
        if (s->owns(mode)) return s;
    return nullptr;
}

}  // namespace mirandel
