// The park-data collection through the game: the corner that opens the list, the list for the shipped
// parks and for a collection in the working directory, the rows a press chooses, parks that load and
// parks that cannot, and the title's items while the list is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../unit/rich_park.h"
#include "../unit/temp_dir.h"
#include "save/collection_file.h"
#include "save/slot_file.h"
#include "saving_session.h"
#include "state/shipped_data.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;

// Eight characters each, blanks included.
const std::string kOwnName1 = "ジブン     ";
const std::string kOwnName2 = "テスト２    ";

// Built on SavingTest, whose panel(x, y, right) presses the side panel. Entry i's row covers y 165
// + 15i to 179 + 15i, so pressEntry(i) aims at 172.5 + 15i; entry 1 is at 187.5.
class CollectionTest : public SavingTest {
  protected:
    // A right press in the corner at the panel's lower right.
    void pressCorner(bool right = true) { panel(145, 475, right); }
    // The middle of entry i's row.
    void pressEntry(int i) { panel(70, 172.5 + 15 * i); }

    // A collection of our own in the working directory: the rich park as entry 1 and, as entry 2, the
    // same park with one price changed behind its check value's back. A park file past the index's count
    // is there too, and must never load.
    SavedPark writeOwnCollection() {
        fs::create_directory("DATA");
        // The index holds a count of 2 and both names as one string. The game shows the whole
        // string as the list's names and takes the eight-character piece of the chosen entry.
        EXPECT_TRUE(writeCollectionIndex(collectionIndexPath(""), {2, kOwnName1 + kOwnName2}));
        const SavedPark park = richPark();
        EXPECT_TRUE(writeSlotFile(collectionParkPath("", 1), park));
        std::string edited = readBytes(collectionParkPath("", 1));
        // This skips past the first line break to the fourth byte of the next line. The check
        // value stays as written for 11, so entry 2 fails its check.
        edited[edited.find("\r\n") + 2 + 3] = '2';  // cell (0, 1): price 11 becomes 12
        writeBytes(collectionParkPath("", 2), edited);
        // This is the third park file, past the index's count of 2. No press may reach it.
        EXPECT_TRUE(writeSlotFile(collectionParkPath("", 3), park));
        return park;
    }
};

// This throws rather than returning an empty index, so a shipped collection that fails to read
// fails the test outright.
CollectionIndex shippedIndex() {
    const CollectionReadResult r = readCollectionIndex(collectionIndexPath(shippedDataDir()));
    if (!r.index) throw std::runtime_error("the shipped collection cannot be read");
    return *r.index;
}

TEST_F(CollectionTest, TheCornerOpensTheShippedListWhenTheWorkingDirectoryHasNone) {
    const CollectionIndex index = shippedIndex();
    // At least ten entries, so the loop below checks many rows' frames.
    ASSERT_GE(index.count, 10);
    pressCorner();
    // 195 is the list's mode. pickState[0] holds the entry count, slotLabels[3] holds all the
    // names, and opening plays sound 2 with no music.
    EXPECT_EQ(state().uiMode, 195);
    EXPECT_EQ(state().pickState[0], index.count);
    EXPECT_EQ(state().slotLabels[3], index.names);
    EXPECT_EQ(effects(), Sounds{2});
    EXPECT_TRUE(music().empty());

    const Surface& p = game().surf.P2;
    EXPECT_EQ(pixel(p, 5, 158), kLightGreen);
    EXPECT_EQ(pixel(p, 142, 476), kLightGreen);
    EXPECT_GT(countColour(p, 29, 164, 90, 12, kBlack), 50) << "遊園地データ集";
    for (int i = 1; i <= index.count; ++i) {
        SCOPED_TRACE(i);
        // Each row is framed in olive brown from its top-left pixel to the bottom-right one 15
        // rows down.
        const int top = 165 + 15 * i;
        EXPECT_EQ(pixel(p, 8, top), kOliveBrown);
        EXPECT_EQ(pixel(p, 139, top + 15), kOliveBrown);
        EXPECT_GT(countColour(p, 20, top + 2, 100, 12, kBlack), 20) << "the entry's name";
    }
    // No frame below the last entry.
    EXPECT_EQ(pixel(p, 8, 165 + 15 * (index.count + 1) + 7), kLightGreen);
}

