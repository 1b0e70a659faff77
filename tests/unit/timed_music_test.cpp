// The music device both front ends share: what it answers the game, what it asks of its output, and how it
// times a piece so that the game's loop restarts it right after its last note.
#include "frontends/common/timed_music.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirandel {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

class ManualClock : public Clock {
  public:
    std::uint64_t millis() override { return now; }
    std::uint64_t now = 1000;
};

// Records what the device asks for; refuses to load files named in `unplayable`.
class RecordingOutput : public MusicOutput {
  public:
    bool load(const std::string& file) override {
        calls.push_back("load " + fs::path(file).filename().string());
        return fs::path(file).filename() != unplayable;
    }
    void unload() override { calls.push_back("unload"); }
    void start() override { calls.push_back("start"); }
    void halt() override { calls.push_back("halt"); }
    Calls take() { return std::exchange(calls, {}); }

    Calls calls;
    std::string unplayable;
};

// One note of a quarter at the default tempo: 500 ms; and a file whose only track holds no note.
const std::string kHalfSecond(
    "MThd\0\0\0\6\0\0\0\1\1\xE0"
    "MTrk\0\0\0\x0D\0\x90\x3C\x64\x83\x60\x80\x3C\0\0\xFF\x2F\0",
    35);
const std::string kNoNotes(
    "MThd\0\0\0\6\0\0\0\1\1\xE0"
    "MTrk\0\0\0\4\0\xFF\x2F\0",
    26);

class TimedMusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mirandel-music-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        write("tune.mid", kHalfSecond);
        write("silent.mid", kNoNotes);
        write("broken.mid", kHalfSecond.substr(0, 30));
        write("refused.mid", kHalfSecond);
        out_.unplayable = "refused.mid";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // Half the ticks to a quarter: twice as long, in a file of the same size, written just now.
    void writeTwiceAsLong(const std::string& name) {
        std::string slower = kHalfSecond;
        slower[12] = '\0';
        slower[13] = '\xF0';
        write(name, slower);
    }
    std::string open(const std::string& name) { return "open " + (dir_ / name).string() + " alias bgm"; }

    // Sends a command and checks its result, its reply (when given) and what the output was asked to do.
    void expect(const std::string& command, int result, const char* reply, const Calls& calls) {
        SCOPED_TRACE(command + " at " + std::to_string(clock_.now));
        std::string got = "unchanged";
        EXPECT_EQ(device_.send(command, &got), result);
        if (reply) {
            EXPECT_EQ(got, reply);
        }
        EXPECT_EQ(out_.take(), calls);
    }

    fs::path dir_;
    ManualClock clock_;
    RecordingOutput out_;
    TimedMusicDevice device_{out_, clock_};
};

constexpr int kOk = TimedMusicDevice::kOk;
constexpr int kFailed = TimedMusicDevice::kFailed;

TEST_F(TimedMusicTest, RefusesWhatCannotBePlayedAndEveryCommandWhileClosed) {
    for (const char* command :
         {"play bgm notify", "status bgm mode", "seek bgm to start", "STOP bgm", "CLOSE bgm"})
        expect(command, kFailed, "unchanged", {});
    expect(open("missing.mid"), kFailed, nullptr, {});
    expect(open("broken.mid"), kFailed, nullptr, {});
    expect(open("silent.mid"), kFailed, nullptr, {});  // it would be restarted on every tick
    expect(open("refused.mid"), kFailed, nullptr, {"load refused.mid"});
    EXPECT_FALSE(device_.isOpen());
    expect("status bgm mode", kFailed, "unchanged", {});
}

TEST_F(TimedMusicTest, PlaysUntilTheLastNoteHasEndedThenAnswersStoppedUntilPlayedAgain) {
    expect(open("tune.mid"), kOk, nullptr, {"load tune.mid"});
    expect(open("tune.mid"), kFailed, nullptr, {});  // the alias is taken: the old piece stays
    expect("status bgm mode", kOk, "stopped", {});   // open, not yet played
    expect("play bgm notify", kOk, nullptr, {"start"});
    expect("status bgm mode", kOk, "playing", {});
    clock_.now += 499;
    expect("status bgm mode", kOk, "playing", {});
    clock_.now += 1;
    expect("status bgm mode", kOk, "stopped", {});
    // The game's loop: seek to the start and play again, which starts the piece's time again.
    expect("seek bgm to start", kOk, nullptr, {"halt"});
    expect("play bgm notify", kOk, nullptr, {"start"});
    clock_.now += 499;
    expect("status bgm mode", kOk, "playing", {});
    expect("STOP bgm", kOk, nullptr, {"halt"});
    expect("status bgm mode", kOk, "stopped", {});
    expect("CLOSE bgm", kOk, nullptr, {"halt", "unload"});
    expect("status bgm mode", kFailed, "unchanged", {});
    expect("fly bgm", kFailed, nullptr, {});
    expect(open("tune.mid"), kOk, nullptr, {"load tune.mid"});
    expect("fly bgm", kFailed, nullptr, {});
    expect("play music notify", kFailed, nullptr, {});
}

