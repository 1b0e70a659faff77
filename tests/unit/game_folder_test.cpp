// The player's game folder: where it is for each environment, entering it from anywhere, holding it for
// one game at a time, tidying what a killed save left, and saving under a file-size limit.
#include "frontends/common/game_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "save/file_io.h"
#include "temp_dir.h"

namespace mirandel {
namespace {

namespace fs = std::filesystem;

EnvLookup environment(const std::map<std::string, std::string>& vars) {
    return [vars](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

// The cache folder follows XDG_CACHE_HOME by the same rules as the game folder follows XDG_DATA_HOME.
TEST(GameFolder, FollowsTheXdgBaseFoldersAndFallsBackToTheHomeFolder) {
    struct Case {
        std::map<std::string, std::string> env;
        fs::path folder;
        fs::path cache;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data/alice"}, {"XDG_CACHE_HOME", "/cache/alice"}, {"HOME", "/home/alice"}},
         "/data/alice/mirandel",
         "/cache/alice/mirandel"},
        {{{"XDG_DATA_HOME", "/data/alice/"}, {"XDG_CACHE_HOME", "/cache/alice/"}},
         "/data/alice/mirandel",
         "/cache/alice/mirandel"},
        {{{"HOME", "/home/alice"}}, "/home/alice/.local/share/mirandel", "/home/alice/.cache/mirandel"},
        {{{"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}, {"HOME", "/home/alice"}},
         "/home/alice/.local/share/mirandel",
         "/home/alice/.cache/mirandel"},
        // A relative XDG_DATA_HOME is not a base folder at all: the game would otherwise follow whatever
        // folder it was started in.
        {{{"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/alice"}},
         "/home/alice/.local/share/mirandel",
         "/home/alice/.cache/mirandel"},
        {{{"XDG_DATA_HOME", "/a/../b"}, {"XDG_CACHE_HOME", "/c/../d"}}, "/b/mirandel", "/d/mirandel"},
    };
    for (const Case& c : cases) {
        std::string vars;
        for (const auto& [k, v] : c.env) vars += " " + k + "=" + v;
        SCOPED_TRACE(vars);
        EXPECT_EQ(gameFolder(environment(c.env)), c.folder);
        EXPECT_EQ(cacheFolder(environment(c.env)), c.cache);
    }
}

TEST(GameFolder, WithoutAUsableHomeTheAccountsHomeIsUsed) {
    for (const char* home : {"", "relative/home"}) {
        SCOPED_TRACE(home);
        const fs::path folder = gameFolder(environment({{"HOME", home}}));
        // The password database names some absolute home for the account running the tests.
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(folder.is_absolute());
        EXPECT_EQ(folder.filename(), "mirandel");
        EXPECT_EQ(folder.parent_path().filename(), "share");
    }
}

// Restores the working directory that a test of entering the folder changes.
class KeepWorkingDirectory {
  public:
    KeepWorkingDirectory() : saved_(fs::current_path()) {}
    ~KeepWorkingDirectory() { fs::current_path(saved_); }

  private:
    fs::path saved_;
};

TEST(GameFolder, EnteringCreatesTheFolderOrSaysWhyNot) {
    const testing::TempDir tmp;
    const KeepWorkingDirectory keep;
    const fs::path folder = tmp / "share/deeper/mirandel";
    EXPECT_EQ(enterGameFolder(folder), "");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
    // Entering it again, now that it exists, is just as good.
    fs::current_path(tmp.path());
    EXPECT_EQ(enterGameFolder(folder), "");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));

    // A file where the folder should be, and no folder at all: refused, and the working directory stays.
    testing::writeBytes(tmp / "taken", "x");
    fs::current_path(tmp.path());
    for (const fs::path& bad : {tmp / "taken", tmp / "taken/mirandel", fs::path()}) {
        SCOPED_TRACE(bad.string());
        EXPECT_NE(enterGameFolder(bad), "");
        EXPECT_TRUE(fs::equivalent(fs::current_path(), tmp.path()));
    }
}

TEST(GameFolder, OneGameHoldsTheFolderAtATime) {
    const testing::TempDir tmp;
    {
        const GameFolderLock first(tmp.path());
        EXPECT_EQ(first.state(), GameFolderLock::State::kHeld);
        const auto lockFile = fs::last_write_time(tmp / kLockFileName);
        // A second game finds it held, and leaves the folder exactly as it was.
        const GameFolderLock second(tmp.path());
        EXPECT_EQ(second.state(), GameFolderLock::State::kBusy);
        EXPECT_EQ(testing::folderNames(tmp.path()), std::vector<std::string>{kLockFileName});
        EXPECT_EQ(fs::last_write_time(tmp / kLockFileName), lockFile);
    }
    // Once the first game is gone the folder is free again, its lock file still there.
    const GameFolderLock third(tmp.path());
    EXPECT_EQ(third.state(), GameFolderLock::State::kHeld);
    // A folder where no lock file can be made is no reason not to play.
    const GameFolderLock nowhere(tmp / "missing");
    EXPECT_EQ(nowhere.state(), GameFolderLock::State::kUnavailable);
    EXPECT_NE(nowhere.why(), "");
}

TEST(GameFolder, OnlyTheGamesOwnStaleTemporaryFilesAreRemoved) {
    // No process has an id this high (above the kernel's largest); the parent of the tests runs.
    const std::string gone = std::to_string(INT_MAX - 1);
    const std::string running = std::to_string(::getppid());
    const std::string mine = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"Y0.DAT.tmp" + gone, true},
        {"Y1.DAT.tmp" + gone, true},
        {"Y3.DAT.tmp" + gone, true},
        {"RESUME.DAT.tmp" + gone, true},
        {"RESUME.DAT.bad", false},
        {"Y2.DAT.tmp" + mine, true},  // this process has written nothing yet
        {"Y2.DAT.tmp" + running, false},
        {"Y4.DAT.tmp" + gone, false},  // not a name of the game's
        {"Z1.DAT.tmp" + gone, false},
        {"y1.dat.tmp" + gone, false},
        {"Y1.DAT.tmp", false},
        {"Y1.DAT.tmp12x", false},
        {"Y1.DAT.tmp-5", false},
        {"Y1.DAT.tmp+5", false},
        {"Y1.DAT.tmp 5", false},
        {"Y1.DAT.tmp0", false},
        {"Y1.DAT.bak" + gone, false},
        {"Y1.DAT", false},
        {"Y0.DAT", false},
        {kLockFileName, false},
    };
    const testing::TempDir tmp;
    for (const Case& c : cases) testing::writeBytes(tmp / c.name, "x");
    // A folder and a link under a stale name are not files the game wrote.
    fs::create_directory(tmp / ("Y2.DAT.tmp" + gone));
    fs::create_symlink("Y1.DAT", tmp / ("Y3.DAT.tmp" + std::to_string(INT_MAX - 2)));