TEST_F(CollectionTest, EveryShippedParkOpensUnderItsNameWithoutPenalty) {
    const CollectionIndex index = shippedIndex();
    // A slot other than the default, to show that loading from the collection leaves currentSlot
    // alone.
    state().currentSlot = 2;
    for (int i = 1; i <= index.count; ++i) {
        SCOPED_TRACE(index.name(i));
        const SlotReadResult file = readSlotFile(collectionParkPath(shippedDataDir(), i));
        ASSERT_TRUE(file.park);
        pressCorner();
        ASSERT_EQ(state().uiMode, 195);
        // This drains the sounds and music of opening the list, so the checks below see only the
        // entry's.
        effects();
        music();
        pressEntry(i);
        EXPECT_EQ(state().uiMode, 4);
        EXPECT_EQ(state().slotLabels[3], index.name(i));
        EXPECT_EQ(capture(state()), withoutUndo(*file.park)) << "the park is not the file's";
        EXPECT_EQ(state().currentSlot, 2);
        EXPECT_EQ(effects(), Sounds{1});
        EXPECT_FALSE(music().empty());
        EXPECT_TRUE(game().surf.P1.img.px == redrawnMap().px);
        expectHeader("ﾃﾞｰﾀ？");
        // The corner opens the list only on the title, so each park goes back there first.
        backToTitle();
    }
}

