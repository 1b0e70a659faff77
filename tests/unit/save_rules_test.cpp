// The save/load rules on the game state alone, without a screen: a park saved into a slot and loaded back,
// slots and collection parks that cannot be read, a save that cannot be written, and the name keyboard at
// its limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "rich_park.h"
#include "save/collection_list.h"
#include "save/name_entry.h"
#include "save/park_loading.h"
#include "save/save_menu.h"
#include "save/slot_file.h"
#include "state/shared_fields.h"
#include "state/state_fields.h"
#include "state/text.h"
#include "temp_dir.h"

using namespace mirandel;
using namespace mirandel::testing;

namespace {

namespace fs = std::filesystem;

// Draws step through the tenths; they are counted, so that a refused load can be seen to draw nothing.
class CountingRandom : public RandomSource {
  public:
    // Draw k returns (k mod 10) / 10, giving 0.1, 0.2 up to 0.9 and then 0.0 on the tenth. Every
    // call is counted.
    double next() override {
        ++draws;
        return (draws % 10) / 10.0;
    }
    // Reseeding does nothing, so the values depend only on how many draws came before.
    void reseedFromClock() override {}
    int draws = 0;
};

// The whole state as JSON text. Comparing two of these strings shows whether a refused load
// changed anything at all.
std::string stateJson(const GameState& s) {
    std::ostringstream out;
    writeStateJson(s, out);
    return out.str();
}

// A started game in the main menu holding the rich park, named テスト.
GameState richGame() {
    GameState s;
    newGame(s);
    apply(richPark(), s);
    s.uiMode = 4;
    // Labels 0..2 are placeholders. Index 3 holds the park's own name, which saveToSlot copies
    // into the chosen slot.
    s.slotLabels = {"ＡＡ", "ＢＢ", "ＣＣ", "テスト"};
    return s;
}

// The slot files are named relative to the working directory: each test works in a folder of its own.
class SaveRulesTest : public ::testing::Test {
  protected:
    // saved_ takes the old directory before the body switches into the temporary folder. The
    // destructor body restores it before the members are destroyed, so dir_ is never removed while
    // it is the working directory.
    SaveRulesTest() : saved_(fs::current_path()) { fs::current_path(dir_.path()); }
    ~SaveRulesTest() override { fs::current_path(saved_); }

    TempDir dir_;
    CountingRandom random_;

