// The construction rules on the state alone, without a screen: what a placement is refused for and what it
// writes, what an undo puts back and when it is refused, the price steps at their limits, the restaurant and
// shop types, the placement tabs' picks and the way back from trading.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "park/catalogue.h"
#include "park/inspection.h"
#include "park/placement.h"
#include "park/placement_tabs.h"
#include "park/type_choice.h"
#include "sim/construction_return.h"
#include "state/ui_mode.h"

namespace mirandel {
namespace {

// One cell of the map and the raw tile code to write there.
struct Code {
    int x, y, code;
};

// A new game in the main menu of a placement tab, with the given codes on the map.
GameState park(const std::vector<Code>& codes = {}, std::int64_t fundsYen = 20'000'000, int months = 0) {
    // newGame runs first, so the mode, funds, months and codes given here override its start.
    GameState s;
    newGame(s);
    s.uiMode = mode::kFirstTab;
    s.funds = Currency::fromYen(fundsYen);
    s.monthsElapsed = static_cast<Byte>(months);
    // The map is indexed column first, as tileMap[x][y].
    for (const Code& c : codes) s.tileMap[c.x][c.y] = static_cast<Byte>(c.code);
    return s;
}

using R = PlacementRefusal;

// An old two-wide coaster (kind 44) anchored at (4, 6), and an old two-by-two wheel (kind 53) at (10, 3).
const std::vector<Code> kOldCoaster = {{4, 6, 44}, {5, 6, 104}};
// The wheel's codes are 53 plus 0, 60, 120 and 180, for the anchor and its right, lower and
// diagonal parts.
const std::vector<Code> kOldWheel = {{10, 3, 53}, {11, 3, 113}, {10, 4, 173}, {11, 4, 233}};

struct PlacementCase {
    std::string what;
    int kind;
    int cx, cy;
    std::vector<Code> before;
    std::int64_t fundsYen;
    int months;
    R refusal;
    std::vector<Code> written;  // the cells that change, 0 for a cell cleared
    bool typeChoice = false;
};

TEST(ConstructionRules, PlacementRefusalsAndWhatIsWritten) {
    constexpr std::int64_t kRich = 20'000'000;
    // Kind 44 costs 5,500,000 yen, so one yen less is refused and the exact sum is enough. The map
    // is 16 cells each way, so a two-wide anchored at column 15 would need a column 16. The gate
    // is at (8, 15), and a placement is refused whether its anchor or one of its parts would cover
    // it.
    const std::vector<PlacementCase> cases = {
        {"an empty selection builds nothing", 0, 3, 3, {}, kRich, 0, R::kNoKind, {}},
        {"one yen short", 44, 3, 3, {}, 5'499'999, 0, R::kFunds, {}},
        {"exactly enough", 44, 3, 3, {}, 5'500'000, 0, R::kNone, {{3, 3, 44}, {4, 3, 104}}},
        {"two wide at the right edge", 44, 15, 3, {}, kRich, 0, R::kMapEdge, {}},
        {"two by two at the right edge", 53, 15, 3, {}, kRich, 0, R::kMapEdge, {}},
        {"two by two at the bottom edge", 53, 3, 15, {}, kRich, 0, R::kMapEdge, {}},
        {"two wide on the bottom row", 44, 3, 15, {}, kRich, 0, R::kNone, {{3, 15, 44}, {4, 15, 104}}},
        {"one cell in the corner", 14, 15, 15, {}, kRich, 0, R::kNone, {{15, 15, 14}}},
        {"one cell on the gate", 14, 8, 15, {}, kRich, 0, R::kOverGate, {}},
        {"two wide left of the gate", 44, 7, 15, {}, kRich, 0, R::kOverGate, {}},
        {"two by two above and left of the gate", 53, 7, 14, {}, kRich, 0, R::kOverGate, {}},
        {"two by two above the gate", 53, 8, 14, {}, kRich, 0, R::kOverGate, {}},
        {"two by two", 53, 2, 3, {}, kRich, 0, R::kNone, {{2, 3, 53}, {3, 3, 113}, {2, 4, 173}, {3, 4, 233}}},
        {"over the right half of a two-wide: the whole old one goes",
         44,
         5,
         6,
         kOldCoaster,
         kRich,
         0,
         R::kNone,
         {{4, 6, 0}, {5, 6, 44}, {6, 6, 104}}},
        {"one cell over the bottom right of a two-by-two",
         14,
         11,
         4,
         kOldWheel,
         kRich,
         0,
         R::kNone,
         {{10, 3, 0}, {11, 3, 0}, {10, 4, 0}, {11, 4, 14}}},
        {"the same kind over itself", 44, 4, 6, kOldCoaster, kRich, 0, R::kNone, {{4, 6, 44}, {5, 6, 104}}},
        {"a restaurant in month 18 keeps its first type", 6, 3, 3, {}, kRich, 18, R::kNone, {{3, 3, 6}}},
        {"a restaurant in month 19 is offered a type", 6, 3, 3, {}, kRich, 19, R::kNone, {{3, 3, 6}}, true},
        {"a shop in month 24 keeps its first type", 7, 3, 3, {}, kRich, 24, R::kNone, {{3, 3, 7}}},
        {"a shop in month 25 is offered a type", 7, 3, 3, {}, kRich, 25, R::kNone, {{3, 3, 7}}, true},
    };
    // Placing over any part of an old facility clears that whole facility: over (5, 6) the old
    // anchor (4, 6) becomes 0, and the new coaster writes (5, 6) and (6, 6).
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = park(c.before, c.fundsYen, c.months);
        s.selection = static_cast<Byte>(c.kind);
        // Marker values at the target, so the test sees them reset when the placement is accepted
        // and saved for the undo.
        s.tileFee[c.cx][c.cy] = 77;
        s.tileVisitors[c.cx][c.cy] = 1234;
        const GameState before = s;
        // The expected map is the old one with only the listed cells changed, so any other write
        // fails the comparison.
        Grid<Byte> expected = s.tileMap;
        for (const Code& w : c.written) expected[w.x][w.y] = static_cast<Byte>(w.code);

        const PlacementOutcome out = placeFacility(s, c.cx, c.cy);

        EXPECT_EQ(out.refusal, c.refusal);
        EXPECT_EQ(out.opensTypeChoice, c.typeChoice);
        // Only an offered type choice moves the mode, and every other outcome leaves the tab's
        // mode as it was.
        EXPECT_EQ(s.uiMode, c.typeChoice ? mode::kTypeChoice : mode::kFirstTab);
        EXPECT_EQ(s.tileMap, expected);
        // The kind is looked up before anything is checked, refused or not.
        EXPECT_EQ(s.kindLevel, c.kind ? kindInfo(c.kind).level : 0);
        EXPECT_EQ(s.selection, c.kind);
        // A refusal spends nothing, records no undo and leaves the price alone.
        if (!out.accepted()) {
            EXPECT_EQ(s.funds, before.funds);
            EXPECT_EQ(s.undoAvailable, 0);
            EXPECT_EQ(s.tileFee, before.tileFee);
            continue;
        }
        EXPECT_EQ(out.cost, facilityCost(c.kind));
        EXPECT_EQ(s.funds, before.funds - out.cost);
        // The new price is ten per level: kind 44 at level 4 gets 40, kind 14 at level 1 gets 10,
        // and kind 6 at level 0 gets 0.
        EXPECT_EQ(s.tileFee[c.cx][c.cy], 10 * kindInfo(c.kind).level);
        EXPECT_EQ(s.tileVisitors[c.cx][c.cy], 0);
        EXPECT_EQ(s.undoAvailable, 1);
        // The undo keeps the anchor as 16 * y + x, so (3, 15) is 243, together with the fee and
        // customers that the placement overwrote.
        EXPECT_EQ(s.undoTile, 16 * c.cy + c.cx);
        EXPECT_EQ(s.undoFee, 77);
        EXPECT_EQ(s.undoVisitors, 1234);
    }
}

struct UndoCase {
    std::string what;
    int kind;
    int cx, cy;
    std::vector<Code> before;
};

// Whatever a placement covered comes back whole, with the anchor's old price and customers and the full
// cost refunded, and only once.
TEST(ConstructionRules, UndoPutsBackWhatThePlacementCovered) {
    // In the corner cases the codes at (2, 0) and (15, 14) lie outside the new facility and must
    // stay. The codes at (14, 15) and (15, 15) are an old coaster whose right half the new cell
    // covers.
    const std::vector<UndoCase> cases = {
        {"over the right half of a two-wide", 44, 5, 6, kOldCoaster},
        {"a two-by-two over the bottom right of another", 53, 11, 4, kOldWheel},
        {"in the top-left corner, the window partly off the map", 53, 0, 0, {{1, 1, 14}, {2, 0, 15}}},
        {"in the bottom-right corner", 14, 15, 15, {{15, 14, 16}, {14, 15, 44}, {15, 15, 104}}},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = park(c.before);
        s.tileFee[c.cx][c.cy] = 23;
        s.tileVisitors[c.cx][c.cy] = 456;
        s.selection = static_cast<Byte>(c.kind);
        const GameState before = s;
        ASSERT_TRUE(placeFacility(s, c.cx, c.cy).accepted());
        ASSERT_TRUE(canUndoPlacement(s));

        const UndoOutcome out = undoPlacement(s);

        EXPECT_TRUE(out.accepted);
        EXPECT_EQ(out.anchor, (Cell{c.cx, c.cy}));
        EXPECT_EQ(out.refund, facilityCost(c.kind));
        // Map, prices, customers and funds must all equal the state before the placement,
        // including an old facility's cleared anchor.
        EXPECT_EQ(s.tileMap, before.tileMap);
        EXPECT_EQ(s.tileFee, before.tileFee);
        EXPECT_EQ(s.tileVisitors, before.tileVisitors);
        EXPECT_EQ(s.funds, before.funds);
        EXPECT_EQ(s.selection, c.kind);
        EXPECT_EQ(s.kindLevel, kindInfo(c.kind).level);
        // The record is spent, so a second undo is refused and refunds nothing.
        EXPECT_FALSE(canUndoPlacement(s));
        EXPECT_FALSE(undoPlacement(s).accepted);
        EXPECT_EQ(s.funds, before.funds);
    }
}

TEST(ConstructionRules, UndoAfterATypeChoiceRefundsAndChoosesTheType) {
    // By month 40 a restaurant offers three types and row 2 is kinds::kJapaneseRestaurant. The
    // undo refunds that type's cost and leaves it selected, not the restaurant first placed.
    GameState s = park({}, 20'000'000, 40);
    s.selection = kinds::kRestaurant;
    ASSERT_TRUE(placeFacility(s, 3, 3).opensTypeChoice);
    ASSERT_EQ(confirmType(s, {3, 3}, 2), kinds::kJapaneseRestaurant);
    const UndoOutcome out = undoPlacement(s);
    EXPECT_TRUE(out.accepted);
    EXPECT_EQ(out.refund, facilityCost(kinds::kJapaneseRestaurant));
    EXPECT_EQ(s.selection, kinds::kJapaneseRestaurant);
    EXPECT_EQ(s.tileMap[3][3], 0);
}

// A record that cannot be taken back changes nothing: none made, one already taken back, or one a damaged
// file left with a price beyond a byte, a code without a record or a refund past the currency's range.
TEST(ConstructionRules, UndoRefusedWhenNothingCanBeTakenBack) {
    struct Case {
        std::string what;
        int available;
        int anchorCode;
        Long fee;
        Currency funds;
    };
    const Currency some = Currency::fromYen(1'000'000);
    // An undo needs the flag to be exactly 1, an anchor's code at the saved cell, a kept price
    // from 0 to 255, and funds that can take the refund. 14 + 60 is the code of a right half, not
    // of an anchor.
    const std::vector<Case> cases = {
        {"no placement yet", 0, 14, 0, some},
        {"an available flag other than 1", 2, 14, 0, some},
        {"the anchor cleared since", 1, 0, 0, some},
        {"a price beyond a byte", 1, 14, 256, some},
        {"a negative price", 1, 14, -1, some},
        {"a code without a record", 1, 58, 0, some},
        {"a part's code at the anchor", 1, 14 + 60, 0, some},
        {"a refund past the currency", 1, 14, 0, Currency::fromRaw(std::numeric_limits<std::int64_t>::max())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = park({{3, 3, c.anchorCode}});
        s.undoAvailable = static_cast<Byte>(c.available);
        // 3 * 16 + 3 is 51, which names cell (3, 3).
        s.undoTile = 3 * 16 + 3;
        s.undoFee = c.fee;
        s.funds = c.funds;
        s.selection = 44;
        const GameState before = s;
        EXPECT_FALSE(canUndoPlacement(s));
        EXPECT_FALSE(undoPlacement(s).accepted);
        EXPECT_EQ(s.tileMap, before.tileMap);
        EXPECT_EQ(s.funds, before.funds);
        EXPECT_EQ(s.selection, 44);
        // A refused undo leaves even an odd flag as it was.
        EXPECT_EQ(s.undoAvailable, c.available);
    }
}

using P = PriceStep;

// Each button asks only its own limit of the price as it stands: 増 below 241, 微増 below 250, 微減 above 0,
// 減 above 9. A price read from a file beyond 250 cannot rise but can still be lowered.
TEST(ConstructionRules, PriceStepsAtTheirLimits) {
    struct Case {
        int fee;
        PriceStep step;
        int after;  // the same fee when the step is refused
    };
    // 増 (kUp100Yen) adds 10 to the stored price, 微増 adds 1, 微減 takes 1 and 減 takes 10. So 240
    // rises to 250 but 241 cannot rise by 10, 0 falls no further, 10 falls to 0 while 9 cannot,
    // and 251 falls to 250 or 241.
    const std::vector<Case> cases = {
        {240, P::kUp100Yen, 250},   {241, P::kUp100Yen, 241},   {250, P::kUp100Yen, 250},
        {249, P::kUp10Yen, 250},    {250, P::kUp10Yen, 250},    {241, P::kUp10Yen, 242},
        {0, P::kDown10Yen, 0},      {1, P::kDown10Yen, 0},      {0, P::kUp10Yen, 1},
        {0, P::kUp100Yen, 10},      {9, P::kDown100Yen, 9},     {10, P::kDown100Yen, 0},
        {251, P::kUp100Yen, 251},   {251, P::kUp10Yen, 251},    {251, P::kDown10Yen, 250},
        {251, P::kDown100Yen, 241}, {255, P::kDown100Yen, 245}, {255, P::kDown10Yen, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fee " + std::to_string(c.fee) + ", button " + std::to_string(int(c.step)));
        // The inspection is opened on the right half (5, 5), yet the steps change the anchor's
        // price at (4, 5).
        GameState s = park({{4, 5, 44}, {5, 5, 104}});
        s.tileFee[4][5] = static_cast<Byte>(c.fee);
        ASSERT_TRUE(beginInspection(s, 5, 5).opened);
        // A step reports true exactly when it changed the price.
        EXPECT_EQ(stepInspectedPrice(s, c.step), c.after != c.fee);
        EXPECT_EQ(s.tileFee[4][5], c.after);
        EXPECT_EQ(inspectedPrice(s), c.after);
    }
}

TEST(ConstructionRules, NoPriceStepWithoutAnInspectedAnchor) {
    // No inspection has been opened, so there is no price to show or step, even though a facility
    // stands at (4, 5).
    GameState s = park({{4, 5, 14}});
    s.tileAux[15][14] = 200;  // the anchor's column, overwritten by something else since
    EXPECT_FALSE(inspectedPrice(s).has_value());
    for (PriceStep step : {P::kUp100Yen, P::kUp10Yen, P::kDown10Yen, P::kDown100Yen})
        EXPECT_FALSE(stepInspectedPrice(s, step));
}

// Opening keeps the anchor of whichever cell was pressed and the choice to give back; closing gives it back.
TEST(ConstructionRules, InspectionOpensOnPricedFacilitiesOnly) {
    struct Case {
        std::string what;
        std::vector<Code> codes;
        Cell pressed;
        int fromMode;
        bool opened;
        Cell anchor;
    };
    // A road, a toilet and a castle open nothing, while restaurant 10 opens. A right half in
    // column 0 would have its anchor at column -1, off the map, so nothing opens there either.
    const std::vector<Case> cases = {
        {"the bottom right of a two-by-two", kOldWheel, {11, 4}, mode::kFirstTab + 2, true, {10, 3}},
        {"a restaurant from the main menu", {{2, 2, 10}}, {2, 2}, mode::kMainMenu, true, {2, 2}},
        {"a road", {{2, 2, 1}}, {2, 2}, mode::kMainMenu, false, {}},
        {"a toilet", {{2, 2, 5}}, {2, 2}, mode::kMainMenu, false, {}},
        {"a castle", {{2, 2, 8}}, {2, 2}, mode::kMainMenu, false, {}},
        {"a code without a record", {{2, 2, 58}}, {2, 2}, mode::kMainMenu, false, {}},
        {"a right half in the first column", {{0, 2, 44 + 60}}, {0, 2}, mode::kMainMenu, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = park(c.codes);
        s.uiMode = static_cast<Byte>(c.fromMode);
        // 30 stands for whatever was selected before, so the test can check that a refused opening
        // keeps it and closing restores it.
        s.selection = 30;
        const InspectionOpening o = beginInspection(s, c.pressed.x, c.pressed.y);
        EXPECT_EQ(o.opened, c.opened);
        if (!c.opened) {
            EXPECT_EQ(s.uiMode, c.fromMode);
            EXPECT_EQ(s.selection, 30);
            continue;
        }
        EXPECT_EQ(o.anchor, c.anchor);
        EXPECT_EQ(o.selectionBefore, 30);
        // The inspection's mode is the former mode plus kInspectionOffset, and closing returns to
        // the former mode.
        EXPECT_EQ(s.uiMode, c.fromMode + mode::kInspectionOffset);
        // The inspected anchor's code becomes the selection, together with its level.
        EXPECT_EQ(s.selection, s.tileMap[c.anchor.x][c.anchor.y]);
        EXPECT_EQ(s.kindLevel, kindInfo(s.selection).level);
        endInspection(s, o.selectionBefore);
        EXPECT_EQ(s.uiMode, c.fromMode);
        EXPECT_EQ(s.selection, 30);
    }
}

// The second type from month 19 (shops 25), the third from month 31 (shops 37); OK writes the chosen type.
TEST(ConstructionRules, TypeChoiceRows) {
    struct Case {
        int kind;
        int months;
        bool opens;
        int rows;
    };
    // Restaurant (6) types grow at months 19 and 31 and shop (7) types at 25 and 37; kinds 10 and
    // 14 never open the choice.
    for (const Case& c :
         {Case{6, 18, false, 2}, Case{6, 19, true, 2}, Case{6, 30, true, 2}, Case{6, 31, true, 3},
          Case{7, 24, false, 2}, Case{7, 25, true, 2}, Case{7, 36, true, 2}, Case{7, 37, true, 3},
          Case{10, 100, false, 2}, Case{14, 100, false, 2}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", month " + std::to_string(c.months));
        GameState s = park({{3, 3, c.kind}}, 0, c.months);
        EXPECT_EQ(typeChoiceOpens(c.kind, c.months), c.opens);
        // Only kinds up to kinds::kShop are asked for rows, and here those are 6 and 7.
        if (c.kind > kinds::kShop) continue;
        EXPECT_EQ(typeRowsOffered(s, c.kind), c.rows);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(typeRowOffered(s, {3, 3}, row), row < c.rows) << row;
    }
    struct Choice {
        int kind;
        int row;
        int code;
    };
    // Rows 0, 1 and 2 give codes 6, 10 and 12 for the restaurant and 7, 11 and 13 for the shop,
    // and OK also moves the mode to the other tab.
    for (const Choice& c : {Choice{6, 0, 6}, Choice{6, 1, 10}, Choice{6, 2, 12}, Choice{7, 0, 7},
                            Choice{7, 1, 11}, Choice{7, 2, 13}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", row " + std::to_string(c.row));
        GameState s = park({{3, 3, c.kind}}, 0, 40);
        s.uiMode = mode::kTypeChoice;
        EXPECT_EQ(confirmType(s, {3, 3}, c.row), c.code);
        EXPECT_EQ(s.tileMap[3][3], c.code);
        EXPECT_EQ(s.uiMode, mode::kOtherTab);
    }
}

// A press on an icon is heard; a kind development has not unlocked is not taken.
TEST(ConstructionRules, PlacementTabPicks) {
    struct Case {
        std::string what;
        int tab;
        int devStage;
        double x, y;
        PlacementPick pick;
    };
    // The dungeon (42) is locked at development stage 0 and taken at stage 1, while the castle
    // tour (9) is still locked at stage 4. A press between rows hits nothing.
    const std::vector<Case> cases = {
        {"the dungeon, locked", mode::kFirstTab + 2, 0, 115, 331, {true, false, 42}},
        {"the dungeon, developed", mode::kFirstTab + 2, 1, 115, 331, {true, true, 42}},
        {"the restaurant", mode::kOtherTab, 0, 115, 263, {true, true, 6}},
        {"the castle tour, locked", mode::kOtherTab, 4, 110, 331, {true, false, 9}},
        {"between two rows", mode::kOtherTab, 9, 35, 212, {false, false, 0}},
        {"the second row of L5", mode::kFirstTab + 4, 9, 90, 265, {true, true, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = park();
        s.devStage = static_cast<Byte>(c.devStage);
        // Opening a tab selects its first kind, which stays selected unless a press takes another.
        selectPlacementTab(s, c.tab);
        const int first = s.selection;
        EXPECT_EQ(first, firstKindOfTab(c.tab));
        const PlacementPick p = pickInPlacementMenu(s, c.x, c.y);
        EXPECT_EQ(p.hit, c.pick.hit);
        EXPECT_EQ(p.taken, c.pick.taken);
        EXPECT_EQ(p.kind, c.pick.kind);
        EXPECT_EQ(s.selection, c.pick.taken ? c.pick.kind : first);
        EXPECT_EQ(s.kindLevel, kindInfo(s.selection).level);
    }
}

TEST(ConstructionRules, BackToConstructionAnnouncesANewStageOnce) {
    GameState s = park();
    s.uiMode = mode::kTrading;
    // 800 invested over 30 months gives stage 9 on return and clears the advert counts; a second
    // return finds the same stage and announces nothing.
    s.adCount = {1, 2, 3, 4};
    s.devInvested = 800;
    s.devMonths = 30;
    EXPECT_TRUE(returnToConstruction(s).newDevelopmentStage);
    EXPECT_EQ(s.uiMode, mode::kMainMenu);
    EXPECT_EQ(s.adCount, (std::array<Byte, 4>{}));
    EXPECT_EQ(s.devStage, 9);
    EXPECT_FALSE(returnToConstruction(s).newDevelopmentStage);
}

}  // namespace
}  // namespace mirandel
