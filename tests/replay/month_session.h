// A game run in-process for the business-month tests: a fresh directory and replay session per test, a
// free-build park in construction mode, and helpers to lay out facilities and queue chance.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "park/catalogue.h"
#include "platform/headless/replay.h"

namespace mirandel::testing {

class MonthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirandel-month-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        session_ = std::make_unique<ReplaySession>();
        ASSERT_TRUE(session_->start());
        state().gameMode = 4;
        state().storyProgress = 1;
        state().uiMode = 4;
        state().slotLabels[3] = "テスト";
    }
    void TearDown() override {
        session_.reset();
        std::filesystem::current_path(oldDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    GameState& state() { return session_->game().s; }
    Game& game() { return session_->game(); }
    ReplaySession& session() { return *session_; }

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
        for (double r : draws) session_->random().queue(r);
    }

  private:
    std::filesystem::path dir_;
    std::filesystem::path oldDir_;
    std::unique_ptr<ReplaySession> session_;
};

}  // namespace mirandel::testing