  private:
    fs::path saved_;
};

TEST_F(SaveRulesTest, AParkSavedIntoASlotLoadsBackAsItWasUnderTheSlotsName) {
    GameState s = richGame();
    // The save must return the mode from 34 to 4.
    s.uiMode = 34;
    const SlotSave save = saveToSlot(s, 1);
    ASSERT_TRUE(save) << save.written.error;
    EXPECT_TRUE(save.message.empty());
    EXPECT_EQ(s.slotLabels[1], "テスト") << "the slot takes the park's name";
    EXPECT_EQ(s.slotLabels[0], "ＡＡ");
    EXPECT_EQ(s.uiMode, 4);
    // Slot 1 is written as Y2.DAT: slot indexes start at 0 and file numbers at 1.
    EXPECT_TRUE(fs::exists("Y2.DAT"));

    GameState loaded;
    newGame(loaded);
    loaded.slotLabels = s.slotLabels;
    // A story progress that is not 0 shows the load leaves this field as it found it.
    loaded.storyProgress = 2;
    const SlotLoad load = loadSlotFile(loaded, random_, slotFileName(1), 1);
    EXPECT_TRUE(load.park.loaded);
    EXPECT_FALSE(load.park.tampered);
    EXPECT_TRUE(load.message.empty());
    // withoutUndo drops the rich park's undo data from the comparison.
    EXPECT_EQ(capture(loaded), withoutUndo(richPark()));
    EXPECT_EQ(loaded.uiMode, 4);
    EXPECT_EQ(loaded.storyProgress, 2) << "the story's progress is not in the file";
    EXPECT_EQ(random_.draws, 2) << "the month's two event offers, drawn anew after month 25";

    // The park takes slot 1's label as its name, and currentSlot is set to 2, one past the slot
    // index.
    nameParkAfterSlot(loaded, 1);
    EXPECT_EQ(loaded.slotLabels[3], "テスト");
    EXPECT_EQ(loaded.currentSlot, 2);
}

TEST_F(SaveRulesTest, ASlotThatCannotBeReadReachesNothingOfTheGameAndIsReported) {
    // One whole file is written, and the damaged variants are cut from its bytes.
    ASSERT_TRUE(writeSlotFile("whole.DAT", richPark()));
    const std::string whole = readBytes("whole.DAT");
    struct Case {
        const char* what;
        std::string bytes;  // nothing written when empty
        ReadError failure;
    };
    const Case cases[] = {
        {"missing", "", ReadError::kMissing},
        {"cut short halfway", whole.substr(0, whole.size() / 2), ReadError::kTruncated},
        {"a word where a number is due", "ア" + whole.substr(1), ReadError::kNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Y3.DAT is removed every round, so the "missing" case sees no file, and each other case
        // writes its own bytes.
        fs::remove("Y3.DAT");
        if (!c.bytes.empty()) writeBytes("Y3.DAT", toCp932(c.bytes));

        // The park file alone: refused, the state untouched, and the reason given.
        GameState s = richGame();
        const std::string before = stateJson(s);
        const ParkLoad park = loadParkFile(s, random_, "Y3.DAT");
        EXPECT_FALSE(park.loaded);
        EXPECT_EQ(park.failure.kind, c.failure) << park.failure.describe();
        EXPECT_EQ(stateJson(s), before);
        EXPECT_EQ(random_.draws, 0);

        // As a slot: a fresh park under the slot's new label instead, which the map must announce.
        const SlotLoad load = loadSlotFile(s, random_, "Y3.DAT", 2);
        EXPECT_FALSE(load.park.loaded);
        EXPECT_EQ(load.message, "データがありません。");
        EXPECT_EQ(s.slotLabels[2], "データ なし");
        EXPECT_EQ(s.slotLabels[3], "テスト") << "the caller names the park after the slot";
        EXPECT_EQ(s.uiMode, 4);
        EXPECT_EQ(s.monthsElapsed, 0);
        EXPECT_EQ(s.funds, Currency::fromYen(10'000'000));
        EXPECT_EQ(s.gameMode, 3) << "the game mode stays as it was";
        // The last cells of both tables are checked, so the reset must reach the ends of the
        // arrays.
        EXPECT_EQ(s.rankHistory[3][19], 0);
        EXPECT_EQ(s.parkStats[7][14], 0);
        EXPECT_EQ(random_.draws, 0) << "the calendar's offers in the first months";
    }
}

TEST_F(SaveRulesTest, ASaveThatCannotBeWrittenKeepsTheLabelAndSaysSo) {
    // A folder named Y1.DAT makes writing slot 0's file fail.
    fs::create_directory("Y1.DAT");  // a folder where the file should be
    GameState s = richGame();
    s.uiMode = 34;
    const SlotSave save = saveToSlot(s, 0);
    EXPECT_FALSE(save);
    EXPECT_FALSE(save.written.error.empty());
    EXPECT_EQ(save.message, "セーブできませんでした。");
    // Because the save failed, slot 0 keeps its old label.
    EXPECT_EQ(s.slotLabels[0], "ＡＡ");
    EXPECT_EQ(s.uiMode, 4) << "the menu closes either way";
    // Only the blocking folder remains, so no partial or temporary file was left behind.
    EXPECT_EQ(folderNames(dir_.path()), std::vector<std::string>{"Y1.DAT"}) << "nothing left behind";
}

TEST_F(SaveRulesTest, ACollectionEntryThatCannotBeLoadedIsRefusedAndChangesNothing) {
    fs::create_directory("DATA");
    // The empty root resolves under the working directory, inside the DATA folder made just above.
    // The index lists two entries, each name eight characters with its padding.
    ASSERT_TRUE(writeCollectionIndex(collectionIndexPath(""), {2, "ヒトツメ    フタツメ    "}));
    ASSERT_TRUE(writeSlotFile(collectionParkPath("", 1), richPark()));  // entry 2 has no park file
    ASSERT_TRUE(writeSlotFile(collectionParkPath("", 3), richPark()));  // past the index's count

    GameState s;
    newGame(s);
    const CollectionOpening list = openCollectionList(s);
    ASSERT_TRUE(list.opened) << list.failure.describe();
    EXPECT_EQ(list.index.count, 2);
    // Opening the list sets uiMode to 195 and soundId to 2.
    EXPECT_EQ(s.uiMode, 195);
    EXPECT_EQ(s.soundId, 2);

    const std::string before = stateJson(s);
    // Entry 0 is below the first, entry 2 has no file, and entry 3 lies past the count. Each is
    // refused and leaves the state's JSON as it was.
    for (int entry : {0, 2, 3}) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(loadCollectionEntry(s, random_, entry).loaded);
        EXPECT_EQ(stateJson(s), before);
    }
    const ParkLoad park = loadCollectionEntry(s, random_, 1);
    EXPECT_TRUE(park.loaded);
    // The entry's name, padding included, becomes label 3.
    EXPECT_EQ(s.slotLabels[3], "ヒトツメ    ");
    EXPECT_EQ(capture(s), withoutUndo(richPark()));
}

TEST(NameEntryRules, OpeningEmptiesTheNameAndSaysWhereItCameFrom) {
    struct Case {
        int mode;
        Byte item;
        bool fromTitle, storyStart;
    };
    // Modes 0, 195, 250 and 255 count as opened from the title, and mode 4 does not. storyStart is
    // true only in the cases where the item is kStoryItem.
    const Case cases[] = {
        {0, kStoryItem, true, true},   {195, kFreeBuildItem, true, false}, {250, kFreeBuildItem, true, false},
        {255, kStoryItem, true, true}, {4, kFreeBuildItem, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameState s;
        s.uiMode = static_cast<Byte>(c.mode);
        titleItem(s) = c.item;
        s.slotLabels[3] = "ナマエ";
        const NameEntryOpening opening = startNameEntry(s);
        EXPECT_EQ(opening.fromTitle, c.fromTitle);
        EXPECT_EQ(opening.storyStart, c.storyStart);
        // Every case empties label 3 and sets the mode to 2.
        EXPECT_EQ(s.slotLabels[3], "");
        EXPECT_EQ(s.uiMode, 2);
    }
}

TEST(NameEntryRules, TheKeysAtTheirLimits) {
    const NameKeyPress ok{NameKey::kOk}, del{NameKey::kDelete}, delAll{NameKey::kDeleteAll};
    // Character keys are numbered from 1. Key 91 is the last and types a blank, and key 92 is
    // refused.
    const auto key = [](int n) { return NameKeyPress{NameKey::kCharacter, n}; };
    using R = NameEntryResult;
    struct Case {
        const char* what;
        std::string name;
        NameKeyPress press;
        R result;
        std::string after;
    };
    // Names hold up to eight characters. OK needs at least one non-blank character, and each
    // delete key needs something to delete.
    const Case cases[] = {
        {"the first key", "", key(1), R::kEdited, "ア"},
        {"the last key is a blank", "ア", key(91), R::kEdited, "ア "},
        {"column 6, row 1", "", key(80), R::kEdited, "ミ"},
        {"the eighth character", "アイウエオカキ", key(2), R::kEdited, "アイウエオカキイ"},
        {"a ninth character", "アイウエオカキク", key(2), R::kRefused, "アイウエオカキク"},
        {"no such key", "", key(92), R::kRefused, ""},
        {"delete the last character", "アイ", del, R::kEdited, "ア"},
        {"delete the only character", "ア", del, R::kEdited, ""},
        {"delete from empty", "", del, R::kRefused, ""},
        {"delete all", "アイウ", delAll, R::kEdited, ""},
        {"delete all from empty", "", delAll, R::kRefused, ""},
        {"OK on an empty name", "", ok, R::kRefused, ""},
        {"OK on blanks only", "   ", ok, R::kRefused, "   "},
        {"OK on a blank and a character", " ア", ok, R::kConfirmed, " ア"},
        {"nothing pressed", "ア", NameKeyPress{}, R::kRefused, "ア"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s;
        s.uiMode = 2;
        s.gameMode = 4;
        s.slotLabels[3] = c.name;
        const NameEntryOutcome outcome = pressNameKey(s, c.press);
        EXPECT_EQ(outcome.result, c.result);
        // A refusal plays sound 0 and any accepted press plays sound 1. Only a confirmation moves
        // the mode from 2 to 4.
        EXPECT_EQ(outcome.sound, c.result == R::kRefused ? 0 : 1);
        EXPECT_EQ(s.slotLabels[3], c.after);
        EXPECT_EQ(s.uiMode, c.result == R::kConfirmed ? 4 : 2);
        // In these cases stageIntro is always 0, because gameMode is 4.
        EXPECT_EQ(outcome.stageIntro, 0);
    }
}

TEST(NameEntryRules, OnlyAStoryParkNotYetTradedHearsTheFirstStageAgain) {
    struct Case {
        Byte gameMode, monthsElapsed;
        int stageIntro;
    };
    // Only mode 1 at month 0 replays the first stage's intro. One month of trading, or any other
    // mode, stops it.
    const Case cases[] = {{1, 0, 1}, {1, 1, 0}, {2, 0, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "game mode " << int(c.gameMode) << ", month " << int(c.monthsElapsed));
        GameState s;
        s.uiMode = 2;
        s.gameMode = c.gameMode;
        s.monthsElapsed = c.monthsElapsed;
        s.slotLabels[3] = "ア";
        const NameEntryOutcome outcome = pressNameKey(s, {NameKey::kOk});
        EXPECT_EQ(outcome.result, NameEntryResult::kConfirmed);
        EXPECT_EQ(outcome.stageIntro, c.stageIntro);
    }
}

}  // namespace
