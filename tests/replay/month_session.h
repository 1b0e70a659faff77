// The business-month tests' fixture: a game session started up into a free-build park in construction
// mode, with helpers to lay out facilities and queue chance.
#pragma once

#include <initializer_list>
#include <memory>

#include "game_session.h"
#include "park/catalogue.h"
#include "screens/trading_screen.h"

namespace mirandel::testing {

class MonthTest : public GameSessionTest {
  protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(session().start());
        state().gameMode = 4;
        state().storyProgress = 1;
        state().uiMode = 4;
        state().slotLabels[3] = "テスト";
    }

    // Lays a facility of the kind with its anchor at (x, y), covering its footprint.
    void place(int kind, int x, int y, int fee = 0) {
        GameState& s = state();
        const Footprint f = kindInfo(kind).footprint;
        s.tileMap[x][y] = static_cast<Byte>(kind);
        s.tileFee[x][y] = static_cast<Byte>(fee);
        if (f != kOneCell) s.tileMap[x + 1][y] = static_cast<Byte>(kind + 60);
        if (f == kTwoByTwo) {
            s.tileMap[x][y + 1] = static_cast<Byte>(kind + 120);
            s.tileMap[x + 1][y + 1] = static_cast<Byte>(kind + 180);
        }
    }
    void road(int x, int y) { state().tileMap[x][y] = 1; }
    void queue(std::initializer_list<double> draws) {
        for (double r : draws) session().random().queue(r);
    }
    // The game's own view of the month, for the tests that run single steps of it.
    TradingView& view() {
        if (!view_) view_ = std::make_unique<TradingView>(game());
        return *view_;
    }

  private:
    std::unique_ptr<TradingView> view_;
};

}  // namespace mirandel::testing
