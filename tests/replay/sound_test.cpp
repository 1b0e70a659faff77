// What the game asks to hear along one game, as the headless devices record it: where the music starts,
// switches and stops, how it loops on the run's clock, the effects on the way, the exit in its order, and a
// game without its media files, which runs silently.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../test_paths.h"
#include "../unit/temp_dir.h"
#include "control/entry_points.h"
#include "frontends/common/freetype_font.h"
#include "frontends/common/media_device.h"
#include "frontends/common/midi_file.h"
#include "frontends/replay/headless_platform.h"
#include "game_session.h"
#include "json_reader.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;
using Sounds = std::vector<int>;
using Commands = std::vector<std::string>;

// Presses on the side panel, in its own pixels.
constexpr const char* kFreeBuild = "press panel left 75 16";
constexpr const char* kNameAndOk = "press panel left 15 240\npress panel left 25 215";  // ア, ＯＫ
constexpr const char* kStartBusiness = "press panel left 75 105";
constexpr const char* kContinueBusiness = "press panel left 75 110";
constexpr const char* kBackToConstruction = "press panel left 75 131";
constexpr const char* kGateRightPress = "press window right 265 495\npress window left 191 257";  // and yes
// One level-1 carousel priced 100 yen above the gate: a park that can trade.
constexpr const char* kCarousel = "set tileMap 8 14 14\nset tileFee 8 14 10";

