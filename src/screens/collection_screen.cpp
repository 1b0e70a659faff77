// The collection list on the side panel: a heading and one framed row of 15 pixels for each entry.
#include "screens/collection_screen.h"

#include <cmath>

#include "save/collection_list.h"
#include "state/shared_fields.h"
#include "ui/draw.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/park_loading_view.h"
#include "ui/shown_names.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

constexpr int kRowHeight = 15;
constexpr int kFirstRowTop = 180;  // entry i's row is 165 + 15 i .. 180 + 15 i

}  // namespace

// If the list does not open, the function returns false and draws nothing. Otherwise it draws on
// P2 and presents.
bool openCollection(Game& g) {
    const CollectionOpening list = openCollectionList(g.s);
    if (!list.opened) return false;
    Surface& p = g.surf.P2;
    fillBox(p, 5, 158, 137, 318, kLightGreen);
    printInPlaceOf(p, 29, 164, N_("遊園地データ集"));
    playEffect(g);
    // Entries are numbered from 1, so the first row's top is 180, just below the heading.
    for (int i = 1; i <= list.index.count; ++i) {
        frameBox(p, 8, 165 + kRowHeight * i, 131, kRowHeight, kOliveBrown);
        printAt(p, 20, 167 + kRowHeight * i, shownName(list.index.name(i)));
    }
    g.pf.frontEnd->present();
    return true;
}

int collectionEntryAt(const GameState& s, double y) {
    const int n = collectionLength(s);
    // Returns 0 when y is outside the rows. For example, y = 190 gives floor(25 / 15) = 1, and y =
    // 195 starts row 2.
    if (y < kFirstRowTop || y >= kFirstRowTop + kRowHeight * n) return 0;
    return static_cast<int>(std::floor((y - 165) / kRowHeight));
}

bool loadCollectionPark(Game& g, int i) {
    // A failed load leaves the screen as it was. A successful one redraws the park, caption and
    // data label.
    if (!loadCollectionEntry(g.s, *g.pf.random, i)) return false;
    drawLoadedPark(g);
    drawCaption(g);
    drawDataLabel(g, "ﾃﾞｰﾀ？");
    return true;
}

}  // namespace mirandel
