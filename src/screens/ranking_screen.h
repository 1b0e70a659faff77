// The ranking screens (uiMode 3): the latest year's table of all fifteen parks and the player's park year by
// year, each drawn over the whole map while the side panel says the ranking is showing; and the names of
// the fourteen rival parks.
#pragma once

#include <string_view>

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The rival park numbered 0..13; for any other number an empty view, and the caller keeps its own text.
std::string_view rivalName(int park);

// The save menu's ranking button: from month 12 on, the ranking display opens with this year's table and
// the panel's notice; before any year has been ranked the press does nothing.
void openRankingDisplay(Game& g);
// This year's table on the map, with the button that leads to the park's history.
void showYearRanking(Game& g);
// The player's park year by year; the years not yet ranked show only their label.
void showYearlyHistory(Game& g);
// Covers the history button, as the story does under the investor's dialogues.
void hideYearlyRankingButton(Game& g);

extern const Screen kRankingScreen;

}  // namespace mirandel
