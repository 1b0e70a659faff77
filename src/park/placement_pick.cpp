// Which kind a press on a placement tab picks. Icons sit in rows 34 pixels apart from y 180 (70 apart in L5),
// two to a row, with the wide and large ones in a column on the right below them.
#include <array>
#include <optional>

#include "park/kind_lookup.h"
#include "park/placement_tabs.h"
#include "state/arith.h"
#include "state/ui_mode.h"

namespace mirandel {

namespace {

constexpr double kNone = -1e9;    // no lower limit
constexpr double kNoLimit = 1e9;  // no upper limit

// Rows of icon pairs. A press counts when it falls on an icon of a row, not in the gaps between them.
struct PairRows {
    double yMin, yMax;                  // raw y strictly between
    int rowOrigin, rowPeriod, rowSize;  // (Y - rowOrigin) mod rowPeriod < rowSize
    double xMin;                        // raw x strictly above
    int colOrigin, colPeriod, colSize;  // (X - colOrigin) mod colPeriod < colSize
    int base;                           // kind of the top-left icon
    double rightOf;                     // the right icon of the pair when raw x is above this
    int kindOrigin, kindPeriod;         // two kinds more per (Y - kindOrigin) div kindPeriod
};

// The column of wide icons on the right, or a single large icon (period 0).
struct RightColumn {
    double yMin, yMax, xMin, xMax;  // raw, strictly between
    int rowOrigin, rowPeriod, rowSize;
    int base;
    int kindOrigin, kindPeriod;  // one kind more per (Y - kindOrigin) div kindPeriod
    bool onlyIfRowsMissed;
};

struct TabPicks {
    PairRows rows;
    RightColumn column;
};

constexpr PairRows attractionRows(int base) {
    return {179, 313, 180, 34, 31, 19, 20, 80, 31, base, 60, 178, 34};
}

// In L5 the two rows are 70 apart: of the presses that fall on an icon, those with y > 245 are the ones
// with (Y - 180) div 70 = 1.
constexpr std::array<TabPicks, 6> kTabs = {{
    {attractionRows(14), {282, 384, 80, kNoLimit, 282, 34, 31, 21, 280, 34, true}},
    {attractionRows(24), {282, 384, 80, kNoLimit, 282, 34, 31, 31, 280, 34, true}},
    {attractionRows(34), {316, 384, 80, kNoLimit, 282, 34, 31, 41, 280, 34, false}},
    {{179, 313, 180, 34, 31, kNone, 10, 70, 61, 44, 75, 178, 34},
     {316, 384, 80, 140, 0, 0, 0, 52, 0, 0, false}},
    {{179, 311, 180, 70, 60, kNone, 10, 70, 61, 53, 75, 180, 70},
     {316, 377, 80, 140, 0, 0, 0, 57, 0, 0, false}},
    {attractionRows(1), {316, 377, 80, 140, 0, 0, 0, 9, 0, 0, false}},
}};

bool between(double v, double lo, double hi) {
    return v > lo && v < hi;
}

std::optional<int> pickRows(const PairRows& r, double x, double y, int X, int Y) {
    if (!between(y, r.yMin, r.yMax) || (Y - r.rowOrigin) % r.rowPeriod >= r.rowSize) return std::nullopt;
    if (!(x > r.xMin) || (X - r.colOrigin) % r.colPeriod >= r.colSize) return std::nullopt;
    return r.base + (x > r.rightOf ? 1 : 0) + 2 * ((Y - r.kindOrigin) / r.kindPeriod);
}

std::optional<int> pickColumn(const RightColumn& c, double x, double y, int Y) {
    if (!between(y, c.yMin, c.yMax) || !between(x, c.xMin, c.xMax)) return std::nullopt;
    if (c.rowPeriod == 0) return c.base;
    if ((Y - c.rowOrigin) % c.rowPeriod >= c.rowSize) return std::nullopt;
    return c.base + (Y - c.kindOrigin) / c.kindPeriod;
}

}  // namespace

PlacementPick pickInPlacementMenu(GameState& s, double x, double y) {
    const int tab = s.uiMode;
    if (!mode::isPlacementTab(tab)) return {};
    const TabPicks& t = kTabs[std::size_t(mode::tabLevel(tab) - 1)];
    const int X = static_cast<int>(roundHalfEven(x));
    const int Y = static_cast<int>(roundHalfEven(y));
    std::optional<int> kind = pickRows(t.rows, x, y, X, Y);
    if (!t.column.onlyIfRowsMissed || !kind) {
        if (std::optional<int> k = pickColumn(t.column, x, y, Y)) kind = k;
    }
    if (!kind) return {};
    // A kind that development has not unlocked is heard but not taken. L1 and L2 have no such kinds.
    if (!kindUnlocked(s, *kind)) return {true, false, *kind};
    s.selection = static_cast<Byte>(*kind);
    lookUpKind(s, *kind);
    return {true, true, *kind};
}

}  // namespace mirandel
