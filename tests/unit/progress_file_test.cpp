// The progress file: decoding the progress code, every way a damaged file falls back to the defaults, the
// exact line that is written, and a failed write that leaves the old file alone.
#include "save/progress_file.h"

#include <gtest/gtest.h>

#include <string>

#include "state/text.h"
#include "temp_dir.h"

using namespace mirandel;
using namespace mirandel::testing;

namespace {

// A line in UTF-8 as the file holds it in CP932.
std::string cp932(std::string_view utf8) {
    // Lets each case be written as a readable UTF-8 literal while the decoder is handed the CP932
    // bytes a real file would hold.
    return toCp932(utf8);
}

// Fills the only two fields the cases compare, the stage and the three slot labels, so each
// expected value fits on one line.
Progress progress(Byte stage, const char* a, const char* b, const char* c) {
    Progress p;
    p.storyProgress = stage;
    p.slotLabels = {a, b, c};
    return p;
}

}  // namespace

namespace mirandel {
// Google Test finds this printer by argument-dependent lookup, so it has to sit in Progress's own
// namespace; failing EXPECT_EQs then show the stage and labels instead of raw bytes.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << "stage " << int(p.storyProgress) << " [" << p.slotLabels[0] << "][" << p.slotLabels[1] << "]["
         << p.slotLabels[2] << "]";
}
}  // namespace mirandel

namespace {

// Always returns the value it was built with, and reseeding does nothing, so drawProgressFactor's
// result depends only on that value.
class FixedRandom : public RandomSource {
  public:
    explicit FixedRandom(double r) : r_(r) {}
    double next() override { return r_; }
    void reseedFromClock() override {}

  private:
    double r_;
};

}  // namespace

