// Presses in the client area go to the panel under them, and a right press on the gate icon of the frame
// asks whether to give up the park for the title; the timer keeps the music and the investor's face alive;
// the unload closes the game down.
#include "control/entry_points.h"
#include "control/help_page.h"
#include "save/progress_file.h"
#include "save/resume_file.h"
#include "screens/give_up_screen.h"
#include "screens/story_dialogue.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/media.h"
#include "ui/note.h"
#include "ui/screen.h"

namespace mirandel {

namespace {

constexpr Rect kGateIcon{249, 487, 281, kOpen};  // the gate icon on the frame's bottom strip

bool inside(double x, double y, int left, int top, int w, int h) {
    return x >= left && y >= top && x < left + w && y < top + h;
}

// Eyes and mouth of the investor's face, each chosen from his own and the four variants. Under the
// how-to-play page the face is not painted, though its chance is drawn all the same: the page changes
// nothing of the game.
void animateFace(Game& g) {
    auto pick = [&] { return 1 + g.pf.random->below(5); };
    const Cell eyes = faceEyes(pick());
    const Cell mouth = faceMouth(pick());
    if (g.dialog.helpOpen) return;
    paintFaceEyes(g, eyes);
    paintFaceMouth(g, mouth);
}

}  // namespace

void onWindowPress(Game& g, MouseButton b, double x, double y) {
    using namespace layout;
    if (closeHelpPage(g)) return;
    clearNote(g);
    if (inside(x, y, kMapX, kMapY, kMapW, kMapH)) return onMapPress(g, b, x - kMapX, y - kMapY);
    if (inside(x, y, kPanelX, kPanelY, kPanelW, kPanelH)) return onPanelPress(g, b, x - kPanelX, y - kPanelY);
    // The panels' borders belong to the panels, not to the window.
    if (inside(x, y, kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH)) return;
    if (inside(x, y, kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH)) return;
    onFramePress(g, b, x, y);
}

void onFramePress(Game& g, MouseButton b, double x, double y) {
    if (closeHelpPage(g)) return;
    clearNote(g);
    // Any press on the frame while the question is open answers no.
    if (cancelGiveUpDialog(g)) return;
    // Back to the title from the idle main menu only, and only after the question is answered yes.
    if (g.s.uiMode != mode::kMainMenu || b != MouseButton::Right || !kGateIcon.contains(x, y)) return;
    openGiveUpDialog(g);
}

void onTimerTick(Game& g) {
    keepMusicLooping(g);
    ageNote(g);
    if (!mode::isEnding(g.s.uiMode)) return;
    int& t = g.faceTicks;
    if (t > 10) {
        t = 0;
        g.s.uiMode = mode::kEndingLive;
        return;
    }
    ++t;
    if (t % 10 != 3) return;
    animateFace(g);
    g.pf.frontEnd->present();
}

void exitGame(Game& g) {
    g.pf.frontEnd->setTimerEnabled(false);
    // A question left open is no answer: the park is kept as it stands in the main menu.
    cancelGiveUpDialog(g);
    stopMusic(g);
    // A folder that cannot be written loses this run's progress and nothing else: the file that was there
    // stays whole, and the game closes as always.
    try {
        writeProgressFile(kProgressFileName, progressOf(g.s), drawProgressFactor(*g.pf.random));
    } catch (const std::exception&) {
    }
    // The park being played is kept for the next start, the same way: written whole or not at all.
    actOnResumeFile(resumeOnClose(g.s), g.s, g.look);
    playExitSound(g);
    g.pf.frontEnd->quit();
}

}  // namespace mirandel
