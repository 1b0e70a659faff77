// How music commands are read and how media files are found under their shipped names; both devices rely
// on these, so a slip here would silence the game or make the replay disagree with the window.
#include "frontends/common/media_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/shipped_data.h"

namespace mirandel {
namespace {

namespace fs = std::filesystem;
using Verb = MusicCommand::Verb;

TEST(ParseMusicCommand, ReadsEachKnownFormAndRefusesEverythingElse) {
    struct Case {
        const char* command;
        Verb verb;
        const char* path;
    };
    const Case cases[] = {
        // What the game sends.
        {"open /park/A_084gmw.Mid alias bgm", Verb::Open, "/park/A_084gmw.Mid"},
        {"play bgm notify", Verb::Play, ""},
        {"status bgm mode", Verb::Status, ""},
        {"seek bgm to start", Verb::Seek, ""},
        {"STOP bgm", Verb::Stop, ""},
        {"CLOSE bgm", Verb::Close, ""},
        // Any case, and blanks anywhere between words.
        {"OPEN C:\\Park\\B_034gmw.Mid ALIAS Bgm", Verb::Open, "C:\\Park\\B_034gmw.Mid"},
        {"  open   x.mid   alias   bgm  ", Verb::Open, "x.mid"},
        {"Play BGM", Verb::Play, ""},
        {" pLaY  bGm  NoTiFy ", Verb::Play, ""},
        {"Status  BGM  Mode", Verb::Status, ""},
        {"SEEK bgm TO Start", Verb::Seek, ""},
        {"stop   BGM", Verb::Stop, ""},
        {"close bgm ", Verb::Close, ""},
        // The path is unquoted: blanks inside it are kept as written, even doubled ones.
        {"open /my park/my  dir\\A.Mid alias bgm", Verb::Open, "/my park/my  dir\\A.Mid"},
        {"open alias alias bgm", Verb::Open, "alias"},
        // Another alias.
        {"open x.mid alias music", Verb::Unknown, ""},
        {"play music notify", Verb::Unknown, ""},
        {"status cd mode", Verb::Unknown, ""},
        {"seek music to start", Verb::Unknown, ""},
        {"stop all", Verb::Unknown, ""},
        {"close all", Verb::Unknown, ""},
        // Missing words.
        {"", Verb::Unknown, ""},
        {"    ", Verb::Unknown, ""},
        {"open", Verb::Unknown, ""},
        {"open x.mid", Verb::Unknown, ""},
        {"open x.mid bgm", Verb::Unknown, ""},
        {"open alias bgm", Verb::Unknown, ""},
        {"open x.mid alias", Verb::Unknown, ""},
        {"play", Verb::Unknown, ""},
        {"status bgm", Verb::Unknown, ""},
        {"seek bgm to", Verb::Unknown, ""},
        {"seek bgm", Verb::Unknown, ""},
        {"stop", Verb::Unknown, ""},
        {"close", Verb::Unknown, ""},
        // Extra or wrong words.
        {"open x.mid as bgm", Verb::Unknown, ""},
        {"open x.mid alias bgm now", Verb::Unknown, ""},
        {"play bgm notify now", Verb::Unknown, ""},
        {"play bgm wait", Verb::Unknown, ""},
        {"status bgm position", Verb::Unknown, ""},
        {"status bgm mode now", Verb::Unknown, ""},
        {"seek bgm to end", Verb::Unknown, ""},
        {"seek bgm start", Verb::Unknown, ""},
        {"stop bgm now", Verb::Unknown, ""},
        {"close bgm now", Verb::Unknown, ""},
        {"bgm play", Verb::Unknown, ""},
        {"fly bgm", Verb::Unknown, ""},
        // Only blanks separate words.
        {"play\tbgm", Verb::Unknown, ""},
        {"stop,bgm", Verb::Unknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("command: \"") + c.command + "\"");
        const MusicCommand got = parseMusicCommand(c.command);
        EXPECT_EQ(got.verb, c.verb);
        EXPECT_EQ(got.path, c.path);
    }
}

// A fresh directory holding a shipped file under a name spelled differently from what the game asks for,
// inside a folder whose name has a blank, as the game's folder may.
class FindMediaFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mirandel-media-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directory(root_ / "my dir");
        std::ofstream(root_ / "my dir" / "a_084gmw.mid") << "MThd";
        std::ofstream(root_ / "my dir" / "S1.WAV") << "RIFF";
        // Directories are never taken for media files, whatever their name.
        fs::create_directory(root_ / "my dir" / "b_034gmw.mid");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    std::string dir() const { return (root_ / "my dir").string(); }

