// Presses in the client area go to the panel under them, and a right press on the gate icon of the frame
// leads back to the title; the timer keeps the music and the investor's face alive; the unload closes
// the game down.
#include "app/media.h"
#include "app/screen.h"
#include "app/ui_mode.h"
#include "control/entry_points.h"
#include "ui/draw.h"
#include "ui/sprite_sheet.h"
#include "ui/title_menu.h"

namespace mirandel {

namespace {

constexpr Rect kGateIcon{249, 487, 281, kOpen};  // the gate icon on the frame's bottom strip

bool inside(double x, double y, int left, int top, int w, int h) {
    return x >= left && y >= top && x < left + w && y < top + h;
}

// Choice 1 is the face's own part; 2..5 are the variants, odd choices in the left column of the block,
// 4 and 5 in its lower row.
Cell facePart(int k) {
    return {sheet::kFacePartsX + (k % 2 ? 0 : sheet::kFacePartStep),
            sheet::kFacePartsY + (k <= 3 ? 0 : sheet::kFacePartStep)};
}

// Eyes and mouth of the investor's face, each the face's own or one of the four variants, doubled.
void animateFace(Game& g) {
    using namespace sheet;
    auto pick = [&] { return 1 + g.pf.random->below(5); };
    const int k = pick();
    const Cell eyes = k == 1 ? Cell{kFaceEyesX, kFaceEyesY} : facePart(k);
    paintScaled(g.surf.P1, g.surf.sheet, 36, 378, 2 * kEyesW, 2 * kEyesH, eyes.x, eyes.y, kEyesW, kEyesH);
    const int j = pick();
    const Cell part = facePart(j);
    const Cell mouth = j == 1 ? Cell{kFaceMouthX, kFaceMouthY} : Cell{part.x, part.y + kFacePartMouthDy};
    paintScaled(g.surf.P1, g.surf.sheet, 36, 400, 2 * kMouthW, 2 * kMouthH, mouth.x, mouth.y, kMouthW,
                kMouthH);
}

}  // namespace

void onWindowPress(Game& g, MouseButton b, double x, double y) {
    using namespace layout;
    if (inside(x, y, kMapX, kMapY, kMapW, kMapH)) return onMapPress(g, b, x - kMapX, y - kMapY);
    if (inside(x, y, kPanelX, kPanelY, kPanelW, kPanelH)) return onPanelPress(g, b, x - kPanelX, y - kPanelY);
    // The panels' borders belong to the panels, not to the window.
    if (inside(x, y, kMapOuterX, kMapOuterY, kMapOuterW, kMapOuterH)) return;
    if (inside(x, y, kPanelOuterX, kPanelOuterY, kPanelOuterW, kPanelOuterH)) return;
    onFramePress(g, b, x, y);
}

void onFramePress(Game& g, MouseButton b, double x, double y) {
    // Back to the title from the idle main menu only.
    if (g.s.uiMode != mode::kMainMenu || b != MouseButton::Right || !kGateIcon.contains(x, y)) return;
    newGame(g.s);
    drawTitleMenu(g);
    g.s.uiMode = mode::kTitle;
    stopMusic(g);
}

void onTimerTick(Game& g) {
    keepMusicLooping(g);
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
    stopMusic(g);
    // The progress file is written here once story progress is kept between runs.
    playExitSound(g);
    g.pf.frontEnd->quit();
}

}  // namespace mirandel
