// Thousands of presses at random places with either button, in whatever screen they lead to: the game must
// never fail, and the park must stay a park: every facility whole, the gate in place, prices in range, and
// building never taking the money below zero.
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "construction_session.h"
#include "park/catalogue.h"
#include "state/text.h"

namespace mirandel {
namespace {

using testing::ConstructionTest;

// Every occupied cell belongs to a whole facility: its anchor holds a kind, and every cell of the kind's
// footprint holds the code of its part.
::testing::AssertionResult parkIsWhole(const GameState& s) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const int code = s.tileMap[x][y];
            if (code == 0) continue;
            const int kind = tileKind(code);
            if (kind < 1 || kind > kKindCount || tilePart(code) > 3)
                return ::testing::AssertionFailure() << "code " << code << " at " << x << ", " << y;
            const Cell a = tileAnchor(code, x, y);
            if (a.x < 0 || a.y < 0 || s.tileMap[a.x][a.y] != kind)
                return ::testing::AssertionFailure()
                       << "no anchor for code " << code << " at " << x << ", " << y;
            const Footprint f = kindInfo(kind).footprint;
            const int w = f == kOneCell ? 1 : 2, h = f == kTwoByTwo ? 2 : 1;
            if (x - a.x >= w || y - a.y >= h)
                return ::testing::AssertionFailure()
                       << "code " << code << " outside its footprint at " << x << ", " << y;
            for (int dx = 0; dx < w; ++dx)
                for (int dy = 0; dy < h; ++dy)
                    if (a.x + dx >= kMapSize || a.y + dy >= kMapSize ||
                        s.tileMap[a.x + dx][a.y + dy] != kind + 60 * (dx + 2 * dy))
                        return ::testing::AssertionFailure()
                               << "kind " << kind << " at " << a.x << ", " << a.y << " is not whole";
        }
    if (s.tileMap[kEntranceX][kEntranceY] != 1) return ::testing::AssertionFailure() << "the gate is gone";
    return ::testing::AssertionSuccess();
}

TEST_F(ConstructionTest, RandomPressesKeepTheParkWholeAndTheStateInRange) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        std::mt19937 rng(seed);
        startFreePark();
        // Enough money to build a lot, a story that opens every tab, every special kind developed, and late
        // enough for every restaurant and shop type.
        run("set storyProgress 4\nset devStage 9\nset monthsElapsed 40\nset funds 200000000");
        auto in = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
        for (int i = 0; i < 2000; ++i) {
            const bool right = rng() % 4 == 0;
            const int where = int(rng() % 10);
            // Most presses anywhere on the panel and the map; the rest where menus and dialogs have their
            // buttons, so that every screen is left again now and then.
            if (where < 4) {
                panel(in(0, 149.99), in(0, 479.99), right);
            } else if (where < 7) {
                map(in(0, 479.99), in(0, 479.99), right);
            } else if (where == 7) {
                panel(in(10, 140), in(97, 390), right);
            } else if (where == 8) {
                map(in(240, 479.99), in(180, 359), right);
            } else if (rng() % 3 == 0) {
                map(in(411, 461), in(187, 201), right);  // the type dialog's OK
            } else if (rng() % 2 == 0) {
                map(in(248, 401), in(327, 348), right);  // the inspection buttons
            } else {
                panel(in(10, 47), in(208, 226), right);  // the name's OK
            }
            const GameState& s = state();
            ASSERT_TRUE(parkIsWhole(s)) << "after press " << i;
            ASSERT_GE(s.funds, Currency()) << "after press " << i;
            for (const auto& column : s.tileFee)
                for (Byte fee : column) ASSERT_LE(fee, 250) << "after press " << i;
            ASSERT_LE(s.undoAvailable, 1);
            ASSERT_LE(charCount(s.slotLabels[3]), 8u);
        }
    }
}

// The fields a press could touch, for comparing a state before and after presses that must do nothing.
auto pressFields(const GameState& s) {
    return std::make_tuple(s.tileMap, s.tileFee, s.tileVisitors, s.funds, s.uiMode, s.selection, s.slotLabels,
                           s.gameMode, s.monthsElapsed, s.undoAvailable, s.undoTile, s.pickState,
                           s.currentSlot);
}

TEST_F(ConstructionTest, ModesWithoutScreensIgnoreEveryPress) {
    startFreePark();
    run("set selection 14\nset tileMap 3 3 14\nset tileMap 5 5 6");
    std::mt19937 rng(7);
    auto in = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    std::vector<int> modes;
    // Mode 6 is the question before giving up the park, whose presses answer no (press_notes_test.cpp).
    for (int m = 7; m <= 20; ++m) modes.push_back(m);
    for (int m = 200; m <= 254; ++m) modes.push_back(m);
    for (int m : modes) {
        if (m == 250) continue;  // the title after the story's ending
        SCOPED_TRACE(m);
        run("set uiMode " + std::to_string(m));
        const auto before = pressFields(state());
        for (int i = 0; i < 40; ++i) {
            const bool right = i % 2 == 1;
            panel(in(0, 149.99), in(0, 479.99), right);
            map(in(0, 479.99), in(0, 479.99), right);
        }
        mapCell(3, 3, true);
        mapCell(5, 5);
        ASSERT_TRUE(pressFields(state()) == before);
        ASSERT_TRUE(effects().empty());
    }
}

TEST_F(ConstructionTest, EveryModeSurvivesPressesAnywhere) {
    std::mt19937 rng(11);
    auto in = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int m = 0; m < 256; ++m) {
        SCOPED_TRACE(m);
        // A fresh park each time: a road at the gate, an attraction and a 2 x 2 one.
        state().tileMap = {};
        run("set uiMode " + std::to_string(m) +
            "\nset tileMap 8 15 1\nset tileMap 3 3 14\nset tileMap 6 6 53" +
            "\nset tileMap 7 6 113\nset tileMap 6 7 173\nset tileMap 7 7 233");
        for (int i = 0; i < 12; ++i) {
            const bool right = rng() % 2 == 0;
            panel(in(0, 149.99), in(0, 479.99), right);
            map(in(0, 479.99), in(0, 479.99), right);
        }
        ASSERT_TRUE(parkIsWhole(state()));
    }
}

}  // namespace
}  // namespace mirandel
