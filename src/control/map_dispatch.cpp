// Map dispatch: a press counts only when it falls on a cell of the map, then the screen that owns the mode
// answers it. Construction builds with the left button and inspects with the right; the dialogs drawn
// over the map take the presses while they are open.
#include "control/entry_points.h"
#include "control/help_page.h"
#include "control/screen_table.h"
#include "state/arith.h"
#include "ui/note.h"

namespace mirandel {

void onMapPress(Game& g, MouseButton b, double x, double y) {
    if (closeHelpPage(g)) return;
    clearNote(g);
    const long long X = static_cast<long long>(roundHalfEven(x));
    const long long Y = static_cast<long long>(roundHalfEven(y));
    if (X < 0 || Y < 0 || X / 30 >= kMapSize || Y / 30 >= kMapSize) return;
    const Cell cell{static_cast<int>(X / 30), static_cast<int>(Y / 30)};
    if (const Screen* screen = screenOwning(g.s.uiMode); screen && screen->onMapPress)
        screen->onMapPress(g, {b, x, y}, cell);
}

}  // namespace mirandel
