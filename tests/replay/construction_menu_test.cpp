// The placement tabs: which kind a press on each tab picks (icons and the gaps between them), the locks
// of development, the information card, and what the tabs look like.
#include <string>
#include <vector>

#include "construction_session.h"
#include "park/catalogue.h"
#include "ui/surface.h"

namespace mirandel {
namespace {

using testing::ConstructionTest;
using Sounds = std::vector<int>;

struct Pick {
    double x;
    double y;
    int kind;  // 0: the press hits no icon
};

struct TabPicks {
    int tab;
    std::vector<Pick> picks;
};

// Rows of two icons 34 pixels apart from y 180, the wide ones in a column on the right from y 282.
std::vector<Pick> attractionPicks(int b) {
    return {{35, 195, b},      {115, 195, b + 1}, {35, 229, b + 2},  {115, 229, b + 3}, {35, 263, b + 4},
            {115, 263, b + 5}, {35, 297, b + 6},  {130, 297, b + 7}, {90, 297, b + 7},  {110, 331, b + 8},
            {81, 331, b + 8},  {110, 365, b + 9}, {50, 195, b},      {20, 180, b},      {51, 195, 0},
            {19, 195, 0},      {60, 195, 0},      {35, 212, 0},      {35, 179, 0},      {115, 313, 0},
            {80, 331, 0},      {110, 348, 0},     {110, 383, 0},     {35, 331, 0},      {110, 384, 0}};
}

std::vector<TabPicks> allTabs() {
    return {
        {21, attractionPicks(14)},
        {22, attractionPicks(24)},
        {23,
         {{35, 195, 34},
          {115, 195, 35},
          {35, 229, 36},
          {115, 229, 37},
          {35, 263, 38},
          {115, 263, 39},
          {35, 297, 40},
          {115, 297, 41},
          {115, 331, 42},
          {85, 331, 42},
          {90, 365, 43},
          {130, 380, 43},
          {90, 297, 0},
          {35, 331, 0},
          {115, 316, 0},
          {60, 195, 0},
          {80, 365, 0},
          {115, 348, 0}}},
        {24,
         {{40, 195, 44},
          {110, 195, 45},
          {40, 229, 46},
          {110, 229, 47},
          {40, 263, 48},
          {110, 263, 49},
          {40, 297, 50},
          {110, 297, 51},
          {110, 346, 52},
          {139, 383, 52},
          {70, 195, 44},
          {80, 195, 45},
          {75, 195, 0},
          {76, 195, 0},
          {40, 212, 0},
          {110, 314, 0},
          {80, 346, 0},
          {40, 346, 0},
          {110, 384, 0}}},
        {25,
         {{40, 210, 53},
          {110, 210, 54},
          {40, 280, 55},
          {110, 280, 56},
          {110, 350, 57},
          {40, 239, 53},
          {40, 250, 55},
          {110, 376, 57},
          {40, 245, 0},
          {40, 240, 0},
          {40, 310, 0},
          {110, 316, 0},
          {110, 377, 0},
          {75, 210, 0}}},
        {26,
         {{35, 195, 1},
          {115, 195, 2},
          {35, 229, 3},
          {115, 229, 4},
          {35, 263, 5},
          {115, 263, 6},
          {35, 297, 7},
          {115, 297, 8},
          {110, 346, 9},
          {75, 195, 0},
          {35, 346, 0},
          {110, 316, 0},
          {90, 297, 0}}},
    };
}

TEST_F(ConstructionTest, EachTabPicksTheIconUnderThePressAndNothingInTheGaps) {
    for (const TabPicks& t : allTabs()) {
        TearDown();
        SetUp();
        openTab(t.tab);
        for (const Pick& p : t.picks) {
            SCOPED_TRACE("tab " + std::to_string(t.tab) + " at " + std::to_string(p.x) + ", " +
                         std::to_string(p.y));
            const int before = state().selection;
            panel(p.x, p.y);
            EXPECT_EQ(int(state().selection), p.kind ? p.kind : before);
            EXPECT_EQ(effects(), p.kind ? Sounds{2} : Sounds{});
            EXPECT_EQ(int(state().uiMode), t.tab);
        }
    }
}

struct Lock {
    int kind;
    int tab;
    Pick at;
};

TEST_F(ConstructionTest, DevelopmentUnlocksOneSpecialKindPerStage) {
    const std::vector<Lock> locks = {
        {42, 23, {115, 331, 42}}, {43, 23, {90, 365, 43}},  {50, 24, {40, 297, 50}},
        {51, 24, {110, 297, 51}}, {9, 26, {110, 346, 9}},   {52, 24, {110, 346, 52}},
        {55, 25, {40, 280, 55}},  {56, 25, {110, 280, 56}}, {57, 25, {110, 350, 57}},
    };
    for (std::size_t stage = 1; stage <= locks.size(); ++stage) {
        const Lock& l = locks[stage - 1];
        EXPECT_EQ(kindInfo(l.kind).unlockStage, int(stage));
        for (int dev : {int(stage) - 1, int(stage)}) {
            SCOPED_TRACE("kind " + std::to_string(l.kind) + " devStage " + std::to_string(dev));
            TearDown();
            SetUp();
            openTab(l.tab, dev);
            const int first = state().selection;
            panel(l.at.x, l.at.y);
            // The press is heard either way; a locked kind is not taken.
            EXPECT_EQ(effects(), Sounds{2});
            EXPECT_EQ(int(state().selection), dev >= int(stage) ? l.kind : first);
        }
    }
}

// Every pixel of a w x h block of the panel equals the sprite sheet block, or is all one palette colour.
bool showsSprite(const Game& g, int x, int y, int kind) {
    const KindInfo& k = kindInfo(kind);
    const int w = k.footprint == kOneCell ? 30 : 60, h = k.footprint == kTwoByTwo ? 60 : 30;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (g.surf.P2.img.at(x + dx, y + dy) !=
                g.surf.P3.img.at(30 * k.spriteCol + dx, 30 * k.spriteRow + dy))
                return false;
    return true;
}
bool allColour(const Image& img, int x, int y, int w, int h, int colour) {
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (img.at(x + dx, y + dy) != paletteRgb(colour)) return false;
    return true;
}

TEST_F(ConstructionTest, TheL3TabShowsItsIconsAndHidesTheLockedOnes) {
    openTab(23, 0);
    const Game& g = game();
    const Image& p = g.surf.P2.img;
    for (auto [kind, x, y] : std::vector<std::tuple<int, int, int>>{{34, 20, 180},
                                                                    {35, 100, 180},
                                                                    {36, 20, 214},
                                                                    {37, 100, 214},
                                                                    {38, 20, 248},
                                                                    {39, 100, 248},
                                                                    {40, 20, 282},
                                                                    {41, 100, 282}}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(showsSprite(g, x, y, kind));
    }
    // Where 最後のダンジョン and ゴーカート would be, the menu's olive backing shows.
    EXPECT_TRUE(allColour(p, 100, 316, 30, 30, kOliveBrown));
    EXPECT_TRUE(allColour(p, 80, 350, 60, 30, kOliveBrown));
    // The first kind in the preview box, the box's dark-blue rim, the heading box, the NEXT frame.
    EXPECT_TRUE(showsSprite(g, 27, 336, 34));
    EXPECT_TRUE(allColour(p, 7, 316, 69, 1, kDarkBlue));
    EXPECT_TRUE(allColour(p, 7, 316, 1, 69, kDarkBlue));
    EXPECT_EQ(p.at(15, 149), paletteRgb(kLightGreen));
    EXPECT_TRUE(allColour(p, 68, 135, 49, 1, kDarkBlue));
    EXPECT_EQ(p.at(6, 117), paletteRgb(kOliveBrown));
    // The back button's white rim at the top of the command area.
    EXPECT_EQ(p.at(20, 94), paletteRgb(kWhite));

    // With development complete the two are there, and a 2 x 1 pick fills the preview from x 12.
    run("set devStage 2\npress panel left 70 106\npress panel left 70 196");
    ASSERT_EQ(state().uiMode, 23);
    EXPECT_TRUE(showsSprite(g, 100, 316, 42));
    EXPECT_TRUE(showsSprite(g, 80, 350, 43));
    panel(90, 365);
    EXPECT_TRUE(showsSprite(g, 12, 336, 43));
}

TEST_F(ConstructionTest, ARightPickShowsTheCardAndALeftPickClearsIt) {
    openTab(26);
    const Image& m = game().surf.P1.img;
    const auto before = m.px;
    panel(115, 263, true);  // the restaurant, shown as the whole group
    EXPECT_EQ(state().rightButton, 1);
    EXPECT_EQ(m.at(242, 272), paletteRgb(kDarkGreen));
    EXPECT_EQ(m.at(477, 357), paletteRgb(kDarkGreen));
    EXPECT_NE(m.px, before);
    EXPECT_EQ(int(state().selection), 6);
    EXPECT_TRUE(showsSprite(game(), 27, 336, 6));
    panel(35, 195);
    EXPECT_EQ(state().rightButton, 0);
    EXPECT_EQ(m.px, before);
    EXPECT_EQ(effects(), (Sounds{2, 2}));
}

}  // namespace
}  // namespace mirandel
