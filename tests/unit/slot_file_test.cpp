// Slot files: the exact bytes of a saved park, reading it back whole or not at all, the check value, the
// tamper penalty, and a save that fails without harming the file that was there.
#include "save/slot_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <sstream>
#include <string>
#include <vector>

#include "../test_paths.h"
#include "rich_park.h"
#include "state/state_fields.h"
#include "state/text.h"
#include "temp_dir.h"

using namespace mirandel;
using namespace mirandel::testing;

namespace {

// Turns an encoding failure into an exception, so a test stops at once instead of comparing
// against bytes that were never produced.
std::string encoded(const SavedPark& p) {
    const auto bytes = encodeSlotFile(p);
    if (!bytes) throw std::runtime_error("the park could not be encoded");
    return *bytes;
}

// Splits on CRLF only, so a bare CR or LF stays inside a line. A tail with no CRLF after it is
// kept as a last line, which lets a cut-off file be rebuilt; "a\r\nb" gives {"a", "b"}, while
// "a\r\n" gives {"a"} with no empty line.
std::vector<std::string> splitLines(const std::string& file) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(file.substr(at, end - at));
    if (at < file.size()) lines.push_back(file.substr(at));
    return lines;
}

// Puts CRLF after every line, the last included, so joinLines(splitLines(x)) gives back x only
// when x ends in CRLF; the damaged-file cases rely on this to add an unterminated tail themselves.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& l : lines) file += l + "\r\n";
    return file;
}

// Writes the whole state as text, so two states can be compared on fields that a SavedPark does
// not hold.
std::string stateJson(const GameState& s) {
    std::ostringstream out;
    writeStateJson(s, out);
    return out.str();
}

// The fixture lives under the test data folder and is read as raw bytes, never produced by the
// encoder.
const std::filesystem::path kFixture =
    std::filesystem::path(testpaths::testDataDir()) / "slot" / "fixture.DAT";

}  // namespace

TEST(SlotFile, ARichParkRoundTripsFieldByFieldAndByteForByte) {
    const SavedPark park = richPark();
    const std::string first = encoded(park);

    const std::vector<std::string> lines = splitLines(first);
    // Exactly as many '\n' and '\r' as lines means every line ends in CRLF and no value holds a
    // stray line break.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSlotFileLines));
    EXPECT_EQ(first.substr(first.size() - 2), "\r\n");
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), kSlotFileLines);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\r'), kSlotFileLines);
    EXPECT_EQ(lines[0], "0,0,2147483647");  // cell (0, 0)
    EXPECT_EQ(lines[16], "16,37,-700021");  // cell (1, 0): columns outer, rows inner
    EXPECT_EQ(lines[256], "0");             // rankHistory[0][0]
    EXPECT_EQ(lines[276], "3");             // parkStats[0][0]
    // 57 commas make 58 fields on the record line, the quoted advice and the check value included.
    EXPECT_EQ(std::count(lines[536].begin(), lines[536].end(), ','), 57);
    EXPECT_EQ(lines[536].substr(0, 64), "-1234567.8901,239,3000,100,9,200,2147483647,0.12345679,-3,1,2,3,");

    // Writing to disk must give the same bytes as encoding in memory. Re-encoding what was read
    // must also give them, so the format loses nothing and reading plus writing is stable.
    TempDir dir;
    ASSERT_TRUE(writeSlotFile(dir / "Y2.DAT", park));
    EXPECT_EQ(readBytes(dir / "Y2.DAT"), first);
    const SlotReadResult read = readSlotFile(dir / "Y2.DAT");
    ASSERT_TRUE(read.park) << read.failure.describe();
    EXPECT_TRUE(read.checkMatches);
    EXPECT_EQ(*read.park, park);
    EXPECT_EQ(encoded(*read.park), first);
}

