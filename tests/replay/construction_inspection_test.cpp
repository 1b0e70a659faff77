// The inspection window: which facilities have one, how its buttons keep the price within 0..2,500 yen,
// how it gives the placement choice back, and what it looks like.
#include <string>
#include <vector>

#include "construction_session.h"
#include "park/catalogue.h"
#include "ui/surface.h"

namespace mirandel {
namespace {

using testing::ConstructionTest;
using Sounds = std::vector<int>;

// The four price buttons and OK, pressed in their middles on the map.
constexpr double kUp = 257, kUpOne = 282, kDownOne = 312, kDown = 337, kOk = 378, kButtonsY = 337;

struct PriceCase {
    int fee;
    double button;
    int after;
};

TEST_F(ConstructionTest, PriceButtonsStayWithinZeroAndTwoHundredFifty) {
    const std::vector<PriceCase> cases = {
        {240, kUp, 250},
        {241, kUp, 241},
        {241, kUpOne, 242},
        {249, kUpOne, 250},
        {250, kUpOne, 250},
        {250, kUp, 250},
        {10, kDown, 0},
        {9, kDown, 9},
        {9, kDownOne, 8},
        {1, kDownOne, 0},
        {0, kDownOne, 0},
        {0, kDown, 0},
        {0, kUp, 10},
        {100, kUpOne, 101},
        {100, kDownOne, 99},
        // A price beyond 250, as a park file may hold one: only the two lowering buttons act.
        {255, kUp, 255},
        {255, kUpOne, 255},
        {251, kUpOne, 251},
        {255, kDownOne, 254},
        {255, kDown, 245},
    };
    openTab(21);
    mapCell(2, 2);
    for (const PriceCase& c : cases) {
        SCOPED_TRACE("fee " + std::to_string(c.fee) + " button at " + std::to_string(c.button));
        run("set tileFee 2 2 " + std::to_string(c.fee));
        mapCell(2, 2, true);
        ASSERT_EQ(int(state().uiMode), 61);
        effects();
        map(c.button, kButtonsY);
        EXPECT_EQ(int(state().tileFee[2][2]), c.after);
        EXPECT_EQ(effects(), c.after != c.fee ? Sounds{2} : Sounds{});
        map(kOk, kButtonsY);
        EXPECT_EQ(int(state().uiMode), 21);
        EXPECT_EQ(effects(), Sounds{2});
    }
}

TEST_F(ConstructionTest, OnlyPricedFacilitiesOpenTheWindow) {
    openTab(26);
    run("set funds 100000000");
    struct Kind {
        int kind;
        bool opens;
    };
    const std::vector<Kind> kinds = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false},
                                     {8, false}, {6, true},  {7, true},  {10, true}, {13, true},
                                     {9, true},  {14, true}, {21, true}, {57, true}};
    int x = 0;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        state().tileMap[x][0] = static_cast<Byte>(k.kind);
        effects();
        mapCell(x, 0, true);
        EXPECT_EQ(int(state().uiMode), k.opens ? 66 : 26);
        EXPECT_EQ(effects(), k.opens ? Sounds{2} : Sounds{});
        if (k.opens) {
            EXPECT_EQ(int(state().selection), k.kind);
        }
        if (k.opens) map(kOk, kButtonsY);
        EXPECT_EQ(int(state().selection), 1);
        x += 1;
    }
    // Empty ground neither.
    mapCell(3, 8, true);
    EXPECT_EQ(int(state().uiMode), 26);
}

TEST_F(ConstructionTest, AnyCellOfALargeFacilityInspectsItsAnchor) {
    openTab(25);
    run("set selection 54\nset funds 20000000");
    mapCell(3, 3);
    run("set tileVisitors 3 3 4321\nset selection 53");
    for (auto [cx, cy] : std::vector<std::pair<int, int>>{{3, 3}, {4, 3}, {3, 4}, {4, 4}}) {
        SCOPED_TRACE(std::to_string(cx) + ", " + std::to_string(cy));
        mapCell(cx, cy, true);
        EXPECT_EQ(int(state().uiMode), 65);
        EXPECT_EQ(int(state().selection), 54);
        map(kUpOne, kButtonsY);
        map(kOk, kButtonsY);
        EXPECT_EQ(int(state().selection), 53);
    }
    EXPECT_EQ(int(state().tileFee[3][3]), 54);
    EXPECT_EQ(int(state().tileFee[4][4]), 0);
}

