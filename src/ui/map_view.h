// The park map on P1, always redrawn whole from tileMap.
#pragma once

#include <string_view>

#include "park/catalogue.h"
#include "ui/game.h"

namespace mirandel {

// All 256 cells from tileMap: empty ground with its outline, or each facility's sprite at its anchor.
void redrawMap(Game& g);
// The side panel and map as shown for a newly named park.
void drawEmptyBoard(Game& g);
// A one-line notice over the map: a 230 x 19 box with a light-green frame, the text 10 pixels in from
// its left. The ranking's announcement and the story's limits use the row from y 50, incidents the row
// from y 110.
void drawMapNotice(Surface& map, int top, std::string_view text, int textColour, int boxColour);
// This month's incident: white on dark green.
void drawIncidentBox(Game& g, std::string_view message);
// A kind's sprite at its natural size with its top-left corner at (x, y) of dest.
void paintKindSprite(Surface& dest, const Surface& P3, const KindInfo& k, int x, int y);

}  // namespace mirandel
