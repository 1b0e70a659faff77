// One row per screen. A new screen adds its row here; the dispatchers need no other change.
#include "control/screen_table.h"

#include <array>

#include "control/title_screen.h"
#include "park/inspection.h"
#include "park/placement_menu.h"
#include "park/type_choice.h"
#include "screens/event_chooser.h"
#include "screens/finance_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/meeting_screen.h"
#include "screens/name_entry_screen.h"
#include "screens/ranking_screen.h"
#include "screens/save_menu_screen.h"
#include "screens/survey_screen.h"
#include "screens/trading_screen.h"

namespace mirandel {

namespace {

constexpr std::array<const Screen*, 13> kScreens = {
    &kTitleScreen,     &kTradingScreen,      &kNameEntryScreen, &kMainMenuScreen, &kTypeChoiceScreen,
    &kPlacementScreen, &kInspectionScreen,   &kSurveyScreen,    &kFinanceScreen,  &kSaveMenuScreen,
    &kMeetingScreen,   &kEventChooserScreen, &kRankingScreen,
};

}  // namespace

std::span<const Screen* const> screens() {
    return kScreens;
}

const Screen* screenOwning(int mode) {
    for (const Screen* s : kScreens)
        if (s->owns(mode)) return s;
    return nullptr;
}

}  // namespace mirandel
