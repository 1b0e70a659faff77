// A game run in-process by the replay driver for the construction tests: each test gets a fresh directory,
// runs script lines against one session and reads the game state and the effects heard directly.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/replay.h"

namespace mirandel::testing {

class ConstructionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirandel-construct-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        session_ = std::make_unique<ReplaySession>();
    }
    void TearDown() override {
        session_.reset();
        std::filesystem::current_path(oldDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs script lines, one a line.
    void run(std::string_view script) {
        std::istringstream in{std::string(script)};
        for (std::string line; std::getline(in, line);) ASSERT_TRUE(session_->runLine(line)) << line;
    }
    void press(std::string_view surface, bool right, double x, double y) {
        std::ostringstream line;
        line << "press " << surface << (right ? " right " : " left ") << x << ' ' << y;
        run(line.str());
    }
    void panel(double x, double y, bool right = false) { press("panel", right, x, y); }
    void map(double x, double y, bool right = false) { press("map", right, x, y); }
    // The centre of map cell (cx, cy).
    void mapCell(int cx, int cy, bool right = false) { map(30 * cx + 15, 30 * cy + 15, right); }

    GameState& state() { return session_->game().s; }
    Game& game() { return session_->game(); }
    // The effects heard since the last call.
    std::vector<int> effects() { return session_->effects().takeLog(); }

    // A free-build park named ア in the main menu, with the sounds of getting there forgotten.
    void startFreePark() {
        run("press panel left 70 18\npress panel left 15 240\npress panel left 25 215");
        ASSERT_EQ(state().uiMode, 4);
        effects();
    }
    // The placement tab 21..26 opened from the main menu of a free park whose story has been cleared.
    void openTab(int tab, int devStage = 9) {
        startFreePark();
        run("set storyProgress 4\nset devStage " + std::to_string(devStage));
        panel(70, 146 + 25 * (tab - 21));
        ASSERT_EQ(state().uiMode, tab);
        effects();
    }

    std::filesystem::path dir_;
    std::filesystem::path oldDir_;
    std::unique_ptr<ReplaySession> session_;
};

}  // namespace mirandel::testing
