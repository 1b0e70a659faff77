// The how-to-play page (F1): what every new player must know, drawn over the map in the style of the
// game's own notices. It belongs to no uiMode: it covers whatever screen is open, and the press routing
// takes it away again (control/help_page.cpp).
#pragma once

#include "ui/game.h"

namespace mirandel {

// The box the page covers on the map, in map pixels.
inline constexpr int kHelpLeft = 12, kHelpTop = 12, kHelpWidth = 456, kHelpHeight = 456;

// Paints the page over the map, leaving the map's text settings changed; the caller keeps what it covers.
void drawHelpPage(Game& g);

}  // namespace mirandel
