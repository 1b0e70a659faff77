// The way into the ranking display from the save/load/rank menu. The table itself is drawn by the ranking
// screens; until they are here, the map keeps the park.
#include "screens/ranking_screen.h"

#include "app/media.h"
#include "app/ui_mode.h"
#include "ui/draw.h"

namespace mirandel {

void openRankingDisplay(Game& g) {
    g.s.uiMode = mode::kRanking;
    playSound(g, 1);
    Surface& p = g.surf.P2;
    fillBox(p, 5, 115, 137, 239, kOliveBrown);
    printAt(p, 26, 200, "ランキング表示中");
    g.pf.frontEnd->present();
}

}  // namespace mirandel
