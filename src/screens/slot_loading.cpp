// Loading a slot, on screen.
#include "screens/slot_loading.h"

#include "save/park_loading.h"
#include "state/text.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/park_loading_view.h"

namespace mirandel {

// The map is rebuilt from whatever loadSlotFile left in the state, so a failed read shows the
// fresh park before its message goes on top.
bool loadSlot(Game& g, const std::string& fileName, int slot) {
    const SlotLoad load = loadSlotFile(g.s, *g.pf.random, fileName, slot);
    drawLoadedPark(g);
    if (!load.message.empty()) showFileMessage(g, load.message);
    return load.park.loaded;
}

void finishSlotLoad(Game& g, int slot) {
    nameParkAfterSlot(g.s, slot);
    drawCaption(g);
    // One full-width digit of "１２３" follows the label, chosen by the slot plus one.
    drawDataLabel(g, "ﾃﾞｰﾀ" + midChars("１２３", std::size_t(slot) + 1, 1));
}

}  // namespace mirandel
