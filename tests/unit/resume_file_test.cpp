// The resume file: the slot file's bytes with one line more, read back whole or refused whole (cut at any
// length, any byte changed, another version), a refused file set aside at start-up, and the rules of when
// a close or a month writes it, leaves it or removes it.
#include "save/resume_file.h"

#include <gtest/gtest.h>

#include <string>

#include "rich_park.h"
#include "sim/month_step.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "temp_dir.h"

namespace mirandel::testing {
namespace {

ResumePoint richPoint() {
    ResumePoint p;
    p.park = richPark();
    p.name = "ミランデル";
    p.currentSlot = 2;
    p.look = {"ﾃﾞｰﾀ２", true};
    return p;
}

// The file as encodeResumeFile writes it, with its last line replaced and the CRC made right for it, so
// that only what the line says can refuse it.
std::string withLastLine(const std::string& bytes, const std::string& lineWithoutCrc) {
    const std::size_t start = bytes.rfind("\r\n", bytes.size() - 3) + 2;
    std::string out = bytes.substr(0, start) + toCp932(lineWithoutCrc) + ",";
    out += std::to_string(crc32Of(out)) + "\r\n";
    return out;
}

TEST(ResumeFile, IsTheSlotFileWithOneLineMoreAndReadsBackWhole) {
    const ResumePoint point = richPoint();
    const auto bytes = encodeResumeFile(point);
    ASSERT_TRUE(bytes);
    const auto slot = encodeSlotFile(point.park);
    ASSERT_TRUE(slot);
    ASSERT_TRUE(bytes->starts_with(*slot)) << "the park is not written by the slot file's writer";
    // The line after the slot file: the mark, the version, the name and slot, the data label and the CRC.
    const std::string tail = bytes->substr(slot->size());
    EXPECT_TRUE(tail.starts_with("\"RESUME\",1,\"")) << tail;
    EXPECT_EQ(std::count(tail.begin(), tail.end(), '\n'), 1);

    const ResumeReadResult read = decodeResumeFile(*bytes);
    ASSERT_TRUE(read.point) << read.failure.describe();
    EXPECT_EQ(*read.point, point);
    // A slot reader takes it for the slot file it begins with.
    const SlotReadResult asSlot = decodeSlotFile(*bytes);
    ASSERT_TRUE(asSlot.park);
    EXPECT_TRUE(asSlot.checkMatches);
    EXPECT_EQ(*asSlot.park, point.park);

    // The CRC is zlib's.
    EXPECT_EQ(crc32Of("123456789"), 0xCBF43926u);
}

TEST(ResumeFile, ACutOrAChangedByteIsRefusedWhole) {
    const auto bytes = encodeResumeFile(richPoint());
    ASSERT_TRUE(bytes);
    for (std::size_t n = 0; n < bytes->size(); ++n) {
        const ResumeReadResult read = decodeResumeFile(std::string_view(*bytes).substr(0, n));
        ASSERT_FALSE(read.point) << "a file cut to " << n << " bytes was read";
        ASSERT_TRUE(read.failure) << n;
    }
    for (std::size_t i = 0; i < bytes->size(); ++i)
        for (const int flip : {0x01, 0x20, 0x80}) {
            std::string changed = *bytes;
            changed[i] = static_cast<char>(static_cast<unsigned char>(changed[i]) ^ flip);
            ASSERT_FALSE(decodeResumeFile(changed).point) << "byte " << i << " changed by " << flip;
        }
    // Anything after the last line, even a blank line, is not the game's.
    EXPECT_FALSE(decodeResumeFile(*bytes + "\r\n").point);
    EXPECT_FALSE(decodeResumeFile(*bytes + " ").point);
}

TEST(ResumeFile, AnotherVersionOrAForeignLineIsRefusedEvenWithItsCrcRight) {
    const auto bytes = encodeResumeFile(richPoint());
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(decodeResumeFile(withLastLine(*bytes, "\"RESUME\",1,\"ミランデル\",2,\"ﾃﾞｰﾀ２\",1")).point)
        << "the line rewritten as the writer writes it must still read";
    const std::string refused[] = {
        "\"RESUME\",2,\"ミランデル\",2,\"ﾃﾞｰﾀ２\",1",  // another version
        "\"RESUMF\",1,\"ミランデル\",2,\"ﾃﾞｰﾀ２\",1",  // another file
        "\"RESUME\",1,\"ミランデル\",4,\"ﾃﾞｰﾀ２\",1",  // no such slot
        "\"RESUME\",1,\"ミランデル\",2,\"ﾃﾞｰﾀ４\",1",  // a label the game never draws
        "\"RESUME\",1,\"ミランデル\",2,\"ﾃﾞｰﾀ２\",2",  // no such menu frame
        "\"RESUME\",1,\"ミランデル\",2",               // a line cut short
        "\"RESUME\",1,ミランデル,2,\"ﾃﾞｰﾀ２\",1",      // the name not in quotes
    };
    for (const std::string& line : refused) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(decodeResumeFile(withLastLine(*bytes, line)).point);
    }
    // A slot file whose check value does not match would be loaded with the penalty; a resume file is not.
    ResumePoint tampered = richPoint();
    const std::string good = *encodeResumeFile(tampered);
    std::string slot = *encodeSlotFile(tampered.park);
    const std::size_t firstComma = slot.find(',');
    slot[firstComma - 1] = slot[firstComma - 1] == '9' ? '8' : static_cast<char>(slot[firstComma - 1] + 1);
    const std::string lastLine = good.substr(good.rfind("\r\n", good.size() - 3) + 2);
    EXPECT_FALSE(
        decodeResumeFile(withLastLine(slot + lastLine, fromCp932(lastLine.substr(0, lastLine.rfind(',')))))
            .point);
}

TEST(ResumeFile, AFileThatCannotBeReadIsSetAsideAtStartUpAndNothingElseChanges) {
    TempDir dir;
    const auto resume = dir / "RESUME.DAT";
    EXPECT_FALSE(readResumeOffer(resume));
    EXPECT_TRUE(folderNames(dir.path()).empty()) << "a missing file is not made";

    const std::string bytes = *encodeResumeFile(richPoint());
    writeBytes(dir / "Y1.DAT", *encodeSlotFile(richPark()));
    writeBytes(dir / "Y0.DAT", "\"2346\",\"a\",\"b\",\"c\"\r\n");
    const std::string slotBefore = readBytes(dir / "Y1.DAT"), progressBefore = readBytes(dir / "Y0.DAT");
    for (const std::size_t cut : {std::size_t(0), std::size_t(1), bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        writeBytes(resume, bytes.substr(0, cut));
        EXPECT_FALSE(readResumeOffer(resume));
        EXPECT_EQ(folderNames(dir.path()), (std::vector<std::string>{"RESUME.DAT.bad", "Y0.DAT", "Y1.DAT"}));
        EXPECT_EQ(readBytes(dir / "RESUME.DAT.bad"), bytes.substr(0, cut));
    }
    EXPECT_EQ(readBytes(dir / "Y1.DAT"), slotBefore);
    EXPECT_EQ(readBytes(dir / "Y0.DAT"), progressBefore);

    // A whole file is offered and stays where it is.
    ASSERT_TRUE(writeResumeFile(resume, richPoint()));
    const auto offer = readResumeOffer(resume);
    ASSERT_TRUE(offer);
    EXPECT_EQ(*offer, richPoint());
    EXPECT_EQ(readBytes(resume), bytes);
    removeResumeFile(resume);
    EXPECT_FALSE(std::filesystem::exists(resume));
    removeResumeFile(resume);  // nothing there: nothing happens
}

TEST(ResumeRules, ACloseKeepsAParkInPlayAndLeavesTheFileEverywhereElse) {
    struct Case {
        Byte uiMode;
        ResumeAction action;
    };
    const Case cases[] = {
        {mode::kTitle, ResumeAction::kLeave},
        {mode::kCollection, ResumeAction::kLeave},
        {mode::kEndingDrawn, ResumeAction::kLeave},
        {mode::kEndingLive, ResumeAction::kLeave},
        {mode::kNameEntry, ResumeAction::kLeave},
        {mode::kMainMenu, ResumeAction::kWrite},
        {mode::kTrading, ResumeAction::kWrite},
        {mode::kRanking, ResumeAction::kWrite},
        {mode::kTypeChoice, ResumeAction::kWrite},
        {mode::kFirstTab, ResumeAction::kWrite},
        {mode::kOtherTab, ResumeAction::kWrite},
        {mode::kEventChooser, ResumeAction::kWrite},
        {mode::kMeeting, ResumeAction::kWrite},
        {mode::kSurvey, ResumeAction::kWrite},
        {mode::kFinance, ResumeAction::kWrite},
        {mode::kSaveMenu, ResumeAction::kWrite},
        {mode::inspectionFrom(mode::kMainMenu), ResumeAction::kWrite},
        {mode::inspectionFrom(mode::kFirstTab), ResumeAction::kWrite},
    };
    GameState s;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.uiMode));
        s.uiMode = c.uiMode;
        EXPECT_EQ(resumeOnClose(s), c.action);
    }
}

