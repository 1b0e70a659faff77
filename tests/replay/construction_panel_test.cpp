// The side panel during construction: the title items that start a park, naming it on the keyboard, the
// main menu's level gate, NEXT and the back button, and the panel presses that must do nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "construction_session.h"
#include "ui/sprite_sheet.h"

namespace mirandel {
namespace {

using testing::ConstructionTest;
using Sounds = std::vector<int>;

struct Press {
    double x;
    double y;
};

// The keyboard's ＯＫ, 削除 and 全削除 and a few keys: column i, row j at (11 + 18 i, 236 + 18 j).
constexpr Press kOk{25, 215}, kDelete{70, 215}, kDeleteAll{110, 215}, kA{11, 236}, kBlank{135, 468},
    kMa{130, 250}, kMi{130, 254}, kKa{30, 240};

struct NameCase {
    const char* what;
    std::vector<Press> presses;
    std::string name;
    Sounds sounds;
    int uiMode;
};

TEST_F(ConstructionTest, NameEntryTypesUpToEightCharactersAndConfirmsOnlyANonBlankName) {
    const std::vector<NameCase> cases = {
        {"first key", {kA}, "ア", {1}, 2},
        {"last key is the blank", {kBlank}, " ", {1}, 2},
        {"column 6 row 0", {kMa}, "マ", {1}, 2},
        {"column 6 row 1", {kMi}, "ミ", {1}, 2},
        {"ninth character is silent", std::vector<Press>(9, kA), "アアアアアアアア", Sounds(8, 1), 2},
        {"delete the only character", {kA, kDelete}, "", {1, 1}, 2},
        {"delete on empty", {kDelete}, "", {}, 2},
        {"delete all on empty", {kDeleteAll}, "", {}, 2},
        {"delete all", {kA, kKa, kDeleteAll}, "", {1, 1, 1}, 2},
        {"delete the last of two", {kA, kKa, kDelete}, "ア", {1, 1, 1}, 2},
        {"OK with an empty name", {kOk}, "", {}, 2},
        {"OK with a blank name", {kBlank, kOk}, " ", {1}, 2},
        {"OK with a blank and ア", {kBlank, kA, kOk}, " ア", {1, 1, 1}, 4},
        {"keyboard edges: x 10, y 235, x 136, y 469",
         {{10, 300}, {50, 235}, {136, 300}, {50, 469}},
         "",
         {},
         2},
        {"rounded to whole pixels", {{10.4, 300}, {10.6, 236.4}}, "ア", {1}, 2},
        {"no back button while naming", {{70, 105}}, "", {}, 2},
        {"button row ends at y 226", {kA, {70, 227}, {70, 207}}, "ア", {1}, 2},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        panel(70, 18);
        ASSERT_EQ(state().uiMode, 2);
        effects();
        for (const Press& p : c.presses) panel(p.x, p.y);
        EXPECT_EQ(state().slotLabels[3], c.name);
        EXPECT_EQ(effects(), c.sounds);
        EXPECT_EQ(state().uiMode, c.uiMode);
    }
}

TEST_F(ConstructionTest, TitleItemsStartAParkThroughNameEntry) {
    // Free build resets the game after the keyboard opens; the story start resets it before.
    run("set funds 5\nset tileMap 0 0 2\nset gameMode 2");
    panel(70, 18);
    EXPECT_EQ(state().uiMode, 2);
    EXPECT_EQ(state().gameMode, 4);
    EXPECT_EQ(state().pickState[0], 0);
    EXPECT_EQ(state().funds, Currency::fromYen(10'000'000));
    EXPECT_EQ(state().tileMap[0][0], 0);
    EXPECT_EQ(effects(), Sounds{1});
    const std::vector<std::string> music = session().music().takeLog();
    ASSERT_FALSE(music.empty());
    EXPECT_NE(music.front().find("B_034gmw.Mid"), std::string::npos);
    // The gate icon is painted on the frame, where a right press leads back to the title; the client area
    // shows its top 13 rows.
    const Image& sheet = spriteSheet();
    for (int dy = 0; 489 + dy < game().surf.F1.img.h; ++dy)
        for (int dx = 0; dx < 30; ++dx)
            ASSERT_EQ(game().surf.F1.img.at(250 + dx, 489 + dy), sheet.at(60 + dx, dy)) << dx << ", " << dy;

    // Renaming from the caption keeps the park and empties the name.
    run("press panel left 15 240\npress panel left 25 215\nset funds 7");
    effects();
    panel(70, 20);
    EXPECT_EQ(state().uiMode, 2);
    EXPECT_EQ(state().slotLabels[3], "");
    EXPECT_EQ(state().funds, Currency::fromYen(7));
    EXPECT_EQ(effects(), Sounds{1});

    // Back at the title, the story item resets the game and starts stage 1.
    run("press panel left 15 240\npress panel left 25 215\npress window right 265 495\npress window left 191 "
        "257");
    ASSERT_EQ(state().uiMode, 0);
    run("set funds 3\nset tileMap 1 1 2");
    effects();
    panel(70, 43);
    EXPECT_EQ(state().uiMode, 2);
    EXPECT_EQ(state().gameMode, 1);
    EXPECT_EQ(state().pickState[0], 1);
    EXPECT_EQ(state().funds, Currency::fromYen(10'000'000));
    EXPECT_EQ(state().tileMap[1][1], 0);
    EXPECT_EQ(effects(), Sounds{1});
}

TEST_F(ConstructionTest, TitleBonusAndTheClearedParkKeepTheirState) {
    // A pending bonus keeps the park and only restarts the calendar.
    run("set monthsElapsed 250\nset funds 123\nset tileMap 2 2 14");
    panel(70, 18);
    EXPECT_EQ(state().uiMode, 2);
    EXPECT_EQ(state().monthsElapsed, 0);
    EXPECT_EQ(state().funds, Currency::fromYen(123));
    EXPECT_EQ(state().tileMap[2][2], 14);

    // After the ending only a right press with money left carries the park on; a left press starts anew.
    struct Case {
        bool right;
        long long funds;
        int uiMode;
        bool kept;
    };
    for (const Case& c : std::vector<Case>{{true, 1, 4, true}, {true, 0, 2, false}, {false, 1, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.right) + " " + std::to_string(c.funds));
        TearDown();
        SetUp();
        run("set uiMode 250\nset monthsElapsed 30\nset tileMap 2 2 14\nset currentSlot 2\nset funds " +
            std::to_string(c.funds));
        panel(70, 18, c.right);
        EXPECT_EQ(state().uiMode, c.uiMode);
        EXPECT_EQ(state().gameMode, 4);
        EXPECT_EQ(state().tileMap[2][2] == 14, c.kept);
        EXPECT_EQ(state().monthsElapsed == 30, c.kept);
        EXPECT_EQ(effects(), Sounds{1});
    }
}

struct GateCase {
    int gameMode;
    int storyProgress;
    std::vector<int> open;  // tabs 21..26 the main menu opens
};

TEST_F(ConstructionTest, MainMenuOpensOnlyTheLevelsTheStoryAllows) {
    const std::vector<GateCase> cases = {
        {1, 4, {21, 22, 26}},
        {2, 1, {21, 22, 23, 24, 26}},
        {3, 1, {21, 22, 23, 24, 25, 26}},
        {4, 1, {21, 22, 26}},
        {4, 2, {21, 22, 23, 24, 26}},
        {4, 3, {21, 22, 23, 24, 25, 26}},
        {4, 4, {21, 22, 23, 24, 25, 26}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE("gameMode " + std::to_string(c.gameMode) + " progress " +
                     std::to_string(c.storyProgress));
        TearDown();
        SetUp();
        startFreePark();
        run("set gameMode " + std::to_string(c.gameMode) + "\nset storyProgress " +
            std::to_string(c.storyProgress));
        for (int tab = 21; tab <= 26; ++tab) {
            for (bool right : {false, true}) {
                SCOPED_TRACE("tab " + std::to_string(tab) + (right ? " right" : " left"));
                panel(70, 146 + 25 * (tab - 21), right);
                const bool open = std::find(c.open.begin(), c.open.end(), tab) != c.open.end();
                EXPECT_EQ(int(state().uiMode), open ? tab : 4);
                EXPECT_EQ(effects(), open ? Sounds{1} : Sounds{});
                if (!open) continue;
                EXPECT_EQ(int(state().selection), std::vector<int>({14, 24, 34, 44, 53, 1})[tab - 21]);
                panel(70, 106);
                effects();
            }
        }
    }
}

struct NextCase {
    int gameMode;
    int storyProgress;
    std::vector<int> round;  // the tabs NEXT visits from L1 until it is back at L1
};

TEST_F(ConstructionTest, NextStepsThroughTheAllowedTabs) {
    const std::vector<NextCase> cases = {
        {1, 1, {21, 22, 26, 21}},
        {1, 3, {21, 22, 26, 21}},
        {2, 2, {21, 22, 23, 24, 26, 21}},
        {2, 3, {21, 22, 23, 24, 26, 21}},
        {3, 3, {21, 22, 23, 24, 25, 26, 21}},
        {4, 1, {21, 22, 26, 21}},
        {4, 2, {21, 22, 23, 24, 26, 21}},
        {4, 4, {21, 22, 23, 24, 25, 26, 21}},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE("gameMode " + std::to_string(c.gameMode) + " progress " +
                     std::to_string(c.storyProgress));
        TearDown();
        SetUp();
        openTab(21);
        run("set gameMode " + std::to_string(c.gameMode) + "\nset storyProgress " +
            std::to_string(c.storyProgress) + "\nset selection 20");
        for (std::size_t i = 1; i < c.round.size(); ++i) {
            panel(92, 142, i % 2 == 0);
            EXPECT_EQ(state().uiMode, c.round[i]);
            EXPECT_EQ(effects(), Sounds{2});
        }
        EXPECT_EQ(state().selection, 14);  // each tab starts at its first kind
        // NEXT's box is x 68..117, y 135..149, strictly inside.
        for (Press p : {Press{68, 142}, Press{117, 142}, Press{92, 135}, Press{92, 149}}) panel(p.x, p.y);
        EXPECT_EQ(state().uiMode, 21);
        EXPECT_EQ(effects(), Sounds{});
    }
}

TEST_F(ConstructionTest, BackReturnsToTheMainMenuFromEveryScreenThatHasIt) {
    for (int tab = 21; tab <= 26; ++tab) {
        SCOPED_TRACE(tab);
        TearDown();
        SetUp();
        openTab(tab);
        panel(70, 97);  // the button's edge is not the button
        EXPECT_EQ(state().uiMode, tab);
        panel(70, 106, tab % 2 == 0);
        EXPECT_EQ(state().uiMode, 4);
        EXPECT_EQ(effects(), Sounds{1});
    }
    // The inspection window and the collection list answer the back button too; the title does not.
    for (int mode : {44, 61, 66, 195, 3}) {
        SCOPED_TRACE(mode);
        TearDown();
        SetUp();
        startFreePark();
        run("set uiMode " + std::to_string(mode));
        panel(70, 106);
        EXPECT_EQ(state().uiMode, 4);
        EXPECT_EQ(effects(), Sounds{1});
    }
    for (int mode : {0, 250, 5, 2}) {
        SCOPED_TRACE(mode);
        TearDown();
        SetUp();
        run("set uiMode " + std::to_string(mode));
        panel(70, 106);
        EXPECT_EQ(state().uiMode, mode);
        EXPECT_EQ(effects(), Sounds{});
    }
}

TEST_F(ConstructionTest, PressesBesideThePanelWidthOrOnLockedRowsDoNothing) {
    startFreePark();
    run("set storyProgress 1");
    const GameState before = state();
    // x outside 10..140 never acts, whatever the row; L3, L4 and L5 are locked in this game.
    for (Press p : {Press{9.9, 146}, Press{140.1, 171}, Press{5, 20}, Press{145, 271}, Press{70, 196},
                    Press{70, 221}, Press{70, 246}, Press{70, 137}, Press{70, 155}, Press{70, 283}})
        panel(p.x, p.y);
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().slotLabels, before.slotLabels);
    EXPECT_EQ(effects(), Sounds{});
    // The type dialog on the map keeps the panel still.
    run("set uiMode 5");
    for (Press p : {Press{70, 106}, Press{92, 142}, Press{70, 165}, Press{35, 195}, Press{70, 20}})
        panel(p.x, p.y);
    EXPECT_EQ(state().uiMode, 5);
    EXPECT_EQ(effects(), Sounds{});
}

}  // namespace
}  // namespace mirandel
