// The player's game folder: where it is for each environment, and entering it from anywhere.
#include "frontends/common/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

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

TEST(GameFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    struct Case {
        std::map<std::string, std::string> env;
        fs::path folder;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data/alice"}, {"HOME", "/home/alice"}}, "/data/alice/mirandel"},
        {{{"XDG_DATA_HOME", "/data/alice/"}}, "/data/alice/mirandel"},
        {{{"HOME", "/home/alice"}}, "/home/alice/.local/share/mirandel"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/alice"}}, "/home/alice/.local/share/mirandel"},
        // A relative XDG_DATA_HOME is not a base folder at all: the game would otherwise follow whatever
        // folder it was started in.
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/alice"}}, "/home/alice/.local/share/mirandel"},
        {{{"XDG_DATA_HOME", "/a/../b"}}, "/b/mirandel"},
    };
    for (const Case& c : cases) {
        std::string vars;
        for (const auto& [k, v] : c.env) vars += " " + k + "=" + v;
        SCOPED_TRACE(vars);
        EXPECT_EQ(gameFolder(environment(c.env)), c.folder);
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

}  // namespace
}  // namespace mirandel