TEST(ResumeRules, AMonthThatEndsTheGameRemovesTheFileAndTheClearedStoryKeepsItsPark) {
    GameState s;
    newGame(s);
    s.funds = Currency::fromYen(1);
    EXPECT_EQ(resumeAfterMonth(s, MonthEnd::Traded), ResumeAction::kWrite);
    EXPECT_EQ(resumeAfterMonth(s, MonthEnd::Refused), ResumeAction::kWrite);
    EXPECT_EQ(resumeAfterMonth(s, MonthEnd::GameOver), ResumeAction::kRemove);
    EXPECT_EQ(resumeAfterMonth(s, MonthEnd::StoryCleared), ResumeAction::kWrite);
    // A cleared park without money could not be carried on from the title either.
    s.funds = Currency();
    EXPECT_EQ(resumeAfterMonth(s, MonthEnd::StoryCleared), ResumeAction::kRemove);

    // The cleared park is kept as free build carries it on: free build, this month's orders dropped.
    s.funds = Currency::fromYen(5'000'000);
    s.gameMode = 3;
    s.monthsElapsed = 60;
    s.adCount = {1, 2, 3, 4};
    s.parkFlags[2] = 7;
    s.adEffect = {1, 2, 3, 4};
    s.uiMode = mode::kEndingDrawn;
    s.slotLabels[3] = "ア";
    s.currentSlot = 1;
    const ResumePoint cleared = resumePointOf(s, {"ﾃﾞｰﾀ１", false});
    EXPECT_EQ(cleared.park.gameMode, 4);
    EXPECT_EQ(cleared.park.adCount, (std::array<Byte, 4>{}));
    EXPECT_EQ(cleared.park.parkFlags[2], 0);
    EXPECT_EQ(cleared.park.adEffect, (std::array<float, 4>{2, 3, 4, 0}));
    EXPECT_EQ(cleared.park.monthsElapsed, 60);
    EXPECT_EQ(cleared.name, "ア");
    EXPECT_EQ(cleared.currentSlot, 1);
    EXPECT_EQ(cleared.look.dataLabel, "ﾃﾞｰﾀ１");
    EXPECT_EQ(s.gameMode, 3) << "the game itself is left as it is";
    // In play, the park is kept as it stands.
    s.uiMode = mode::kMainMenu;
    EXPECT_EQ(resumePointOf(s, {"ＮＥＷ", false}).park, capture(s));
}

}  // namespace
}  // namespace mirandel::testing