TEST(ProgressFile, CodesLabelsAndDamageFallBackAsTheyShould) {
    const Progress defaults;
    struct Case {
        const char* name;
        std::string bytes;
        Progress expected;
        ReadError failure;
    };
    // The first two digits of the code are the factor, and the stage is the value up to the fifth
    // character divided by it. For example "1040" gives 40 / 10 = 4, "2346" gives 46 / 23 = 2, and
    // "100309" reads only "10030" for 30 / 10 = 3. A remainder ("2347"), a quotient past 4
    // ("99495" gives 5), a factor below 10 ("0936") or a letter all give stage 1, and the labels
    // are still kept.
    const Case cases[] = {
        {"empty", "", defaults, ReadError::kTruncated},
        {"code 1", cp932("\"1\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(1, "ア", "イ", "ウ"), ReadError::kNone},
        {"factor 10 with 40", cp932("\"1040\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(4, "ア", "イ", "ウ"),
         ReadError::kNone},
        {"factor 23 with 46", cp932("\"2346\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(2, "ア", "イ", "ウ"),
         ReadError::kNone},
        {"factor 23 with 47", cp932("\"2347\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(1, "ア", "イ", "ウ"),
         ReadError::kNone},
        {"factor 99 with 396", cp932("\"99396\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(4, "ア", "イ", "ウ"),
         ReadError::kNone},
        {"factor 99 with 495", cp932("\"99495\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(1, "ア", "イ", "ウ"),
         ReadError::kNone},
        {"factor 09", cp932("\"0936\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(1, "ア", "イ", "ウ"),
         ReadError::kNone},
        {"letters in the code", cp932("\"1x40\",\"ア\",\"イ\",\"ウ\"\r\n"), progress(1, "ア", "イ", "ウ"),
         ReadError::kNone},
        {"characters past the fifth", cp932("\"100309\",\"ア\",\"イ\",\"ウ\"\r\n"),
         progress(3, "ア", "イ", "ウ"), ReadError::kNone},
        {"too few fields", cp932("\"1040\",\"ア\",\"イ\"\r\n"), defaults, ReadError::kTruncated},
        {"a comma inside quotes", cp932("\"1030\",\"ア,イ\",\"ウ\",\"エ\"\r\n"),
         progress(3, "ア,イ", "ウ", "エ"), ReadError::kNone},
        {"an unterminated quote", cp932("\"1030\",\"ア,\"イ\",\"ウ\"\r\n"),
         progress(3, "     データ １", "イ", "ウ"), ReadError::kNotText},
        {"fields without quotes", "1020,a,b,c", progress(2, "a", "b", "c"), ReadError::kNone},
        {"more fields than four", cp932("\"1020\",\"a\",\"b\",\"c\",\"d\""), progress(2, "a", "b", "c"),
         ReadError::kNone},
        {"only the first line counts", "\"1020\",\"a\",\"b\",\"c\"\n\"9999\",\"\x81\"",
         progress(2, "a", "b", "c"), ReadError::kNone},
        {"non-CP932 bytes", "\"1040\",\"\x81\",\"b\",\"c\"\r\n", progress(4, "     データ １", "b", "c"),
         ReadError::kBadEncoding},
        {"binary garbage", std::string("\x00\xff\x81\x7f,\x85\x40,,", 9), defaults, ReadError::kBadEncoding},
        {"a long label is cut to the longest a slot label can be",
         cp932("\"1020\",\"ミランデルパークですよ長い\",\"b\",\"c\""),
         progress(2, "ミランデルパークです", "b", "c"), ReadError::kNone},
    };
    // The case name goes with each expectation, so a failure points at its row, and the failure
    // kind is checked even where the progress matches.
    for (const Case& c : cases) {
        const ProgressReadResult r = decodeProgressFile(c.bytes);
        EXPECT_EQ(r.progress, c.expected) << c.name;
        EXPECT_EQ(r.failure.kind, c.failure) << c.name;
    }
}

// One damaged value costs only itself: the valid code and the other labels stay. Values may stand on lines
// of their own and between blanks, as in the slot files.
TEST(ProgressFile, AValueThatCannotBeReadFallsBackAloneAndValuesMaySpreadOverLines) {
    // These are the labels each slot falls back to on its own when only its value is damaged.
    const char* const d1 = "     データ １";
    const char* const d2 = "     データ ２";
    const char* const d3 = "     データ ３";
    struct Case {
        const char* name;
        std::string bytes;
        Progress expected;
        ReadError failure;
        // The line the failure is reported on, counted from 1, and 0 when nothing failed.
        int line;
    };
    const Case cases[] = {
        {"a byte that is not CP932 in the second label",
         cp932("\"3090\",\"ア\",\"イ") + "\xff" + cp932("\",\"ウ\"\r\n"), progress(3, "ア", d2, "ウ"),
         ReadError::kBadEncoding, 1},
        {"no closing quote on the last label", cp932("\"2346\",\"ア\",\"イ\",\"ウ\r\n"),
         progress(2, "ア", "イ", d3), ReadError::kUnterminatedQuote, 1},
        {"no opening quote on the first label", cp932("\"2346\",ア\",\"イ\",\"ウ\"\r\n"),
         progress(2, d1, "イ", "ウ"), ReadError::kNotText, 1},
        {"no closing quote on the code", cp932("\"2346,\"ア\",\"イ\",\"ウ\"\r\n"),
         progress(1, "ア", "イ", "ウ"), ReadError::kNotText, 1},
        {"every label damaged", "\"1040\",\"\x81\",\"a\"b,\"c", progress(4, d1, d2, d3),
         ReadError::kBadEncoding, 1},
        {"one value a line", cp932("\"2346\"\r\n\"ア\"\r\n\"イ\"\r\n\"ウ\"\r\n"),
         progress(2, "ア", "イ", "ウ"), ReadError::kNone, 0},
        {"commas at the line ends", cp932("\"2346\",\n\"ア\",\"イ\",\r\"ウ\""), progress(2, "ア", "イ", "ウ"),
         ReadError::kNone, 0},
        {"blanks around the values", cp932(" \"2346\" ,\t\"  ア \"  ,\"イ\",   \"ウ\"  \r\n"),
         progress(2, "  ア ", "イ", "ウ"), ReadError::kNone, 0},
        {"bare values keep their blanks", cp932("3090,アイ,PARK B ,     データ ３\n"),
         progress(3, "アイ", "PARK B ", d3), ReadError::kNone, 0},
        {"a damaged label on the second line",
         cp932("\"1040\",\r\n\"ア\",") + "\"\x81\"" + cp932(",\"ウ\"\r\n"), progress(4, "ア", d2, "ウ"),
         ReadError::kBadEncoding, 2},
        {"the fourth value missing after a line end", cp932("\"1040\",\"ア\",\r\n\"イ\",\r\n"), Progress{},
         ReadError::kTruncated, 3},
    };
    // Besides the values and the kind, the reported line is checked, so a value carried onto a
    // later line must be counted where it stands.
    for (const Case& c : cases) {
        const ProgressReadResult r = decodeProgressFile(c.bytes);
        EXPECT_EQ(r.progress, c.expected) << c.name;
        EXPECT_EQ(r.failure.kind, c.failure) << c.name;
        EXPECT_EQ(r.failure.line, c.line) << c.name;
    }
}

// A 100,000-byte label makes the file too large to read at all, and a folder exists but cannot be
// read as a file. Every one of these gives the whole defaults rather than a partial read.
TEST(ProgressFile, MissingHugeOrUnreadableFilesGiveTheDefaults) {
    TempDir dir;
    writeBytes(dir / "huge", "\"1040\",\"" + std::string(100'000, 'a') + "\",\"b\",\"c\"\r\n");
    std::filesystem::create_directory(dir / "folder");
    const struct {
        const char* name;
        ReadError failure;
    } cases[] = {
        {"missing", ReadError::kMissing}, {"huge", ReadError::kTooLarge}, {"folder", ReadError::kUnreadable}};
    for (const auto& c : cases) {
        const ProgressReadResult r = readProgressFile(dir / c.name);
        EXPECT_EQ(r.progress, Progress{}) << c.name;
        EXPECT_EQ(r.failure.kind, c.failure) << c.name;
    }
    EXPECT_EQ(Progress{}.slotLabels[0], "     データ １");
    EXPECT_EQ(Progress{}.slotLabels[2], "     データ ３");
}

// At stage 2 with factor 23 the code is "23" followed by 2 × 23 = 46, which is the "2346" expected
// below.
TEST(ProgressFile, WritesOneCp932LineThatReadsBackForEveryStageAndFactor) {
    TempDir dir;
    const Progress start = progress(2, "     データ １", "データ なし", "ミランデル－５");
    ASSERT_TRUE(writeProgressFile(dir / "Y0.DAT", start, 23));
    EXPECT_EQ(readBytes(dir / "Y0.DAT"),
              cp932("\"2346\",\"     データ １\",\"データ なし\",\"ミランデル－５\"\r\n"));

    // Every stage is crossed with both ends of the factor range and two values between, and each
    // pair must read back equal.
    for (Byte stage = 1; stage <= 4; ++stage)
        for (int factor : {10, 23, 57, 99}) {
            Progress p = start;
            p.storyProgress = stage;
            ASSERT_TRUE(writeProgressFile(dir / "Y0.DAT", p, factor));
            const ProgressReadResult r = readProgressFile(dir / "Y0.DAT");
            EXPECT_EQ(r.progress, p) << int(stage) << " " << factor;
        }
    // Only the target file may remain, so whatever the writer uses on the way must not be left in
    // the folder.
    EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"Y0.DAT"});
    // Factors outside 10 to 99 would not fit the two-digit field, and the encoder throws instead
    // of writing them.
    EXPECT_THROW(encodeProgressFile(start, 9), std::invalid_argument);
    EXPECT_THROW(encodeProgressFile(start, 100), std::invalid_argument);
}

// The writer never writes what the reader refuses or reads differently: the largest progress the game can
// hold (the last stage, every label as long as a label can be, in two-byte characters) and one read from a
// file with an enormous label both write a small file that reads back unchanged.
TEST(ProgressFile, TheLargestProgressAndAnOversizedLabelWriteWhatReadsBack) {
    TempDir dir;
    // One character past the limit, so the cut below has something to drop.
    const std::string longest = "ミランデル遊園地パーク";  // eleven characters, one past a label
    ASSERT_EQ(charCount(longest), kMaxSlotLabelChars + 1);
    // The first kMaxSlotLabelChars characters, which is what the reader keeps from any longer
    // label.
    const std::string cut = midChars(longest, 1, kMaxSlotLabelChars);
    for (const std::string_view label : kDefaultSlotLabels) EXPECT_LE(charCount(label), kMaxSlotLabelChars);

    const Progress largest = progress(4, cut.c_str(), cut.c_str(), cut.c_str());
    const std::string huge(11'000, 'W');
    const std::string file = "\"1040\",\"" + huge + "\",\"" + huge + "\",\"" + toCp932(longest) + "\"\r\n";
    const ProgressReadResult fromHuge = decodeProgressFile(file);
    EXPECT_EQ(fromHuge.progress, progress(4, "WWWWWWWWWW", "WWWWWWWWWW", cut.c_str()));
    // The third progress holds labels the writer has to cut itself: 11,000 characters, one
    // character too many, and an empty one.
    for (const Progress& p : {largest, fromHuge.progress, progress(4, huge.c_str(), longest.c_str(), "")}) {
        SCOPED_TRACE(p.slotLabels[0].substr(0, 20));
        for (int factor : {kProgressFactorMin, kProgressFactorMax}) {
            ASSERT_TRUE(writeProgressFile(dir / "Y0.DAT", p, factor));
            // A file past the reader's size limit would read back as too large, so the writer's
            // cut has to keep it under that limit.
            EXPECT_LE(std::filesystem::file_size(dir / "Y0.DAT"), kMaxProgressFileBytes);
            const ProgressReadResult back = readProgressFile(dir / "Y0.DAT");
            EXPECT_FALSE(back.failure);
            EXPECT_EQ(back.progress.storyProgress, 4);
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(back.progress.slotLabels[k], midChars(p.slotLabels[k], 1, kMaxSlotLabelChars));
        }
    }
    // The already-cut largest progress has to survive the longest code unchanged as a whole, not
    // only field by field.
    ASSERT_TRUE(writeProgressFile(dir / "Y0.DAT", largest, kProgressFactorMax));
    EXPECT_EQ(readProgressFile(dir / "Y0.DAT").progress, largest);
}

TEST(ProgressFile, TheFactorIsDrawnOverEveryTwoDigitNumber) {
    // The three draws fit 10 + r × 90 rounded down: 0 gives 10, 0.5 gives 10 + 45 = 55, and
    // 0.999999 gives 10 + 89.99991, which rounds down to 99.
    for (auto [r, k] : {std::pair{0.0, 10}, {0.5, 55}, {0.999999, 99}}) {
        FixedRandom random(r);
        EXPECT_EQ(drawProgressFactor(random), k) << r;
    }
}

// This file holds stage 4 with factor 10, so any change to it would show in the byte comparison
// below.
TEST(ProgressFile, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old = cp932("\"1040\",\"ア\",\"イ\",\"ウ\"\r\n");
    writeBytes(dir / "Y0.DAT", old);
    // A label holding a double quote is refused instead of written, and the call reports false.
    EXPECT_FALSE(writeProgressFile(dir / "Y0.DAT", progress(1, "say \"hi\"", "b", "c"), 10));
    // A path below a regular file cannot be created, so this write fails at the file system.
    EXPECT_FALSE(writeProgressFile(dir / "Y0.DAT" / "inside", progress(1, "a", "b", "c"), 10));
    // The old bytes must be intact, and the folder listing below shows that no half-written file
    // was left beside them.
    EXPECT_EQ(readBytes(dir / "Y0.DAT"), old);
    EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"Y0.DAT"});
}

// Only the stage and the first three of the game's four slot labels pass through a Progress.
TEST(ProgressFile, MovesBetweenTheFileAndTheGameState) {
    GameState s;
    s.storyProgress = 3;
    s.slotLabels = {"a", "b", "c", "the park"};
    const Progress p = progressOf(s);
    EXPECT_EQ(p, progress(3, "a", "b", "c"));
    GameState t;
    t.slotLabels[3] = "kept";
    // Applying the progress overwrites the stage and those three labels and leaves the fourth
    // label as it was.
    applyProgress(p, t);
    EXPECT_EQ(t.storyProgress, 3);
    EXPECT_EQ(t.slotLabels, (std::array<std::string, 4>{"a", "b", "c", "kept"}));
}