class SoundAlongAGame : public GameSessionTest {
  protected:
    // The music commands the game sends for a game started in folder.
    static std::string open(const fs::path& folder, const char* file) {
        return "open " + folder.string() + "/" + file + " alias bgm";
    }
    Commands construction() const { return {open(fs::current_path(), "B_034gmw.Mid"), "play bgm notify"}; }
    Commands business() const { return {open(fs::current_path(), "A_084gmw.Mid"), "play bgm notify"}; }
    static Commands stopped() { return {"STOP bgm", "CLOSE bgm"}; }
    static Commands then(Commands a, const Commands& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // From the title to the main menu of a free-build park named ア, with the music it started.
    void enterMainMenu() {
        run(kFreeBuild);
        run(kNameAndOk);
        ASSERT_EQ(state().uiMode, 4);
    }
    // The playing time of the construction tune the game finds.
    std::int64_t constructionTuneMs() {
        const std::optional<std::int64_t> ms =
            midiFilePlayingTimeMs(findMediaFileOrShipped((dir() / "B_034gmw.Mid").string()));
        EXPECT_TRUE(ms.has_value());
        return ms.value_or(0);
    }
};

TEST_F(SoundAlongAGame, MusicStartsSwitchesAndStopsWhereTheGameChangesScene) {
    run(kFreeBuild);
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_EQ(music(), construction());
    run(kNameAndOk);
    effects();
    EXPECT_EQ(music(), Commands{});  // naming the park goes on under the construction music

    run(kCarousel);
    run(kStartBusiness);
    ASSERT_EQ(state().monthsElapsed, 1);
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_EQ(music(), then(stopped(), business()));

    run(kContinueBusiness);
    ASSERT_EQ(state().monthsElapsed, 2);
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_EQ(music(), then(stopped(), business()));

    run(kBackToConstruction);
    ASSERT_EQ(state().uiMode, 4);
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_EQ(music(), then(stopped(), construction()));

    run(kGateRightPress);
    ASSERT_EQ(state().uiMode, 0);
    EXPECT_EQ(effects(), Sounds{});
    EXPECT_EQ(music(), stopped());
    EXPECT_FALSE(session().music().isOpen());
    // At the title the timer only asks after music that is no longer there.
    run("tick 3");
    EXPECT_EQ(music(), Commands(3, "status bgm mode"));
}

// Each way a game ends inside a month stops the music and leaves the device closed, so that the next
// game's music can open.
TEST_F(SoundAlongAGame, BankruptcyAndTheCatastropheStopTheMusic) {
    struct Case {
        const char* ending;
        const char* setup;
        Commands music;  // from 営業開始 on
    };
    const Case cases[] = {
        // Funds of 1 yen and twenty sweepers: the month's costs leave them below zero.
        {"bankruptcy", "set funds 1\nset staffCount 0 20", then(then(stopped(), business()), stopped())},
        // A tile code no facility has, as a damaged park could hold: the census fails before the music
        // changes.
        {"the catastrophe", "set tileMap 3 3 58", stopped()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        enterMainMenu();
        run(kCarousel);
        run(c.setup);
        effects();
        music();
        run(kStartBusiness);
        EXPECT_EQ(state().uiMode, 0);
        EXPECT_EQ(music(), c.music);
        EXPECT_FALSE(session().music().isOpen());
        // The next game has its music again, once the guard against a stray click has passed.
        session().clock().advance(500);
        run(kFreeBuild);
        EXPECT_EQ(music(), construction());
        EXPECT_TRUE(session().music().isOpen());
        run(kNameAndOk);
    }
}

// The tune plays for its length on the run's clock (100 ms a tick, and 1 ms for each reading of the
// clock), and the timer restarts it on the first tick after its last note, once each time round.
TEST_F(SoundAlongAGame, TheConstructionTuneLoopsOnTheFirstTickAfterItsLastNote) {
    const std::int64_t tuneMs = constructionTuneMs();
    ASSERT_GT(tuneMs, 10'000);
    run(kFreeBuild);
    music();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int ticks = 0;
        Commands log;
        while (log.empty() || log.back() == "status bgm mode") {
            run("tick");
            ++ticks;
            log = music();
            ASSERT_LT(ticks, 1000) << "the tune never ended";
        }
        EXPECT_EQ(log, (Commands{"status bgm mode", "seek bgm to start", "play bgm notify"}));
        // Not before the last note, and on the first tick after it: each tick is at least 100 ms and at
        // most a few readings of the clock more.
        EXPECT_GE(ticks * 101 + 5, tuneMs);
        EXPECT_LT((ticks - 1) * 100, tuneMs);
    }
}

// A tune in the game's own folder is played rather than the shipped one: this half-second piece loops
// every few ticks.
TEST_F(SoundAlongAGame, TheGamesFolderComesBeforeTheShippedMedia) {
    std::ofstream(dir() / "B_034gmw.Mid", std::ios::binary) << std::string(
        "MThd\0\0\0\6\0\0\0\1\1\xE0"
        "MTrk\0\0\0\x0D\0\x90\x3C\x64\x83\x60\x80\x3C\0\0\xFF\x2F\0",
        35);
    run(kFreeBuild);
    music();
    run("tick 6");
    const Commands log = music();
    EXPECT_EQ(std::count(log.begin(), log.end(), "seek bgm to start"), 1);
}

// The unload: the timer goes off, the music stops and closes, the progress file is written, the closing
// sound is played and waited for, and only then does the program end.
TEST(ExitSequence, RunsItsStepsInOrder) {
    // The game's own folder, where the progress file goes, is a fresh one made current.
    TempDir folder;
    const fs::path oldDir = fs::current_path();
    fs::current_path(folder.path());
    struct Back {
        fs::path dir;
        ~Back() { fs::current_path(dir); }
    } back{oldDir};

    std::vector<std::string> events;
    struct FrontEndLog : FrontEnd {
        std::vector<std::string>& log;
        explicit FrontEndLog(std::vector<std::string>& l) : log(l) {}
        void present() override {}
        void pumpEvents() override {}
        void setTimerEnabled(bool on) override { log.push_back(on ? "timer on" : "timer off"); }
        void quit() override { log.push_back("quit"); }
        void reportFault(std::string_view what) override { log.push_back("fault " + std::string(what)); }
    } frontEnd(events);
    struct MusicLog : MusicDevice {
        std::vector<std::string>& log;
        explicit MusicLog(std::vector<std::string>& l) : log(l) {}
        int send(std::string_view command, std::string*) override {
            log.push_back((fs::exists("Y0.DAT") ? "[Y0.DAT] music " : "music ") + std::string(command));
            return 0;
        }
    } music(events);
    struct EffectsLog : EffectPlayer {
        std::vector<std::string>& log;
        explicit EffectsLog(std::vector<std::string>& l) : log(l) {}
        void play(int soundId, const std::string& path, bool wait) override {
            log.push_back((fs::exists("Y0.DAT") ? "[Y0.DAT] effect " : "effect ") + std::to_string(soundId) +
                          " " + fs::path(path).filename().string() + (wait ? " waited for" : ""));
        }
    } effects(events);
    DeterministicClock clock;
    ScriptedRandom random(clock);
    std::unique_ptr<Font> font = openJapaneseFont();
    Platform pf{&frontEnd, font.get(), &music, &effects, &random, &clock};
    Game game(pf);
    startUp(game, folder.path().string());
    events.clear();
    exitGame(game);
    EXPECT_EQ(events, (std::vector<std::string>{"timer off", "music STOP bgm", "music CLOSE bgm",
                                                "[Y0.DAT] effect 1 S1.WAV waited for", "quit"}));
}

// A program installed without its media (here the replay driver copied out of its build tree, where no
// shipped files are found) plays nothing and otherwise runs as always: each open fails, the timer's
// questions fail, and nothing is restarted, not even after 70 s, longer than the business tune.
TEST_F(SoundAlongAGame, WithoutMediaFilesTheGameRunsSilently) {
    fs::copy_file(testpaths::replayBin(), dir() / "mirandel-replay");
    std::ofstream(dir() / "script.txt") << kFreeBuild << "\n"
                                        << kNameAndOk << "\n"
                                        << kCarousel << "\n"
                                        << kStartBusiness << "\n"
                                        << "tick 700\n"
                                           "dump state.json\n";
    const std::string cmd = "cd '" + dir().string() + "' && ./mirandel-replay script.txt >out.txt 2>err.txt";
    const fs::path folder = fs::canonical(dir());
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(dir() / "state.json");
    std::stringstream text;
    text << in.rdbuf();
    const testjson::JsonValue dump = testjson::JsonReader::parse(text.str());
    EXPECT_EQ(dump["monthsElapsed"].text, "1");
    Commands log;
    for (const testjson::JsonValue& v : dump["music"].items) log.push_back(v.text);
    const Commands construction = {open(folder, "B_034gmw.Mid"), "play bgm notify"};
    const Commands business = {open(folder, "A_084gmw.Mid"), "play bgm notify"};
    EXPECT_EQ(log, then(then(then(construction, stopped()), business), Commands(700, "status bgm mode")));
}

}  // namespace
}  // namespace mirandel::testing