// Fields set on before lie outside the saved park; each one lets the test see whether apply wrote
// where it should not.
TEST(SlotFile, CaptureAndApplyCopyExactlyTheSavedFields) {
    GameState before;
    newGame(before);
    // Values a load must leave alone.
    before.storyProgress = 3;
    before.slotLabels = {"ア", "イ", "ウ", "エ"};
    before.hintIndex = 12;
    before.roadCrowd[4][5] = 17;
    before.tileAux[15][13] = 9;
    before.uiMode = 195;
    before.selection = 44;
    before.kindLevel = 4;
    before.rightButton = 1;
    before.pickState = {3, 1, 2, 9};
    before.currentSlot = 2;
    before.soundId = 2;
    before.appDir = "/somewhere";
    before.parkFlags = {11, 12, 13, 14, 15, 16};
    before.incident = 20;
    before.toiletCount = 5;
    before.levelSum = 77;

    // Starting from a copy of before means any field apply writes outside SavedPark would show up
    // in the final JSON comparison.
    GameState after = before;
    const SavedPark park = richPark();
    apply(park, after);
    EXPECT_EQ(capture(after), park);
    // parkFlags are not saved, so they keep their values from before.
    EXPECT_EQ(after.parkFlags[0], 11);
    EXPECT_EQ(after.parkFlags[3], 14);
    // Putting the old saved fields back must restore the old state completely: apply wrote nothing else.
    apply(capture(before), after);
    EXPECT_EQ(stateJson(after), stateJson(before));
}

