// The window's load: frame, textures, title banner, the progress of earlier runs, a fresh game and the title
// menu, in that order.
#include "control/entry_points.h"
#include "park/catalogue.h"
#include "save/progress_file.h"
#include "save/resume_file.h"
#include "sim/events.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/sprite_sheet.h"
#include "ui/title_menu.h"

namespace mirandel {

namespace {

void buildEmptyGroundTile(Game& g) {
    for (int half : {0, 15})
        paintScaled(g.surf.P3, g.surf.sheet, sheet::kEmptyTileX, sheet::kEmptyTileY + half, 30, 15,
                    sheet::kGroundX, sheet::kGroundY, 30, 15);
}

void paintWindowFrame(Game& g) {
    // Painted past the client area's edges on purpose: whatever does not fit is clipped.
    auto tile = [&](int x, int y) {
        paintScaled(g.surf.F1, g.surf.sheet, x, y, 30, 15, sheet::kFrameX, sheet::kFrameY, 30, 15);
    };
    for (int k = 0; k <= 21; ++k) {
        tile(30 * k, 0);
        tile(30 * k, 487);
    }
    for (int k = 0; k <= 33; ++k) {
        tile(0, 15 * k);
        tile(490, 15 * k);
        tile(648, 15 * k);
    }
}

void buildButtonFace(Game& g) {
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 1; ++j)
            paintScaled(g.surf.P3, g.surf.sheet, 30 * i, sheet::kButtonFaceY + 15 * j, 30, 15,
                        sheet::kButtonX, sheet::kButtonY, 30, 15);
}

void drawTitleBanner(Game& g) {
    Surface& m = g.surf.P1;
    setFontSize(m, 60);
    printWithShadow(m, 119, 155, "Mirandel", kBlack, kLightGreen, 2, 2);
    setFontSize(m, 9);
    setTextColour(m, kBlack);
    fillBox(m, 371, 212, 52, 11, kLightGreen);
    printAt(m, 372, 212, "ver1.021", 423);  // inside its box
}

}  // namespace

void startUp(Game& g, const std::string& currentDir, ResumeAtStart resume) {
    try {
        g.surf.sheet = spriteSheet();
    } catch (const std::exception& e) {
        throw FatalError(std::string("the sprite sheet is damaged: ") + e.what());
    }
    // The sheet sits at the sprite surface's top-left; the work strip below it is built here.
    paintScaled(g.surf.P3, g.surf.sheet, 0, 0, g.surf.sheet.w, g.surf.sheet.h, 0, 0, g.surf.sheet.w,
                g.surf.sheet.h);
    buildEmptyGroundTile(g);
    paintWindowFrame(g);
    g.s.appDir = currentDir;
    redrawMap(g);
    g.s.tileMap[kEntranceX][kEntranceY] = kinds::kRoad;
    // The window itself is shown by the front end once start-up has drawn everything.
    buildButtonFace(g);
    drawTitleBanner(g);
    // A missing or damaged progress file gives the first stage and the default labels, silently.
    applyProgress(readProgressFile(kProgressFileName).progress, g.s);
    newGame(g.s);
    // A resume file that cannot be read is set aside and not offered; nothing else changes.
    if (resume == ResumeAtStart::kOffer) g.resumeOffer = readResumeOffer();
    drawTitleMenu(g);
    offerEventPlans(g.s, *g.pf.random);
}

}  // namespace mirandel
