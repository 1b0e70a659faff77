// The replay driver itself: how scripts are read and refused, what `set` and `dump` carry, the window's
// scale, and the headless services' behaviour (scripted chance, the silent music device, the logs).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../test_paths.h"
#include "frontends/replay/headless_platform.h"
#include "frontends/replay/replay.h"
#include "game_session.h"
#include "json_reader.h"
#include "ui/png.h"

namespace mirandel {
namespace {

namespace fs = std::filesystem;
using testjson::JsonReader;
using testjson::JsonValue;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Every test runs in a fresh directory of its own, which both the in-process session and the program take as
// the game's directory.
class ReplayTest : public testing::GameSessionTest {
  protected:
    struct Outcome {
        int code;
        std::string err;
    };

    // Runs the built program on the script; extraArgs replaces the script argument when given.
    Outcome runBinary(const std::string& script, const std::string& args = "script.txt") {
        writeFile(dir() / "script.txt", script);
        const std::string cmd =
            "cd '" + dir().string() + "' && '" + testpaths::replayBin() + "' " + args + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir() / "err.txt")};
    }

    JsonValue readJson(const std::string& name) { return JsonReader::parse(readFile(dir() / name)); }
};

struct BadScript {
    const char* script;
    const char* message;  // must appear in the error output, with its line number
};

