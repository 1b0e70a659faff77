// The base of the in-process game tests: each test gets a fresh directory of its own, made current so that
// the game takes it as its start-up directory, and one replay session to run script lines against and to
// read the game state, the surfaces and what was heard directly. A fault the game reports fails the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "frontends/replay/replay.h"

namespace mirandel::testing {

class GameSessionTest : public ::testing::Test {
  protected:
    // The session is made but not started: the first script line that needs the game starts it up.
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "mirandel-session-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        session_ = std::make_unique<ReplaySession>();
    }
    void TearDown() override {
        // The game survives the faults it catches, so that a player never sees a crash; a test must not.
        if (session_)
            for (const std::string& fault : session_->frontEnd().takeFaults())
                ADD_FAILURE() << "the game reported a fault: " << fault;
        session_.reset();
        if (!oldDir_.empty()) std::filesystem::current_path(oldDir_);
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs script lines, one a line; each must run and leave the session going.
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
    // A press in client-area pixels, routed as the window routes it.
    void window(double x, double y, bool right = false) { press("window", right, x, y); }

    ReplaySession& session() { return *session_; }
    GameState& state() { return session_->game().s; }
    Game& game() { return session_->game(); }
    // The effects heard and the music commands sent since the last call.
    std::vector<int> effects() { return session_->effects().takeLog(); }
    std::vector<std::string> music() { return session_->music().takeLog(); }
    // The test's own directory, current while it runs.
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::filesystem::path oldDir_;
    std::unique_ptr<ReplaySession> session_;
};

}  // namespace mirandel::testing
