// Building on the map: the money, fit and gate checks, demolition by overwriting, the undo of the last
// placement, and the type dialog of restaurants and shops.
#include <string>
#include <vector>

#include "construction_session.h"
#include "park/catalogue.h"

namespace mirandel {
namespace {

using testing::ConstructionTest;
using Sounds = std::vector<int>;

Currency yen(long long v) {
    return Currency::fromYen(v);
}

struct Fit {
    int kind;
    int cx;
    int cy;
    bool built;
};

TEST_F(ConstructionTest, AFootprintMustFitTheMapAndLeaveTheGateAlone) {
    const std::vector<Fit> cases = {
        {53, 15, 3, false}, {53, 3, 15, false}, {53, 14, 14, true}, {53, 7, 14, false}, {53, 8, 14, false},
        {53, 6, 14, true},  {53, 9, 14, true},  {53, 0, 0, true},   {21, 15, 0, false}, {21, 3, 15, true},
        {21, 7, 15, false}, {21, 8, 15, false}, {21, 9, 15, true},  {21, 14, 15, true}, {21, 7, 14, true},
        {14, 8, 15, false}, {14, 7, 15, true},  {14, 15, 15, true}, {14, 8, 14, true},  {2, 8, 15, false},
    };
    openTab(26);
    for (const Fit& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.cx) + ", " +
                     std::to_string(c.cy));
        run("set selection " + std::to_string(c.kind) + "\nset funds 100000000");
        const GameState before = state();
        mapCell(c.cx, c.cy);
        EXPECT_EQ(state().tileMap[c.cx][c.cy] == c.kind, c.built);
        EXPECT_EQ(state().funds, c.built ? yen(100'000'000) - facilityCost(c.kind) : yen(100'000'000));
        EXPECT_EQ(effects(), c.built ? Sounds{2} : Sounds{});
        if (!c.built) {
            EXPECT_EQ(state().tileMap, before.tileMap);
        }
        EXPECT_EQ(state().tileMap[8][15], 1);
        EXPECT_EQ(int(state().selection), c.kind);  // the same kind can be placed again and again
        state().tileMap = before.tileMap;
    }
}

