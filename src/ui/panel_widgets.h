// The side panel's standard pieces: the raised button, the park-name caption and the textured fills.
#pragma once

#include <string_view>

#include "ui/game.h"

namespace mirandel {

// A raised button covering x 14..135, y..y + 18, labelled in the panel's current text colour.
void drawButton(Game& g, int y, std::string_view label);
// The park name centred at the top of the panel with a shadow; leaves the panel in yellow 9-point text.
void drawCaption(Game& g);
// Covers panel x 0..149, y 0..59 with the empty-ground tile.
void drawHeaderBackground(Game& g);
// Covers panel rows top..bottom with the 30 x 15 ground texture.
void drawPanelFill(Game& g, int top, int bottom);
// Covers the whole panel with the 30 x 30 empty-ground tile.
void coverPanelWithEmptyGround(Game& g);

}  // namespace mirandel