    fs::path root_;
};

TEST_F(FindMediaFile, TakesBackslashesAsSeparatorsAndTheFileNameInAnyCase) {
    struct Case {
        std::string asked;
        std::string found;
    };
    const std::string lowerMid = dir() + "/a_084gmw.mid";
    const Case cases[] = {
        {dir() + "/a_084gmw.mid", lowerMid},             // as it is on disk
        {dir() + "\\a_084gmw.mid", lowerMid},            // backslash before the file name
        {dir() + "/A_084gmw.Mid", lowerMid},             // the shipped spelling
        {dir() + "\\A_084GMW.MID", lowerMid},            // both at once
        {dir() + "/s1.wav", dir() + "/S1.WAV"},          // lower case asked, upper case on disk
        {dir() + "\\S1.WAV", dir() + "/S1.WAV"},         // exact name behind a backslash
        {dir() + "/B_034gmw.Mid", ""},                   // only a directory has that name
        {dir() + "/S2.WAV", ""},                         // missing
        {dir() + "/A_084gmw.Mid.bak", ""},               // the name must match whole
        {dir() + "/_084gmw.Mid", ""},                    // ... from its first character
        {(root_ / "no dir").string() + "\\S1.WAV", ""},  // the folder itself is missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("asked: " + c.asked);
        EXPECT_EQ(findMediaFile(c.asked), c.found);
    }
}

TEST_F(FindMediaFile, ABareFileNameIsLookedForInTheCurrentDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(dir());
    const std::string exact = findMediaFile("S1.WAV");
    const std::string otherCase = findMediaFile("A_084gmw.Mid");
    const std::string missing = findMediaFile("S2.WAV");
    fs::current_path(before);
    EXPECT_EQ(exact, "S1.WAV");
    ASSERT_FALSE(otherCase.empty());
    EXPECT_EQ(fs::path(otherCase).filename(), "a_084gmw.mid");
    EXPECT_TRUE(fs::equivalent(fs::path(dir()) / otherCase, fs::path(dir()) / "a_084gmw.mid"));
    EXPECT_EQ(missing, "");
}

TEST_F(FindMediaFile, WhatTheGamesFolderLacksComesFromTheCopiesShippedWithTheGame) {
    const fs::path shipped = shippedDataDir() / "media";
    ASSERT_FALSE(shippedDataDir().empty());
    // The folder's own copy comes first, even where the game ships one.
    EXPECT_EQ(findMediaFileOrShipped(dir() + "\\A_084gmw.Mid"), dir() + "/a_084gmw.mid");
    // Missing there, or only a directory of that name: the shipped copy, whatever the spelling asked for.
    EXPECT_EQ(fs::path(findMediaFileOrShipped(dir() + "\\S2.WAV")), shipped / "S2.WAV");
    EXPECT_EQ(fs::path(findMediaFileOrShipped(dir() + "/b_034GMW.mid")), shipped / "B_034gmw.Mid");
    EXPECT_EQ(fs::path(findMediaFileOrShipped((root_ / "no dir").string() + "\\S1.WAV")), shipped / "S1.WAV");
    // Neither has it.
    EXPECT_EQ(findMediaFileOrShipped(dir() + "/S9.WAV"), "");
}

// The folder's listing is kept between look-ups while the folder stays unchanged, and read again once a
// file has been added, renamed or removed.
TEST_F(FindMediaFile, AFileAddedRenamedOrRemovedLaterIsSeenAtTheNextLookUp) {
    const fs::path folder = dir();
    const std::string asked = dir() + "\\S2.WAV";
    // A folder unchanged for an hour, so that its listing is kept.
    auto age = [&] { fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1)); };
    age();
    EXPECT_EQ(findMediaFile(asked), "");
    std::ofstream(folder / "s2.wav") << "RIFF";
    EXPECT_EQ(findMediaFile(asked), dir() + "/s2.wav") << "added";
    age();
    EXPECT_EQ(findMediaFile(asked), dir() + "/s2.wav") << "kept";
    fs::rename(folder / "s2.wav", folder / "s3.wav");
    EXPECT_EQ(findMediaFile(asked), "") << "renamed away";
    fs::rename(folder / "s3.wav", folder / "S2.wav");
    EXPECT_EQ(findMediaFile(asked), dir() + "/S2.wav") << "renamed back";
    fs::remove(folder / "S2.wav");
    EXPECT_EQ(findMediaFile(asked), "") << "removed";
}

}  // namespace
}  // namespace mirandel