TEST_F(TimedMusicTest, TheMusicSwitchSilencesTheOutputWithoutTheGameNoticing) {
    // Off from the start (--no-music): the game is answered as before, but nothing sounds.
    device_.setAudible(false);
    EXPECT_EQ(out_.take(), Calls{"halt"});
    expect(open("tune.mid"), kOk, nullptr, {"load tune.mid"});
    expect("play bgm notify", kOk, nullptr, {});
    clock_.now += 300;
    expect("status bgm mode", kOk, "playing", {});
    // On: the piece sounds from its beginning, and its time starts again.
    device_.setAudible(true);
    EXPECT_EQ(out_.take(), Calls{"start"});
    clock_.now += 499;
    expect("status bgm mode", kOk, "playing", {});
    device_.setAudible(true);  // no change
    EXPECT_EQ(out_.take(), Calls{});
    device_.setAudible(false);
    EXPECT_EQ(out_.take(), Calls{"halt"});
    expect("STOP bgm", kOk, nullptr, {"halt"});
    // On while the game has stopped its music, or closed it: nothing to sound.
    device_.setAudible(true);
    EXPECT_EQ(out_.take(), Calls{});
    expect("CLOSE bgm", kOk, nullptr, {"halt", "unload"});
    device_.setAudible(false);
    device_.setAudible(true);
    EXPECT_EQ(out_.take(), Calls{"halt"});
}

// Each month reopens the same tune, whose playing time is then known without reading it again; a tune
// rewritten since (other length, or same length and a newer time) is timed anew.
TEST_F(TimedMusicTest, AReopenedTuneKeepsItsTimeUntilItsFileChanges) {
    const fs::path tune = dir_ / "tune.mid";
    auto settle = [&] {
        fs::last_write_time(tune, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    auto lasts = [&](std::uint64_t ms) {
        expect(open("tune.mid"), kOk, nullptr, {"load tune.mid"});
        expect("play bgm notify", kOk, nullptr, {"start"});
        clock_.now += ms - 1;
        expect("status bgm mode", kOk, "playing", {});
        clock_.now += 1;
        expect("status bgm mode", kOk, "stopped", {});
        expect("CLOSE bgm", kOk, nullptr, {"halt", "unload"});
    };
    settle();
    lasts(500);
    lasts(500);
    writeTwiceAsLong("tune.mid");
    lasts(1000);
    settle();
    lasts(1000);
    write("tune.mid", kHalfSecond);
    lasts(500);
}

// The page's shipped tunes never change: its device looks at a tune's file once, so a file rewritten (or
// one that appears) later is not looked at again.
TEST_F(TimedMusicTest, WithFixedFilesATuneIsLookedAtOnce) {
    TimedMusicDevice fixed{out_, clock_, TimedMusicDevice::Files::kFixed};
    auto lasts = [&](std::uint64_t ms) {
        EXPECT_EQ(fixed.send(open("tune.mid"), nullptr), kOk);
        EXPECT_EQ(fixed.send("play bgm notify", nullptr), kOk);
        clock_.now += ms - 1;
        std::string mode;
        fixed.send("status bgm mode", &mode);
        EXPECT_EQ(mode, "playing");
        clock_.now += 1;
        fixed.send("status bgm mode", &mode);
        EXPECT_EQ(mode, "stopped");
        EXPECT_EQ(fixed.send("CLOSE bgm", nullptr), kOk);
    };
    lasts(500);
    writeTwiceAsLong("tune.mid");
    lasts(500);
    EXPECT_EQ(fixed.send(open("late.mid"), nullptr), kFailed);
    write("late.mid", kHalfSecond);
    EXPECT_EQ(fixed.send(open("late.mid"), nullptr), kFailed);
    out_.take();
}

}  // namespace
}  // namespace mirandel
