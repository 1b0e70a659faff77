// The guard against the stray click: a month that ends the game puts the title under the pointer, and for
// 400 ms presses on the side panel are ignored, so that a click meant for the trading buttons cannot load
// the slot whose row now lies there. Time is the replay driver's: 100 ms per tick.
#include <string>
#include <vector>

#include "month_session.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

constexpr double kPanelX = 70;
constexpr double kStartY = 105;     // 営業開始 in the main menu
constexpr double kContinueY = 110;  // 営業続行 while trading; slot 2's row on the title (106 < y < 124)
constexpr double kSlot2Y = 115;

class StrayClick : public MonthTest {
  protected:
    // A carousel above the gate and one sweeper the park cannot pay: the first month ends in bankruptcy.
    void bankruptPark() {
        place(14, 8, 14, 10);
        state().staffCount[0] = 1;
        state().funds = Currency::fromYen(500'000 - 17'600 - 1);
        queue({0.0});
    }
};

TEST_F(StrayClick, PanelPressesWaitForTheGuardAfterAMonthEndsTheGame) {
    struct Case {
        const char* how;
        bool
            fromTrading;  // the month that fails is a later one, from 営業続行; else the first, from 営業開始
        int ticks;  // 100 ms each, between the failure and the press on slot 2's row
        bool taken;
    };
    const Case cases[] = {
        {"first month, 100 ms", false, 1, false}, {"first month, 300 ms", false, 3, false},
        {"first month, 500 ms", false, 5, true},  {"later month, 100 ms", true, 1, false},
        {"later month, 500 ms", true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        bankruptPark();
        if (c.fromTrading) {
            // A first month the park can pay, then the sweeper's second month it cannot.
            state().funds = Currency::fromYen(600'000);
            panel(kPanelX, kStartY);
            ASSERT_EQ(state().uiMode, 1);
            state().funds = Currency::fromYen(1);
            queue({0.0});
            panel(kPanelX, kContinueY);
        } else {
            panel(kPanelX, kStartY);
        }
        ASSERT_EQ(state().uiMode, 0);  // bankrupt: the title
        effects();
        run("tick " + std::to_string(c.ticks));
        panel(kPanelX, kSlot2Y);
        if (c.taken) {
            // Slot 2 is empty: the fresh park "データ なし" in the main menu, with its sound.
            EXPECT_EQ(state().uiMode, 4);
            EXPECT_EQ(state().slotLabels[1], "データ なし");
            EXPECT_EQ(effects(), std::vector<int>{1});
        } else {
            EXPECT_EQ(state().uiMode, 0);
            EXPECT_EQ(state().slotLabels[1], "     データ ２");
            EXPECT_TRUE(effects().empty());
            // The bankruptcy box stays on the map.
            EXPECT_EQ(game().surf.P1.img.at(95, 155), paletteRgb(kDarkBlue));
        }
    }
}

// Only a month that ends the game arms the guard: after an ordinary month the next press is taken at once,
// and the guard over, the title answers presses as always.
TEST_F(StrayClick, OrdinaryMonthsAndLaterPressesAreNotHeldUp) {
    place(14, 8, 14, 10);
    queue({0.0});
    panel(kPanelX, kStartY);
    ASSERT_EQ(state().uiMode, 1);
    panel(kPanelX, 130);  // 工事に入る, at once
    EXPECT_EQ(state().uiMode, 4);
}

// The guard runs from the end of the month, not from the last press: clicks ignored meanwhile do not make
// the player wait longer.
TEST_F(StrayClick, IgnoredPressesDoNotProlongTheGuard) {
    bankruptPark();
    panel(kPanelX, kStartY);
    ASSERT_EQ(state().uiMode, 0);
    for (int k = 0; k < 3; ++k) {
        run("tick");
        panel(kPanelX, kSlot2Y);
        EXPECT_EQ(state().uiMode, 0);
    }
    run("tick 2");
    panel(kPanelX, 18);  // 自由作成: name entry
    EXPECT_EQ(state().uiMode, 2);
}

}  // namespace
}  // namespace mirandel::testing