// The fixture was written by hand from the format. Its non-zero values and their sum S:
//   map:     (2, 3) tree 2; (8, 14) kind 14, price 12, 345 customers; (8, 15) road 1      = 374
//   tables:  rankHistory[0][0] 3, parkStats[0][0] 14, rankHistory[1][0] -25                = -8
//   record:  funds 1234567.5, months 13, fee 60, devBudget 2, devMonths 1, visitors 4321,
//            popularity .75, feeLastMonth 60, adCount[3] 1, adEffect[1] 2.5e1, staff 1 + 2,
//            monthHistory 4000 + 8000 + 1500000 + 3000000.25, survey 250 + 1 + ... + 7 = 278,
//            gameMode 4, attractionCount 1, monthCosts[0] 2, staffTotal 3, adCost 1200000,
//            salesByKind[0] 10000, adFreshness 100 + 100 + 100 + 90, lastUpkeep 1 + 1,
//            devInvested 2                                                                 = 6961736.5
//   S = 6962102.5; check value = S - 3141592.6535 = 3820509.8465
TEST(SlotFile, TheHandWrittenFixtureIsPlacedExactlyAndOneDigitBreaksItsCheck) {
    // The fixture checks the format against a file made by hand; a file made by the encoder itself
    // could not catch an error shared by the writer and the reader.
    const std::string bytes = readBytes(kFixture);
    const SlotReadResult r = decodeSlotFile(bytes);
    ASSERT_TRUE(r.park) << r.failure.describe();
    EXPECT_TRUE(r.checkMatches);
    const SavedPark& p = *r.park;
    EXPECT_EQ(p.tileMap[2][3], 2);
    EXPECT_EQ(p.tileMap[8][14], 14);
    EXPECT_EQ(p.tileFee[8][14], 12);
    EXPECT_EQ(p.tileVisitors[8][14], 345);
    EXPECT_EQ(p.tileMap[8][15], 1);
    EXPECT_EQ(p.tileMap[3][2], 0);
    EXPECT_EQ(p.rankHistory[0][0], 3);
    EXPECT_EQ(p.parkStats[0][0], 14);
    EXPECT_EQ(p.rankHistory[1][0], -25);
    EXPECT_EQ(p.funds, Currency::fromRaw(12'345'675'000));
    EXPECT_EQ(p.monthsElapsed, 13);
    EXPECT_EQ(p.popularity, 0.75f);
    EXPECT_EQ(p.adCount[3], 1);
    EXPECT_EQ(p.adEffect[1], 25.0f);
    EXPECT_EQ(p.monthHistory[1][0], Currency::fromYen(8000));
    EXPECT_EQ(p.monthHistory[0][1], Currency::fromYen(1'500'000));
    EXPECT_EQ(p.monthHistory[1][1], Currency::fromRaw(30'000'002'500));
    EXPECT_EQ(p.surveyScore[0], 250);
    EXPECT_EQ(p.gameMode, 4);
    EXPECT_EQ(p.adFreshness[3], 90);
    EXPECT_EQ(p.adviceGiven, "0000000000100000000000000000000000000000000000000");
    EXPECT_EQ(p.lastUpkeep[1], 1);
    EXPECT_EQ(p.devInvested, 2);

    std::vector<std::string> lines = splitLines(bytes);
    ASSERT_EQ(lines[142], "14,12,345");
    lines[142] = "14,12,346";
    const SlotReadResult edited = decodeSlotFile(joinLines(lines));
    ASSERT_TRUE(edited.park);
    EXPECT_FALSE(edited.checkMatches);

    // The advice text is not part of the sum: editing it alone goes unnoticed.
    lines = splitLines(bytes);
    // The search starts after the opening quote so it cannot match digits in the numbers before
    // it. Swapping "10" for "01" moves the single given flag one place and keeps the text at 49
    // characters.
    const std::size_t one = lines[536].find("1000", lines[536].find('"'));
    lines[536][one] = '0';
    lines[536][one + 1] = '1';
    const SlotReadResult advice = decodeSlotFile(joinLines(lines));
    ASSERT_TRUE(advice.park);
    EXPECT_TRUE(advice.checkMatches);
}

// Apply the rich park first so the penalty has funds, months, a map and a story to undo.
TEST(SlotFile, TheTamperPenaltyLeavesAWorthlessParkAndKeepsTheRest) {
    GameState s;
    apply(richPark(), s);
    s.storyProgress = 4;
    // The penalty sets funds to 10 yen, months to 0 and story progress to 1, and empties the map;
    // the game mode and the other saved tables stay as they were.
    applyTamperPenalty(s);
    EXPECT_EQ(s.funds, Currency::fromYen(10));
    EXPECT_EQ(s.monthsElapsed, 0);
    EXPECT_EQ(s.gameMode, 4);
    EXPECT_EQ(s.storyProgress, 1);
    for (const auto& column : s.tileMap)
        for (Byte c : column) EXPECT_EQ(c, 0);
    SavedPark rest = capture(s);
    SavedPark expected = richPark();
    EXPECT_EQ(rest.tileFee, expected.tileFee);
    EXPECT_EQ(rest.rankHistory, expected.rankHistory);
    EXPECT_EQ(rest.devStage, expected.devStage);
}

// Each damaged file must yield no park together with the kind of failure and the 1-based line
// where reading stopped.
TEST(SlotFile, AnyDamagedFileIsAFailureAndNeverAPartPark) {
    const std::string good = encoded(richPark());
    const std::vector<std::string> lines = splitLines(good);
    auto firstLines = [&](std::size_t n) { return joinLines({lines.begin(), lines.begin() + n}); };
    auto withLine = [&](std::size_t i, std::string text) {
        std::vector<std::string> l = lines;
        l[i] = std::move(text);
        return joinLines(l);
    };
    // Throws when the text to replace is absent, so a case can never quietly test an undamaged
    // record.
    auto withRecord = [&](std::string_view from, std::string_view to) {
        std::string record = lines[536];
        const std::size_t at = record.find(from);
        if (at == std::string::npos) throw std::runtime_error("no such text in the record");
        record.replace(at, from.size(), to);
        return withLine(536, record);
    };
    const std::string record = lines[536];
    // The advice sits quoted in the record, so cases swap the whole quoted text for their own.
    const std::string advice = "\"" + richPark().adviceGiven + "\"";

    struct Case {
        const char* name;
        std::string bytes;
        ReadError error;
        int line;
    };
    const Case cases[] = {
        {"empty", "", ReadError::kTruncated, 1},
        {"only line ends", "\r\n\r\n", ReadError::kNotANumber, 1},
        {"cut in the map", firstLines(100), ReadError::kTruncated, 101},
        {"cut inside a map line", firstLines(40) + "1,2", ReadError::kTruncated, 41},
        {"cut in the tables", firstLines(300), ReadError::kTruncated, 301},
        {"no record line", firstLines(536), ReadError::kTruncated, 537},
        {"cut inside the record", joinLines({lines.begin(), lines.begin() + 536}) + record.substr(0, 80),
         ReadError::kTruncated, 537},
        {"no check value",
         joinLines({lines.begin(), lines.begin() + 536}) + record.substr(0, record.rfind(',')),
         ReadError::kTruncated, 537},
        {"a letter for a number", withLine(9, "9,x,7"), ReadError::kNotANumber, 10},
        {"an empty value", withLine(9, "9,,7"), ReadError::kNotANumber, 10},
        {"a tile code beyond a byte", withLine(4, "256,0,0"), ReadError::kOutOfRange, 5},
        {"a ranking figure beyond a short", withLine(260, "40000"), ReadError::kOutOfRange, 261},
        {"customers beyond a long", withLine(4, "4,0,2147483648"), ReadError::kOutOfRange, 5},
        {"a negative month count", withRecord(",239,", ",-1,"), ReadError::kOutOfRange, 537},
        {"a float beyond a float", withRecord("0.12345679", "1e39"), ReadError::kOutOfRange, 537},
        {"money beyond the currency type", withRecord("-1234567.8901", "1e16"), ReadError::kOutOfRange, 537},
        {"an unterminated quote", withRecord(advice, advice.substr(0, 30)), ReadError::kUnterminatedQuote,
         537},
        {"a number for the text", withRecord(advice, "5"), ReadError::kNotText, 537},
        {"text that is not CP932", withRecord(advice, "\"\x81" + std::string(48, '0') + "\""),
         ReadError::kBadEncoding, 537},
    };
    // Every case must fail without a partial park, whatever value was being parsed when reading
    // stopped.
    for (const Case& c : cases) {
        const SlotReadResult r = decodeSlotFile(c.bytes);
        EXPECT_FALSE(r.park) << c.name;
        EXPECT_EQ(r.failure.kind, c.error) << c.name << ": " << r.failure.describe();
        EXPECT_EQ(r.failure.line, c.line) << c.name;
    }

    TempDir dir;
    // 10 << 20 is 10,485,760 bytes of '1'. Y2.DAT is a folder, not a file, and Y3.DAT is never
    // created, which gives three distinct file-level failures.
    writeBytes(dir / "Y1.DAT", std::string(10 << 20, '1'));
    std::filesystem::create_directory(dir / "Y2.DAT");
    const struct {
        const char* name;
        ReadError error;
    } files[] = {{"Y1.DAT", ReadError::kTooLarge},
                 {"Y2.DAT", ReadError::kUnreadable},
                 {"Y3.DAT", ReadError::kMissing}};
    for (const auto& f : files) {
        const SlotReadResult r = readSlotFile(dir / f.name);
        EXPECT_FALSE(r.park) << f.name;
        EXPECT_EQ(r.failure.kind, f.error) << f.name;
    }
}

// The advice record is outside the check value: a record of another length is no damage and costs no
// penalty. It reads as its first 49 characters, filled up with "0" (advice not given) when shorter.
TEST(SlotFile, AnAdviceRecordOfAnotherLengthReadsAsFortyNineCharacters) {
    // Replacing the quoted advice in a good file leaves every counted field alone, so the check
    // still matches.
    const std::string good = encoded(richPark());
    const std::string written = "\"" + richPark().adviceGiven + "\"";
    const std::string given = richPark().adviceGiven;  // 49 characters
    const struct {
        const char* name;
        std::string advice;
        std::string expected;
    } cases[] = {
        {"49 characters", given, given},
        {"48 characters", given.substr(0, 48), given.substr(0, 48) + "0"},
        {"50 characters", given + "1", given},
        {"empty", "", std::string(49, '0')},
        {"full-width characters count one each", "アイ" + given.substr(0, 48), "アイ" + given.substr(0, 47)},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        // The advice is written in CP932, where each full-width katakana takes two bytes but
        // counts as one character. "アイ" plus 48 characters makes 50, cut to the first 49.
        bytes.replace(bytes.find(written), written.size(), "\"" + toCp932(c.advice) + "\"");
        const SlotReadResult r = decodeSlotFile(bytes);
        ASSERT_TRUE(r.park) << c.name << ": " << r.failure.describe();
        EXPECT_TRUE(r.checkMatches) << c.name;
        EXPECT_EQ(r.park->adviceGiven, c.expected) << c.name;
        // Once the advice is set back, the park must equal the original in every other field.
        SavedPark rest = *r.park;
        rest.adviceGiven = given;
        EXPECT_EQ(rest, richPark()) << c.name;
    }
}

// Each park here could be held in memory but not written and read back. The NaN and 1e30 values
// cannot be checked, the raw maximum funds overflow the sum, and the advice is one character
// instead of 49.
TEST(SlotFile, AParkThatCouldNotBeReadBackIsNeverWritten) {
    SavedPark nan = richPark();
    nan.popularity = std::numeric_limits<float>::quiet_NaN();
    SavedPark huge = richPark();
    huge.adEffect[2] = 1e30f;  // a float, but no currency amount: the check value cannot be formed
    SavedPark overflow = richPark();
    overflow.funds = Currency::fromRaw(INT64_MAX);
    SavedPark shortAdvice = richPark();
    shortAdvice.adviceGiven = "0";
    for (const SavedPark* p : {&nan, &huge, &overflow, &shortAdvice}) {
        EXPECT_FALSE(encodeSlotFile(*p));
        TempDir dir;
        EXPECT_FALSE(writeSlotFile(dir / "Y1.DAT", *p));
        // The empty folder shows that a refused park leaves no file behind, not even a partly
        // written one.
        EXPECT_TRUE(folderNames(dir.path()).empty());
    }
}

// Saving replaces the file only once the new one is whole. As root a read-only folder does not stop the
// write, so the failures are made otherwise: a folder where the file should be, a file where the folder
// should be, and a full disk, simulated by a file-size limit that the write runs into.
TEST(SlotFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
    const SavedPark park = richPark();
    const std::string old = "the old park\r\n";

    {
        // The plain case: the old file is replaced whole, and only Y1.DAT remains, so no leftover
        // file sits beside it.
        TempDir dir;
        writeBytes(dir / "Y1.DAT", old);
        ASSERT_TRUE(writeSlotFile(dir / "Y1.DAT", park));
        EXPECT_EQ(readBytes(dir / "Y1.DAT"), encoded(park));
        EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"Y1.DAT"});
    }
    {
        // A regular file named "folder" stands where a folder is needed, so the new file cannot be
        // created at all and the old bytes must remain.
        TempDir dir;
        writeBytes(dir / "folder", old);
        const WriteStatus w = writeSlotFile(dir / "folder" / "Y1.DAT", park);
        EXPECT_FALSE(w);
        EXPECT_NE(w.error.find("cannot create"), std::string::npos) << w.error;
        EXPECT_EQ(readBytes(dir / "folder"), old);
    }
    {
        // A folder that is not empty occupies the target name, so the finished file cannot replace
        // it; the folder and its contents must survive.
        TempDir dir;
        std::filesystem::create_directories(dir / "Y1.DAT" / "inside");
        const WriteStatus w = writeSlotFile(dir / "Y1.DAT", park);
        EXPECT_FALSE(w);
        EXPECT_NE(w.error.find("cannot replace"), std::string::npos) << w.error;
        EXPECT_TRUE(std::filesystem::is_directory(dir / "Y1.DAT" / "inside"));
        EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"Y1.DAT"});
    }
    {
        TempDir dir;
        writeBytes(dir / "Y1.DAT", old);
        // The file-size limit is saved so it can be restored right after the write; later tests
        // then run without the 1000-byte cap.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // test process.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const WriteStatus w = writeSlotFile(dir / "Y1.DAT", park);
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(w);
        EXPECT_NE(w.error.find("cannot write"), std::string::npos) << w.error;
        // The encoded park is longer than 1000 bytes, so the new file is cut short. The old file
        // must stay intact, with no partial file left beside it.
        EXPECT_EQ(readBytes(dir / "Y1.DAT"), old);
        EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"Y1.DAT"});
    }
}

// Slots are numbered from 0 while the files are named from Y1; index 3 is past the last slot and
// throws.
TEST(SlotFile, SlotNames) {
    EXPECT_EQ(slotFileName(0), "Y1.DAT");
    EXPECT_EQ(slotFileName(2), "Y3.DAT");
    EXPECT_THROW(slotFileName(3), std::out_of_range);
}
