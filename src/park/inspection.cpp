// Facility prices, in units of 10 yen, are kept within 0..250 (0 to 2,500 yen) by the four buttons. Each
// button asks only its own condition of the price as it stands, so a price read from a file beyond 250 can
// still be lowered.
#include "park/inspection.h"

#include <array>

#include "park/kind_lookup.h"
#include "state/shared_fields.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

struct StepRule {
    int change;
    int above;  // the button acts while above < fee < below
    int below;
};

constexpr int kAny = 256;  // no byte reaches it
constexpr std::array<StepRule, 4> kSteps = {{
    {10, -1, 241},
    {1, -1, 250},
    {-1, 0, kAny},
    {-10, 9, kAny},
}};

// The price of the inspected facility, or nullptr when no anchor is kept (the dialog was never opened
// since the cells that keep it were last used for something else).
Byte* inspectedFee(GameState& s) {
    const std::optional<Cell> a = inspectedAnchor(s);
    return a ? &s.tileFee[a->x][a->y] : nullptr;
}

}  // namespace

InspectionOpening beginInspection(GameState& s, int cx, int cy) {
    const int code = s.tileMap[cx][cy];
    const int kind = tileKind(code);
    // Empty ground, roads, nature, toilets and castles have no price to show.
    if (kind < kinds::kRestaurant || kind == kinds::kCastle) return {};
    // A park read from a damaged file may hold codes without a record, or a part without its anchor on the
    // map; such cells have nothing to show and no price to change.
    const Cell a = tileAnchor(code, cx, cy);
    if (kind > kKindCount || a.x < 0 || a.y < 0) return {};
    const InspectionOpening opening{true, kind, a, s.selection};
    s.uiMode = mode::inspectionFrom(s.uiMode);
    s.selection = static_cast<Byte>(kind);
    setInspectedAnchor(s, a);
    lookUpKind(s, kind);
    return opening;
}

bool stepInspectedPrice(GameState& s, PriceStep step) {
    const StepRule& r = kSteps[static_cast<std::size_t>(step)];
    Byte* fee = inspectedFee(s);
    if (!fee || *fee <= r.above || *fee >= r.below) return false;
    *fee = static_cast<Byte>(*fee + r.change);
    return true;
}

std::optional<int> inspectedPrice(const GameState& s) {
    const std::optional<Cell> a = inspectedAnchor(s);
    if (!a) return std::nullopt;
    return s.tileFee[a->x][a->y];
}

void endInspection(GameState& s, Byte selectionBefore) {
    s.selection = selectionBefore;
    s.uiMode = mode::closedInspection(s.uiMode);
}

}  // namespace mirandel