TEST_F(ReplayTest, BadLinesStopTheRunNamingTheLine) {
    const std::vector<BadScript> cases = {
        {"tick\nfoo\n", "line 2: unknown command 'foo'"},
        {"# comment\n\nset tileMapp 0 0 1\n", "line 3: unknown field 'tileMapp'"},
        {"set tileMap 16 0 1", "line 1: index 16 of field 'tileMap' is outside 0..15"},
        {"set tileMap 0 0 256", "line 1: value 256 is outside 0..255"},
        {"set admissionFee 40000", "line 1: value 40000 is outside -32768..32767"},
        {"set visitors 1.5", "line 1: '1.5' is not a whole number"},
        {"set funds ten", "line 1: 'ten' is not a number of yen"},
        {"set tileMap 0 1", "line 1: field 'tileMap' takes 2 indices"},
        {"set gameMode", "line 1: usage: set"},
        {"set slotLabels 0 \"abc", "line 1: unterminated string"},
        {"set slotLabels 0 \"a\\nb\"", "line 1: only"},
        {"set slotLabels 0 abc", "line 1: field 'slotLabels' takes a string in double quotes"},
        {"set gameMode \"1\"", "line 1: field 'gameMode' takes a number"},
        {"press map middle 1 1", "line 1: unknown button 'middle'"},
        {"press map left 480 0", "line 1: press at (480, 0) is outside the map"},
        {"press screen left 1 1", "line 1: unknown surface 'screen'"},
        {"press panel left 1", "line 1: usage: press"},
        {"tick x", "line 1: tick count 'x' is not a whole number"},
        {"seed 1\nseed -1", "line 2: seed '-1'"},
        {"rnd 0.5 1.0", "line 1: rnd value 1.0 is outside [0, 1)"},
        {"rnd", "line 1: usage: rnd"},
        {"shot screen a.png", "line 1: unknown surface 'screen'"},
        {"dump", "line 1: usage: dump FILE"},
        {"redraw now", "line 1: usage: redraw"},
        {"key F2", "line 1: unknown key 'F2'"},
        {"key", "line 1: usage: key F1"},
        {"scale 0", "line 1: scale 0 is outside 1..8"},
        {"scale 9", "line 1: scale 9 is outside 1..8"},
        {"scale two", "line 1: scale 'two' is not a whole number"},
        {"scale", "line 1: usage: scale N"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.script);
        std::ostringstream err;
        EXPECT_EQ(runReplay(c.script, err), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(ReplayTest, ProgramReportsBadLinesAndBadArgumentsWithExitTwo) {
    Outcome bad = runBinary("tick\n\n# fine so far\nset funds 1.00001\n");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("line 4:"), std::string::npos) << bad.err;

    EXPECT_EQ(runBinary("", "").code, 2);
    EXPECT_EQ(runBinary("", "no-such-script.txt").code, 2);
    EXPECT_EQ(runBinary("", ".").code, 2);  // a directory is no script
    EXPECT_EQ(runBinary("").code, 0);
    EXPECT_EQ(runBinary("seed 4\nrnd 0.5\n").code, 0);
}

Image readPng(const fs::path& p) {
    const std::string bytes = readFile(p);
    return decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST_F(ReplayTest, WindowPicturesAreTakenAtTheScaleLastSet) {
    ASSERT_EQ(runBinary("shot window one.png\nscale 3\nshot window three.png\nshot map map.png\n"
                        "scale 1\nshot window again.png\n")
                  .code,
              0);
    const Image one = readPng(dir() / "one.png"), three = readPng(dir() / "three.png");
    ASSERT_EQ(three.w, one.w * 3);
    ASSERT_EQ(three.h, one.h * 3);
    int wrong = 0;
    for (int y = 0; y < three.h; ++y)
        for (int x = 0; x < three.w; ++x) wrong += three.at(x, y) != one.at(x / 3, y / 3);
    EXPECT_EQ(wrong, 0);
    // The scale is the window's alone; pictures of a surface keep its own size.
    EXPECT_EQ(readPng(dir() / "map.png").w, 480);
    EXPECT_EQ(readPng(dir() / "again.png").px, one.px);
}

struct RoundTrip {
    const char* set;   // the value as the script writes it
    const char* path;  // field and indices to the element in the dump
    const char* json;  // its text there
};

TEST_F(ReplayTest, SetThenDumpCarriesEachTypeExactly) {
    const std::vector<RoundTrip> cases = {
        {"set tileMap 3 5 255", "tileMap 3 5", "255"},
        {"set rankHistory 7 19 -32768", "rankHistory 7 19", "-32768"},
        {"set undoVisitors -2147483648", "undoVisitors", "-2147483648"},
        {"set popularity 0.1", "popularity", "0.1"},
        {"set adEffect 2 1.5e-7", "adEffect 2", "1.5e-07"},
        {"set funds 1234.5000", "funds", "1234.5"},
        {"set adCost -0.0001", "adCost", "-0.0001"},
        {"set salesByKind 2 10000000", "salesByKind 2", "10000000"},
    };
    std::string script = "# every type once\n\n";
    for (const RoundTrip& c : cases) script += std::string(c.set) + "   # set\n";
    script += "set slotLabels 3 \"夢 \\\"の\\\" \\\\ # 国\"\r\n";  // CRLF and a # inside the string
    script += "dump state.json\n";
    ASSERT_EQ(runBinary(script).code, 0) << readFile(dir() / "err.txt");

    const JsonValue j = readJson("state.json");
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.set);
        std::istringstream path(c.path);
        std::string name;
        path >> name;
        const JsonValue* v = &j[name];
        for (std::size_t i; path >> i;) v = &(*v)[i];
        EXPECT_EQ(v->text, c.json);
    }
    EXPECT_EQ(j["slotLabels"][3].text, "夢 \"の\" \\ # 国");
    EXPECT_EQ(j["appDir"].text, fs::canonical(dir()).string());
}

TEST_F(ReplayTest, NothingRunsAfterExit) {
    Outcome o = runBinary("tick\nexit\nbogus line\ndump after.json\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_FALSE(fs::exists(dir() / "after.json"));
}

// The game survives the faults it catches, so that a player never meets a crash; a run must not, or the
// fault would pass as an ordinary ending. The line during which one was reported fails with it.
TEST_F(ReplayTest, AFaultTheGameReportedFailsTheLine) {
    run("tick");
    session().frontEnd().reportFault("a broken invariant");
    try {
        session().runLine("tick");
        ADD_FAILURE() << "the line passed";
    } catch (const GameFault& e) {
        EXPECT_NE(std::string(e.what()).find("a broken invariant"), std::string::npos);
    }
}

TEST_F(ReplayTest, EachDumpCarriesOnlyWhatWasHeardSinceThePreviousOne) {
    ASSERT_TRUE(session().start());
    session().effects().play(2, "S2.WAV", false);
    session().effects().play(1, "S1.WAV", true);
    session().music().send("status bgm mode", nullptr);
    ASSERT_TRUE(session().runLine("dump first.json"));
    ASSERT_TRUE(session().runLine("dump second.json"));

    const JsonValue first = readJson("first.json"), second = readJson("second.json");
    ASSERT_EQ(first["effects"].items.size(), 2u);
    EXPECT_EQ(first["effects"][0].text, "2");
    EXPECT_EQ(first["effects"][1].text, "1");
    ASSERT_EQ(first["music"].items.size(), 1u);
    EXPECT_EQ(first["music"][0].text, "status bgm mode");
    EXPECT_TRUE(second["effects"].items.empty());
    EXPECT_TRUE(second["music"].items.empty());
}

TEST_F(ReplayTest, TicksReachTheGameOnlyWhileTheTimerRuns) {
    ASSERT_TRUE(session().start());
    // The game asks after its music on every tick; that is how a tick is seen to reach it.
    ASSERT_TRUE(session().runLine("tick"));
    ASSERT_FALSE(music().empty());
    session().frontEnd().setTimerEnabled(false);
    const std::uint64_t before = session().clock().millis();
    ASSERT_TRUE(session().runLine("tick 5"));
    // Time still passes, one reading of the clock later.
    EXPECT_EQ(session().clock().millis(), before + 1 + 500);
    EXPECT_TRUE(music().empty());
}

TEST(ScriptedRandom, QueuedValuesComeFirstWhateverReseedsThenTheGeneratorResumes) {
    DeterministicClock plainClock, queuedClock;
    ScriptedRandom plain(plainClock), queued(queuedClock);
    plain.seed(7);
    queued.seed(7);
    queued.queue(0.25);
    queued.queue(0.0);
    queued.queue(0.999);

    EXPECT_EQ(queued.next(), 0.25);
    queued.reseedFromClock();
    plain.reseedFromClock();
    EXPECT_EQ(queued.next(), 0.0);
    EXPECT_EQ(queued.next(), 0.999);
    // The queued values drew nothing: the generator goes on exactly as one that had none.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(queued.next(), plain.next());
}

TEST(ScriptedRandom, ReseedsFollowTheSeedAndTheClock) {
    auto draws = [](std::uint64_t seed, std::uint64_t waitMs) {
        DeterministicClock clock;
        ScriptedRandom r(clock);
        r.seed(seed);
        clock.advance(waitMs);
        r.reseedFromClock();
        std::vector<double> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(r.next());
            EXPECT_GE(out.back(), 0.0);
            EXPECT_LT(out.back(), 1.0);
        }
        return out;
    };
    EXPECT_EQ(draws(3, 100), draws(3, 100));
    EXPECT_NE(draws(3, 100), draws(3, 200));
    EXPECT_NE(draws(3, 100), draws(4, 100));

    // Two reseeds with no tick between still differ: each takes a later reading of the clock.
    DeterministicClock clock;
    ScriptedRandom r(clock);
    r.reseedFromClock();
    const double first = r.next();
    r.reseedFromClock();
    EXPECT_NE(r.next(), first);
}

// The headless device is the window's timed device with a silent output, on the run's clock; the timing
// itself is tested with the device (timed_music_test.cpp).
TEST_F(ReplayTest, MusicDeviceKeepsTheStateOfARealOne) {
    fs::create_directory(dir() / "my dir");
    // One quarter note at the default tempo: 500 ms.
    writeFile(dir() / "my dir" / "a_084gmw.mid",
              std::string("MThd\0\0\0\6\0\0\0\1\1\xE0"
                          "MTrk\0\0\0\x0D\0\x90\x3C\x64\x83\x60\x80\x3C\0\0\xFF\x2F\0",
                          35));
    const std::string shipped = (dir() / "my dir").string() + "\\A_084gmw.Mid";
    // Not in the folder, nor among the files shipped with the game.
    const std::string missing = (dir() / "my dir" / "C_000gmw.Mid").string();
    DeterministicClock clock;
    HeadlessMusic music(clock);
    std::vector<std::string> sent;
    auto step = [&](const std::string& command, int code, const char* reply) {
        SCOPED_TRACE(command);
        sent.push_back(command);
        std::string got = "unchanged";
        EXPECT_EQ(music.send(command, &got), code);
        if (reply) {
            EXPECT_EQ(got, reply);
        }
    };
    step("status bgm mode", 1, nullptr);
    step("play bgm notify", 1, nullptr);
    step("open " + missing + " alias bgm", 1, nullptr);
    step("status bgm mode", 1, nullptr);
    step("open " + shipped + " alias bgm", 0, nullptr);  // blanks in the path, other case, backslash
    step("open " + shipped + " alias bgm", 1, nullptr);  // the alias is taken
    EXPECT_TRUE(music.isOpen());
    step("play bgm notify", 0, nullptr);
    step("status bgm mode", 0, "playing");
    clock.advance(500);
    step("status bgm mode", 0, "stopped");  // past the last note
    step("seek bgm to start", 0, nullptr);
    step("play bgm notify", 0, nullptr);
    step("STOP bgm", 0, nullptr);
    step("status bgm mode", 0, "stopped");
    step("CLOSE bgm", 0, nullptr);
    EXPECT_FALSE(music.isOpen());
    step("status bgm mode", 1, nullptr);
    step("CLOSE bgm", 1, nullptr);
    step("open " + shipped + " alias bgm", 0, nullptr);
    step("fly bgm", 1, nullptr);
    EXPECT_EQ(music.takeLog(), sent);
    EXPECT_TRUE(music.takeLog().empty());
}

}  // namespace
}  // namespace mirandel
