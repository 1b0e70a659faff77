// The save/load/rank menu's rules. Saving replaces a slot file only once the new one is whole on disk (the
// file layer writes a temporary file and renames it), so a failed save costs nothing but the message.
#include "save/save_menu.h"

#include "save/slot_file.h"
#include "state/translatable.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

// The ranking is there once the first year end has ranked the park.
constexpr int kFirstRankedMonth = 12;

// In the box of "データがありません。", which it fits with room to spare.
constexpr std::string_view kNotSaved = N_("セーブできませんでした。");

}  // namespace

void enterSaveMenu(GameState& s) {
    s.uiMode = mode::kSaveMenu;
}

SlotSave saveToSlot(GameState& s, int slot) {
    SlotSave save{writeSlotFile(slotFileName(slot), capture(s)), {}};
    if (save) {
        s.slotLabels[static_cast<std::size_t>(slot)] = s.slotLabels[3];
    } else {
        save.message = kNotSaved;
    }
    s.uiMode = mode::kMainMenu;
    return save;
}

bool rankingAvailable(const GameState& s) {
    return s.monthsElapsed >= kFirstRankedMonth;
}

}  // namespace mirandel
