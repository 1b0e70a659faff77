// Development as the player meets it: months of business with a budget, then the way back to
// construction announces the new attractions, and the placement menu offers them.
#include "month_session.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

using DevelopmentFlow = MonthTest;

// Every pixel of the kind's icon on the panel at (x, y) is the sprite sheet's.
bool showsIcon(const Game& g, int x, int y, int kind) {
    const KindInfo& k = kindInfo(kind);
    const int w = k.footprint == kOneCell ? 30 : 60, h = k.footprint == kTwoByTwo ? 60 : 30;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (g.surf.P2.img.at(x + dx, y + dy) !=
                g.surf.P3.img.at(30 * k.spriteCol + dx, 30 * k.spriteRow + dy))
                return false;
    return true;
}

bool announced(const Game& g) {
    const Image& m = g.surf.P1.img;
    return m.at(243, 273) == paletteRgb(kDarkBlue) && m.at(242, 272) == paletteRgb(kLightGreen) &&
           m.at(477, 297) == paletteRgb(kLightGreen);
}

// Three months at 5,000,000 yen a month are not enough time; the fourth reaches stage 2, which brings the
// dungeon (42) and the go-karts (43) into the L3 tab together.
TEST_F(DevelopmentFlow, TheFirstStageIsAnnouncedAndOpensTwoAttractions) {
    place(14, 8, 14, 10);
    GameState& s = state();
    s.storyProgress = 2;  // the L3 tab is open
    s.funds = Currency::fromYen(100'000'000);
    s.devBudget = 100;
    startBusiness(game());
    continueBusiness(game());
    continueBusiness(game());
    goToConstruction(game());
    EXPECT_EQ(s.devInvested, 300);
    EXPECT_EQ(s.devMonths, 3);
    EXPECT_EQ(s.devStage, 0);
    EXPECT_FALSE(announced(game()));

    startBusiness(game());
    goToConstruction(game());
    EXPECT_EQ(s.devStage, 2);
    EXPECT_TRUE(announced(game()));
    effects();
    panel(70, 196);  // "  Ｌ３ アトラクション"
    ASSERT_EQ(s.uiMode, 23);
    EXPECT_TRUE(showsIcon(game(), 100, 316, 42));
    EXPECT_TRUE(showsIcon(game(), 80, 350, 43));
    panel(115, 331);
    EXPECT_EQ(s.selection, 42);

    // Nothing more to announce on the next way back.
    s.devBudget = 0;
    startBusiness(game());
    goToConstruction(game());
    EXPECT_EQ(s.devStage, 2);
    EXPECT_FALSE(announced(game()));
}

}  // namespace
}  // namespace mirandel::testing
