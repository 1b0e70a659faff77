// The investor's dialogue box over the lower map, his face and its moods, and every dialogue the story
// shows: the three stage openings, the farewell when the story fails and his thanks when it is cleared.
#pragma once

#include <string_view>

#include "ui/game.h"
#include "ui/sprite_sheet.h"

namespace mirandel {

// The six line slots of the box, 17 pixels apart.
inline constexpr int kDialogueLines[] = {361, 378, 395, 412, 429, 446};

// The dark blue box with the face doubled at its left, its text colour white. After the first years the
// map may show the ranking table, whose history button is covered so it does not look usable.
void drawDialogueBox(Game& g);
// One line of text at slot y, in the map's current text colour.
void printDialogueLine(Game& g, int y, std::string_view text);

// Eye and mouth parts of the sheet, each painted doubled over the face in the box. Choice 1 is the face's
// own part; 2..5 are the variants (3 pleased, 5 disappointed).
Cell faceEyes(int choice);
Cell faceMouth(int choice);
void paintFaceEyes(Game& g, Cell source);
void paintFaceMouth(Game& g, Cell source);
inline constexpr int kPleased = 3;
inline constexpr int kDisappointed = 5;

// Stage 1 over the empty park; stages 2 and 3 over this year's ranking table.
void showStageIntro(Game& g, int stage);
// The investor withdraws; the music stops.
void showStoryFailure(Game& g);
// His thanks over this year's ranking table.
void showStoryCleared(Game& g);

}  // namespace mirandel