TEST_F(ConstructionTest, BuildingNeedsTheWholeCostAndMayLeaveNothing) {
    openTab(25);
    run("set selection 57\nset funds 29999999.9999");
    mapCell(2, 2);
    EXPECT_EQ(state().tileMap[2][2], 0);
    EXPECT_EQ(state().funds, Currency::fromRaw(299'999'999'999));
    EXPECT_EQ(effects(), Sounds{});
    EXPECT_EQ(state().undoAvailable, 0);
    run("set funds 30000000");
    mapCell(2, 2);
    EXPECT_EQ(state().tileMap[2][2], 57);
    EXPECT_EQ(state().tileMap[3][3], 57 + 180);
    EXPECT_EQ(state().funds, Currency());
    EXPECT_EQ(state().tileFee[2][2], 50);
    EXPECT_EQ(effects(), Sounds{2});
    EXPECT_EQ(state().kindLevel, 5);
}

// The codes of the 4 x 5 block from (2, 2): enough to see a facility whole or in pieces.
std::vector<int> block(const GameState& s) {
    std::vector<int> out;
    for (int y = 2; y < 7; ++y)
        for (int x = 2; x < 6; ++x) out.push_back(s.tileMap[x][y]);
    return out;
}

TEST_F(ConstructionTest, OverwritingTheRightHalfRemovesTheWholeFacilityAndUndoBringsItBack) {
    openTab(21);
    run("set selection 21");
    mapCell(3, 3);  // アスレチック on (3, 3) and (4, 3)
    ASSERT_EQ(state().tileMap[4][3], 21 + 60);
    run("set tileVisitors 4 3 77\nset tileFee 4 3 5\nset tileVisitors 3 3 12\nset selection 22");
    const GameState before = state();
    effects();
    mapCell(4, 3);  // スワンボート with its left cell on the right half
    EXPECT_EQ(state().tileMap[3][3], 0);
    EXPECT_EQ(state().tileMap[4][3], 22);
    EXPECT_EQ(state().tileMap[5][3], 22 + 60);
    EXPECT_EQ(state().funds, before.funds - facilityCost(22));  // nothing back for the old one
    EXPECT_EQ(state().tileVisitors[4][3], 0);
    EXPECT_EQ(state().tileFee[4][3], 10);
    EXPECT_EQ(state().tileVisitors[3][3], 12);  // the old anchor's figures stay where they were
    EXPECT_EQ(state().undoTile, 3 * 16 + 4);
    EXPECT_EQ(state().undoAvailable, 1);

    panel(70, 165);  // "    設置取り消し"
    EXPECT_EQ(effects(), (Sounds{2, 1}));
    EXPECT_EQ(block(state()), block(before));
    EXPECT_EQ(state().funds, before.funds);
    EXPECT_EQ(state().tileVisitors[4][3], 77);
    EXPECT_EQ(state().tileFee[4][3], 5);
    EXPECT_EQ(int(state().selection), 22);
    EXPECT_EQ(state().undoAvailable, 0);
    // Only one step can be undone.
    panel(70, 165);
    EXPECT_EQ(effects(), Sounds{});
    EXPECT_EQ(block(state()), block(before));
}

TEST_F(ConstructionTest, ALargeFacilityIsDemolishedFromAnyOfItsCells) {
    for (auto [cx, cy] : std::vector<std::pair<int, int>>{{3, 3}, {4, 3}, {3, 4}, {4, 4}}) {
        SCOPED_TRACE(std::to_string(cx) + ", " + std::to_string(cy));
        TearDown();
        SetUp();
        openTab(25);
        run("set selection 53\nset funds 20000000");
        mapCell(3, 3);
        run("set selection 14\nset funds 1000000");
        const std::vector<int> before = block(state());
        mapCell(cx, cy);
        int left = 0;
        for (int v : block(state())) left += v != 0;
        EXPECT_EQ(left, 1);
        EXPECT_EQ(state().tileMap[cx][cy], 14);
        EXPECT_EQ(state().funds, yen(600'000));
        panel(70, 165);
        EXPECT_EQ(block(state()), before);
        EXPECT_EQ(state().funds, yen(1'000'000));
    }
}

TEST_F(ConstructionTest, UndoNeedsARecordAndAPlacedFacility) {
    openTab(26);
    run("set selection 1");
    mapCell(0, 0);  // in the corner the undo window reaches off the map
    run("set undoAvailable 0");
    effects();
    panel(70, 165);
    EXPECT_EQ(state().tileMap[0][0], 1);
    run("set undoAvailable 1\nset tileMap 0 0 0");
    panel(70, 165);
    EXPECT_EQ(effects(), Sounds{});
    EXPECT_EQ(state().undoAvailable, 1);
    run("set selection 2");
    mapCell(15, 15);
    panel(70, 165, true);
    EXPECT_EQ(state().tileMap[15][15], 0);
    EXPECT_EQ(int(state().selection), 2);
    EXPECT_EQ(effects(), (Sounds{2, 1}));
    // The row is 157 < y < 171.
    run("set selection 3");
    mapCell(15, 15);
    panel(70, 157);
    panel(70, 171);
    EXPECT_EQ(state().tileMap[15][15], 3);
}

// An undo record from a damaged saved game can ask for what cannot be done: an old price beyond a byte, a
// kind without a record at the anchor, or a refund beyond the currency's range. Such an undo is refused
// like any other press that is not allowed: no sound, and nothing changes.
TEST_F(ConstructionTest, AnUndoThatCannotBeMadeIsRefusedSilently) {
    struct Case {
        const char* what;
        const char* damage;
    };
    const Case cases[] = {
        {"old price beyond a byte", "set undoFee 256"},
        {"no record for the kind at the anchor", "set tileMap 4 4 58"},
        {"refund beyond the currency's range", "set funds 922337203685477"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        openTab(21);
        mapCell(4, 4);
        ASSERT_EQ(state().undoAvailable, 1);
        run(c.damage);
        const GameState before = state();
        effects();
        panel(70, 165);
        EXPECT_EQ(effects(), Sounds{});
        EXPECT_EQ(state().tileMap, before.tileMap);
        EXPECT_EQ(state().tileFee, before.tileFee);
        EXPECT_EQ(state().funds, before.funds);
        EXPECT_EQ(state().selection, before.selection);
        EXPECT_EQ(state().undoAvailable, 1);
    }
}

struct TypeCase {
    int kind;
    int months;
    bool dialog;
    int code;  // after choosing rows 1 and 2 and OK
};

TEST_F(ConstructionTest, RestaurantsAndShopsPlacedLateEnoughAskForTheirType) {
    const std::vector<TypeCase> cases = {
        {6, 18, false, 6}, {6, 19, true, 10}, {6, 30, true, 10}, {6, 31, true, 12},
        {7, 24, false, 7}, {7, 25, true, 11}, {7, 36, true, 11}, {7, 37, true, 13},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " month " + std::to_string(c.months));
        TearDown();
        SetUp();
        openTab(26);
        run("set selection " + std::to_string(c.kind) + "\nset monthsElapsed " + std::to_string(c.months));
        mapCell(5, 5);
        EXPECT_EQ(int(state().uiMode), c.dialog ? 5 : 26);
        EXPECT_EQ(state().tileFee[5][5], 0);
        EXPECT_EQ(effects(), Sounds{2});
        if (!c.dialog) continue;
        // While it is open nothing else on the map or the panel answers.
        for (auto [x, y] :
             std::vector<std::pair<double, double>>{{100, 100}, {306, 220}, {463, 220}, {350, 185}}) {
            map(x, y);
            map(x, y, true);
        }
        panel(70, 106);
        panel(70, 165);
        EXPECT_EQ(int(state().uiMode), 5);
        EXPECT_EQ(effects(), Sounds{});
        map(350, 235);
        map(350, 255);
        EXPECT_EQ(effects(),
                  c.code >= 12 ? (Sounds{2, 2}) : Sounds{2});  // the third row answers only when shown
        map(420, 195);
        EXPECT_EQ(int(state().tileMap[5][5]), c.code);
        EXPECT_EQ(int(state().uiMode), 26);
        EXPECT_EQ(effects(), Sounds{2});
        EXPECT_EQ(int(state().selection), c.kind);
    }
}

TEST_F(ConstructionTest, UndoOfATypedRestaurantChoosesThatType) {
    openTab(26);
    run("set selection 6\nset monthsElapsed 19");
    mapCell(5, 5);
    map(350, 235);
    map(420, 195);
    ASSERT_EQ(state().tileMap[5][5], 10);
    const Currency funds = state().funds;
    panel(70, 165);
    EXPECT_EQ(state().tileMap[5][5], 0);
    EXPECT_EQ(int(state().selection), 10);
    EXPECT_EQ(state().funds, funds + facilityCost(10));
    mapCell(6, 6);
    EXPECT_EQ(state().tileMap[6][6], 10);
    EXPECT_EQ(int(state().uiMode), 26);
}

}  // namespace
}  // namespace mirandel

namespace mirandel {
namespace {

// A park read from a damaged file may hold pieces whose anchor would lie off the map, or codes of no kind.
// Inspecting them shows nothing, and building over them clears only cells that exist.
TEST_F(ConstructionTest, DamagedPiecesAtTheEdgeNeitherOpenAWindowNorReachOffTheMap) {
    struct Piece {
        int cx;
        int cy;
        int code;
    };
    const std::vector<Piece> pieces = {{0, 0, 81},   {0, 0, 130}, {0, 0, 200},
                                       {15, 15, 58}, {15, 0, 59}, {3, 0, 190}};
    for (const Piece& p : pieces) {
        SCOPED_TRACE(std::to_string(p.code) + " at " + std::to_string(p.cx) + ", " + std::to_string(p.cy));
        TearDown();
        SetUp();
        openTab(21);
        state().tileMap[p.cx][p.cy] = static_cast<Byte>(p.code);
        mapCell(p.cx, p.cy, true);
        EXPECT_EQ(int(state().uiMode), 21);
        EXPECT_EQ(effects(), Sounds{});
        mapCell(p.cx, p.cy);
        EXPECT_EQ(int(state().tileMap[p.cx][p.cy]), 14);
        EXPECT_EQ(effects(), Sounds{2});
    }
}

}  // namespace
}  // namespace mirandel
