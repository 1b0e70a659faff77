// Every way into the game that a front end has: the window's load and unload, a press on each surface,
// the 100 ms timer and the help key. The SDL program and the replay driver call these and nothing below them.
#pragma once

#include <string>

#include "ui/game.h"

namespace mirandel {

// Whether the title offers to continue the game that was closed in the middle (--no-resume: not offered,
// and the resume file is left as it is).
enum class ResumeAtStart : bool { kOffer, kNotOffered };

// The window's load: builds every surface, reads the progress and the resume file, resets the game and
// draws the title.
void startUp(Game& g, const std::string& currentDir, ResumeAtStart resume = ResumeAtStart::kOffer);
// A press anywhere in the client area (client pixels), routed to the map, the side panel or the frame. While
// the how-to-play page is open, a press anywhere only closes it.
void onWindowPress(Game& g, MouseButton b, double x, double y);
// A press on the side panel, in its pixels: the rules every mode shares, then the screen of the mode.
void onPanelPress(Game& g, MouseButton b, double x, double y);
// A press on the map, in its pixels: the screen of the mode, given the cell it fell on.
void onMapPress(Game& g, MouseButton b, double x, double y);
// A press on the window's own surface outside the panels: the hidden way back to the title.
void onFramePress(Game& g, MouseButton b, double x, double y);
// The 100 ms timer.
void onTimerTick(Game& g);
// F1: the how-to-play page over the map, or, when it is open, the map as it was before.
void onHelpKey(Game& g);
// What a key the front end answers itself did, for the note that tells the player.
enum class KeyNote { kScreenshotSaved, kScreenshotFailed, kMusicOn, kMusicOff };
void noteKey(Game& g, KeyNote note);
// Takes away a note that is showing, as a press would: a screenshot shows the game, not the last note.
void takeNoteAway(Game& g);
// The window's unload: the progress written and the park being played kept for the next start.
void exitGame(Game& g);

}  // namespace mirandel
