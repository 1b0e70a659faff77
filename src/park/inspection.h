// Inspecting a priced facility: what opening the dialog on a cell chooses, the price steps of its four
// buttons, and what closing it gives back (uiMode 44 from the main menu, 61..66 from a placement tab).
#pragma once

#include <cstdint>
#include <optional>

#include "state/game_state.h"

namespace mirandel {

struct InspectionOpening {
    bool opened = false;
    int kind = 0;              // the facility's kind, now in selection
    Cell anchor{0, 0};         // kept for the price buttons
    Byte selectionBefore = 0;  // the placement choice to give back when the dialog closes
};

// Opens the dialog on the facility covering cell (cx, cy): uiMode + 40, the kind chosen, the anchor kept.
// Roads, nature, toilets and castles have none, nor a code a damaged file left without its record or anchor.
InspectionOpening beginInspection(GameState& s, int cx, int cy);

// The four price buttons, left to right: 増, 微増, 微減, 減.
enum class PriceStep : std::uint8_t { kUp100Yen, kUp10Yen, kDown10Yen, kDown100Yen };
// Steps the inspected facility's price (units of 10 yen) when the button allows it at the price as it
// stands; false, and nothing changed, otherwise or when no anchor is kept.
bool stepInspectedPrice(GameState& s, PriceStep step);
// The inspected facility's price in units of 10 yen, or none when no anchor is kept.
std::optional<int> inspectedPrice(const GameState& s);

// OK: the placement choice comes back and uiMode returns to the screen the dialog was opened from.
void endInspection(GameState& s, Byte selectionBefore);

}  // namespace mirandel
