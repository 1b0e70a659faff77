// Map presses: what a press on the park map means in each uiMode. Construction builds with the left button
// and inspects with the right; the dialogs drawn over the map take the presses while they are open.
#include "park/map_press.h"

#include "app/arith.h"
#include "park/inspection.h"
#include "park/placement.h"
#include "park/placement_menu.h"
#include "park/type_choice.h"

namespace mirandel {

namespace {
bool inspecting(int mode) {
    return mode == 44 || (mode >= 61 && mode <= 66);
}
}  // namespace

void onMapPress(Game& g, MouseButton b, double x, double y) {
    const long long X = static_cast<long long>(roundHalfEven(x));
    const long long Y = static_cast<long long>(roundHalfEven(y));
    if (X < 0 || Y < 0 || X / 30 >= kMapSize || Y / 30 >= kMapSize) return;
    const int cx = static_cast<int>(X / 30);
    const int cy = static_cast<int>(Y / 30);
    const int mode = g.s.uiMode;
    // Still to come here: the event plan chooser (uiMode 30), the consultant's advice with the finance
    // report (33), the title-screen bonuses (right button, 0) and the ranking history switch (left, 3).
    if (b == MouseButton::Right) {
        if (mode == 4 || isPlacementTab(mode)) openInspection(g, cx, cy);
        return;
    }
    if (mode == 5) return typeChoiceClick(g, x, y);
    if (inspecting(mode)) return inspectionClick(g, x, y);
    if (isPlacementTab(mode)) placeFacility(g, cx, cy);
}

}  // namespace mirandel