TEST_F(CollectionTest, TheWorkingDirectorysCollectionComesFirstAndItsRowsEndAtTheLastEntry) {
    const SavedPark park = writeOwnCollection();
    struct Case {
        const char* what;
        double y;
        int entry;  // 0: nothing is chosen
    };
    // These cases test the edges of the rows. The rows start at y 180, and with n = 2 entries they
    // end at 179 + 15n = 209.
    const Case cases[] = {
        {"above the first row", 179.9, 0},
        {"the first row's top line", 180, 1},
        {"the last row's last pixel: 179 + 15n", 209, 2},
        {"the last row's bottom line: 180 + 15n", 210, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh game, so it tears down, sets up and writes the collection again.
        TearDown();
        SetUp();
        writeOwnCollection();
        // These values let the entry-1 case show that storyProgress is kept, and the entry-2 case
        // show that the penalty replaces it.
        run("set storyProgress 3\nset funds 77");
        pressCorner();
        ASSERT_EQ(state().pickState[0], 2);
        ASSERT_EQ(state().slotLabels[3], kOwnName1 + kOwnName2);
        effects();
        const GameState before = state();
        const Image panelBefore = game().surf.P2.img;
        panel(70, c.y);
        if (c.entry == 0) {
            // A press outside the rows changes no state, no pixel and no sound.
            EXPECT_EQ(json(state()), json(before));
            EXPECT_TRUE(game().surf.P2.img.px == panelBefore.px);
            EXPECT_EQ(effects(), Sounds{});
        } else if (c.entry == 1) {
            EXPECT_EQ(state().slotLabels[3], kOwnName1);
            EXPECT_EQ(capture(state()), withoutUndo(park));
            EXPECT_EQ(state().storyProgress, 3);
        } else {
            // Entry 2 was edited: the penalty, the rest of its park as read.
            EXPECT_EQ(state().slotLabels[3], kOwnName2);
            // The penalty sets funds to 10 yen, gameMode to 4, storyProgress to 1 and an empty
            // tile map. The edited price 12 and the rank history stay as they were read.
            EXPECT_EQ(state().funds, Currency::fromYen(10));
            EXPECT_EQ(state().gameMode, 4);
            EXPECT_EQ(state().storyProgress, 1);
            EXPECT_EQ(state().tileMap, Grid<Byte>{});
            EXPECT_EQ(state().tileFee[0][1], 12);
            EXPECT_EQ(state().rankHistory, park.rankHistory);
        }
    }
}

TEST_F(CollectionTest, AnIndexWithoutEntriesShowsOnlyTheHeading) {
    fs::create_directory("DATA");
    // A count of 0 with an empty name string.
    writeBytes(collectionIndexPath(""), "0,\"\"\r\n");
    pressCorner();
    EXPECT_EQ(state().uiMode, 195);
    EXPECT_EQ(state().pickState[0], 0);
    EXPECT_EQ(state().slotLabels[3], "");
    EXPECT_EQ(pixel(game().surf.P2, 8, 180), kLightGreen) << "no row is framed";
    effects();
    const GameState before = state();
    // These are presses on where rows would be and far below; none of them changes anything.
    for (double y : {180.0, 187.0, 200.0, 400.0}) panel(70, y);
    EXPECT_EQ(json(state()), json(before));
    EXPECT_EQ(effects(), Sounds{});
}

TEST_F(CollectionTest, AParkThatCannotBeReadChangesNothingAndSaysNothing) {
    const std::string good = encodeSlotFile(richPark()).value();
    // The record line up to its 40th value: gameMode, the 34th, has been read.
    std::size_t cut = good.rfind("\r\n", good.size() - 3) + 2;
    for (int i = 0; i < 40; ++i) cut = good.find(',', cut) + 1;
    const struct {
        const char* what;
        std::string bytes;  // empty: no file
    } cases[] = {
        {"missing", ""},
        {"cut after its gameMode", good.substr(0, cut)},
        {"a letter where a number is due", "1,x,0\r\n" + good.substr(good.find("\r\n") + 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeOwnCollection();
        if (c.bytes.empty()) {
            fs::remove(collectionParkPath("", 1));
        } else {
            writeBytes(collectionParkPath("", 1), c.bytes);
        }
        // This is state that a failed load would be seen to overwrite.
        run("set gameMode 1\nset tileMap 4 4 2");
        pressCorner();
        effects();
        music();
        const GameState before = state();
        const Image panelBefore = game().surf.P2.img;
        const Image mapBefore = game().surf.P1.img;
        // Entry 1 is the broken park. The list, the map, the state and the silence must all stay
        // as they were.
        pressEntry(1);
        EXPECT_EQ(json(state()), json(before));
        EXPECT_TRUE(game().surf.P2.img.px == panelBefore.px) << "the list stays";
        EXPECT_TRUE(game().surf.P1.img.px == mapBefore.px);
        EXPECT_EQ(effects(), Sounds{});
        EXPECT_TRUE(music().empty());
    }
}

TEST_F(CollectionTest, OnlyARightPressInTheCornerOnTheTitleOpensTheList) {
    const struct {
        const char* what;
        int uiMode;
        bool right;
        double x, y;
        bool opens;
    } cases[] = {
        {"right, title", 0, true, 145, 475, true},
        {"right, the corner's inner edge", 0, true, 130.5, 460.5, true},
        {"right, the ending just drawn", 255, true, 149, 479, true},
        {"left, title", 0, false, 135, 475, false},
        {"right, left of the corner", 0, true, 130, 475, false},
        {"right, above the corner", 0, true, 145, 460, false},
        {"right, after the ending", 250, true, 145, 475, false},
        {"right, main menu", 4, true, 135, 475, false},
        {"right, list already open", 195, true, 145, 475, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run("set uiMode " + std::to_string(c.uiMode));
        // Opening the list overwrites slotLabels[3], so this marker surviving shows the list
        // stayed shut.
        state().slotLabels[3] = "ミランデル";
        effects();
        panel(c.x, c.y, c.right);
        EXPECT_EQ(state().uiMode, c.opens ? 195 : c.uiMode);
        EXPECT_EQ(state().slotLabels[3] == "ミランデル", !c.opens);
        EXPECT_EQ(effects(), c.opens ? Sounds{2} : Sounds{});
    }
}

TEST_F(CollectionTest, AnIndexThatCannotBeReadLeavesThePressOrdinary) {
    fs::create_directory("DATA");
    // A count that is not a number makes the index unreadable. The corner press then does nothing:
    // the mode stays 0, the label stays empty and no sound plays.
    writeBytes(collectionIndexPath(""), "x,\"ア\"\r\n");
    pressCorner();
    EXPECT_EQ(state().uiMode, 0);
    EXPECT_EQ(state().pickState[0], 0);
    EXPECT_EQ(state().slotLabels[3], "");
    EXPECT_EQ(effects(), Sounds{});
}

TEST_F(CollectionTest, TheTitleItemsAndTheBackButtonAnswerWhileTheListIsShown) {
    const CollectionIndex index = shippedIndex();
    const struct {
        const char* what;
        double y;
        int uiMode;
        std::string name;
    } cases[] = {
        {"free build", 18, 2, ""},
        {"story", 43, 2, ""},
        {"slot 3, missing", 140, 4, "データ なし"},
        {"back: the list's names stay the park's name", 106, 4, index.names},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // A fresh game per case, so the shipped list is the one shown.
        pressCorner();
        ASSERT_EQ(state().uiMode, 195);
        effects();
        panel(70, c.y);
        EXPECT_EQ(state().uiMode, c.uiMode);
        EXPECT_EQ(state().slotLabels[3], c.name);
        // Every item answers with sound 1 while the list is shown.
        EXPECT_EQ(effects(), Sounds{1});
    }
}

}  // namespace
}  // namespace mirandel::testing
