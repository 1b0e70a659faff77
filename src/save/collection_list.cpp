// The collection list. Its names take the park name's place while the list is shown, eight characters an
// entry, and the chosen entry's eight become the name of the park it loads.
#include "save/collection_list.h"

#include <cmath>
#include <system_error>

#include "save/collection_file.h"
#include "save/park_loading.h"
#include "state/shared_fields.h"
#include "state/shipped_data.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"

namespace mirandel {

namespace {

namespace fs = std::filesystem;

constexpr int kRowHeight = 15;
constexpr int kFirstRowTop = 180;  // entry i's row is 165 + 15 i .. 180 + 15 i

bool hasIndex(const fs::path& folder) {
    std::error_code ec;
    return fs::exists(collectionIndexPath(folder), ec);
}

}  // namespace

fs::path collectionFolder() {
    if (hasIndex({})) return {};
    if (const fs::path shipped = shippedDataDir(); !shipped.empty() && hasIndex(shipped)) return shipped;
    return {};
}

bool openCollection(Game& g) {
    g.s.soundId = 2;
    const CollectionReadResult read = readCollectionIndex(collectionIndexPath(collectionFolder()));
    if (!read.index) return false;
    const CollectionIndex& index = *read.index;
    collectionLength(g.s) = index.count;
    g.s.slotLabels[3] = index.names;
    Surface& p = g.surf.P2;
    fillBox(p, 5, 158, 137, 318, kLightGreen);
    printAt(p, 29, 164, "遊園地データ集");
    playEffect(g);
    for (int i = 1; i <= index.count; ++i) {
        frameBox(p, 8, 165 + kRowHeight * i, 131, kRowHeight, kOliveBrown);
        printAt(p, 20, 167 + kRowHeight * i, index.name(i));
    }
    g.s.uiMode = mode::kCollection;
    g.pf.frontEnd->present();
    return true;
}

int collectionEntryAt(const GameState& s, double y) {
    const int n = collectionLength(s);
    if (y < kFirstRowTop || y >= kFirstRowTop + kRowHeight * n) return 0;
    return static_cast<int>(std::floor((y - 165) / kRowHeight));
}

bool loadCollectionPark(Game& g, int i) {
    const std::string names = g.s.slotLabels[3];
    if (!loadParkFile(g, collectionParkPath(collectionFolder(), i))) return false;
    const std::size_t length = kCollectionNameLength;
    g.s.slotLabels[3] = midChars(names, length * std::size_t(i) - (length - 1), length);
    drawCaption(g);
    drawDataLabel(g, "ﾃﾞｰﾀ？");
    return true;
}

}  // namespace mirandel