    std::vector<std::string> expectRemoved, expectKept;
    for (const Case& c : cases) (c.removed ? expectRemoved : expectKept).push_back(c.name);
    expectKept.push_back("Y2.DAT.tmp" + gone);
    expectKept.push_back("Y3.DAT.tmp" + std::to_string(INT_MAX - 2));
    std::sort(expectRemoved.begin(), expectRemoved.end());
    std::sort(expectKept.begin(), expectKept.end());

    std::vector<std::string> removed = removeStaleTemporaryFiles(tmp.path());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, expectRemoved);
    EXPECT_EQ(testing::folderNames(tmp.path()), expectKept);
    // The names are the writer's own.
    EXPECT_EQ(temporaryFileFor("Y1.DAT", 42), fs::path("Y1.DAT.tmp42"));
    EXPECT_EQ(temporaryFileWriter("Y1.DAT.tmp42", "Y1.DAT"), 42);
}

// A write past the file-size limit: without the mend the kernel's SIGXFSZ ends the program in the middle of
// the save; with it the write fails, the save says so, the old file stays and no temporary file is left.
TEST(GameFolder, ASaveOverTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    const testing::TempDir tmp;
    const fs::path target = tmp / "Y1.DAT";
    testing::writeBytes(target, "old");
    auto save = [&](bool ignored) {
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        if (ignored) ignoreFileSizeLimitSignal();
        const WriteStatus w = writeFileAtomically(target, std::string(64 * 1024, 'x'));
        const bool clean = !w && testing::readBytes(target) == "old" &&
                           testing::folderNames(tmp.path()) == std::vector<std::string>{"Y1.DAT"};
        std::_Exit(clean ? 0 : 1);
    };
    EXPECT_EXIT(save(true), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(save(false), ::testing::KilledBySignal(SIGXFSZ), "");
}

}  // namespace
}  // namespace mirandel
