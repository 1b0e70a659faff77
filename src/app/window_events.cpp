// Presses in the client area go to the panel under them; the timer keeps the music and the face alive;
// the unload closes the game down.
#include "app/game.h"
#include "app/media.h"
#include "park/map_press.h"
#include "ui/draw.h"
#include "ui/panel_dispatch.h"
#include "ui/sprite_sheet.h"

namespace mirandel {

namespace {
bool inside(double x, double y, int left, int top, int w, int h) {
    return x >= left && y >= top && x < left + w && y < top + h;
}

// Eyes and mouth of the investor's face: the face's own (choice 1) or one of the four variants.
void animateFace(Game& g) {
    auto pick = [&] { return 1 + g.pf.random->below(5); };
    int k = pick();
    int ex = k == 1 ? 128 : (k % 2 ? 150 : 165);
    int ey = k == 1 ? 459 : (k <= 3 ? 450 : 465);
    paintScaled(g.surf.P1, g.surf.sheet, 36, 378, 28, 14, ex, ey, 14, 7);
    int j = pick();
    int mx = j == 1 ? 128 : (j % 2 ? 150 : 165);
    int my = j == 1 ? 470 : (j <= 3 ? 457 : 472);
    paintScaled(g.surf.P1, g.surf.sheet, 36, 400, 28, 16, mx, my, 14, 8);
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

void onTimerTick(Game& g) {
    keepMusicLooping(g);
    if (g.s.uiMode < 250) return;
    int& t = g.faceTicks;
    if (t > 10) {
        t = 0;
        g.s.uiMode = 250;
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