TEST_F(ConstructionTest, WhileTheWindowIsOpenOnlyItsButtonsAndBackAnswer) {
    openTab(23);
    run("set selection 34");
    mapCell(5, 5);
    run("set selection 35");
    mapCell(2, 2);
    const Currency funds = state().funds;
    mapCell(2, 2, true);
    ASSERT_EQ(int(state().uiMode), 63);
    effects();
    // No placement, no second window, and the gaps around the buttons are dead.
    mapCell(7, 7);
    mapCell(5, 5, true);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{247, kButtonsY},
                                                              {267, kButtonsY},
                                                              {347, kButtonsY},
                                                              {354, kButtonsY},
                                                              {402, kButtonsY},
                                                              {kUp, 326},
                                                              {kUp, 349},
                                                              {kOk, 326},
                                                              {kOk, 349},
                                                              {100, 337}}) {
        map(x, y);
    }
    EXPECT_EQ(state().tileMap[7][7], 0);
    EXPECT_EQ(state().funds, funds);
    EXPECT_EQ(int(state().uiMode), 63);
    EXPECT_EQ(int(state().tileFee[2][2]), 30);
    EXPECT_EQ(effects(), Sounds{});
    // OK gives back the kind chosen before: the next left press builds バイキング again.
    map(kOk, kButtonsY);
    mapCell(7, 7);
    EXPECT_EQ(state().tileMap[7][7], 35);
    // Back leaves the inspected kind chosen and returns to the main menu.
    mapCell(5, 5, true);
    panel(70, 106);
    EXPECT_EQ(int(state().uiMode), 4);
    EXPECT_EQ(int(state().selection), 34);
    // From the main menu the window is 44 and closes back to it.
    mapCell(2, 2, true);
    EXPECT_EQ(int(state().uiMode), 44);
    map(kOk, kButtonsY);
    EXPECT_EQ(int(state().uiMode), 4);
}

// The inspected anchor is kept in two cells of tileAux, which the business month uses for tables of its
// own. A window found open with a row or column there that names no cell changes no price, and still
// closes.
TEST_F(ConstructionTest, AnInspectedAnchorOffTheMapChangesNoPrice) {
    for (const char* damage : {"set tileAux 15 13 255", "set tileAux 15 14 16"}) {
        SCOPED_TRACE(damage);
        TearDown();
        SetUp();
        openTab(21);
        mapCell(2, 2);
        mapCell(2, 2, true);
        ASSERT_EQ(int(state().uiMode), 61);
        run(damage);
        const Grid<Byte> fees = state().tileFee;
        effects();
        for (double button : {kUp, kUpOne, kDownOne, kDown}) map(button, kButtonsY);
        EXPECT_EQ(state().tileFee, fees);
        EXPECT_EQ(effects(), Sounds{});
        map(kOk, kButtonsY);
        EXPECT_EQ(int(state().uiMode), 21);
    }
}

TEST_F(ConstructionTest, TheWindowShowsItsBoxButtonsSpriteAndPrice) {
    openTab(21);
    run("set selection 21");
    mapCell(2, 2);
    mapCell(3, 2, true);
    const Game& g = game();
    const Image& m = g.surf.P1.img;
    EXPECT_EQ(m.at(243, 273), paletteRgb(kDarkBlue));
    EXPECT_EQ(m.at(476, 356), paletteRgb(kDarkBlue));
    EXPECT_EQ(m.at(404, 322), paletteRgb(kDarkBlue));  // the price field
    // The buttons' frames stay whole beside their labels.
    for (int x : {247, 267, 297, 327, 347, 354, 402})
        for (int y = 326; y <= 349; ++y) EXPECT_EQ(m.at(x, y), paletteRgb(kLightGreen)) << x << "," << y;
    EXPECT_EQ(m.at(265, 347), paletteRgb(kDarkGreen));
    EXPECT_EQ(m.at(400, 347), paletteRgb(kDarkGreen));
    // The アスレチック sprite, two cells wide, at x 410.
    const KindInfo& k = kindInfo(21);
    for (int dy = 0; dy < 30; dy += 7)
        for (int dx = 0; dx < 60; dx += 7)
            EXPECT_EQ(m.at(410 + dx, 285 + dy),
                      g.surf.P3.img.at(30 * k.spriteCol + dx, 30 * k.spriteRow + dy));
    // The price "100" in white inside the field; lowering it to 0 leaves a narrower text.
    auto whiteIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 308; y <= 323; ++y)
            for (int x = x0; x <= x1; ++x) n += m.at(x, y) == paletteRgb(kWhite);
        return n;
    };
    const int wide = whiteIn(285, 404);
    EXPECT_GT(wide, 0);
    run("set tileFee 2 2 1");
    map(kDownOne, kButtonsY);
    EXPECT_GT(whiteIn(285, 404), 0);
    EXPECT_LT(whiteIn(285, 404), wide);
    // OK removes the window with a full redraw.
    map(kOk, kButtonsY);
    EXPECT_NE(m.at(243, 273), paletteRgb(kDarkBlue));
}

}  // namespace
}  // namespace mirandel
