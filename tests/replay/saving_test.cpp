// Saving and loading through the game: the save/load/rank menu, the title's slots, a park that comes back
// exactly as it was saved, slot files that cannot be read, hand-edited files, saves that fail, and the
// ranking button.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../unit/rich_park.h"
#include "../unit/temp_dir.h"
#include "frontends/common/game_folder.h"
#include "save/slot_file.h"
#include "saving_session.h"
#include "state/text.h"
#include "ui/main_menu.h"
#include "ui/panel_widgets.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;

// A name of every kind of character the keyboard has: plain, voiced and semi-voiced katakana, a small
// one, a digit, the sign and the blank.
const std::string kRichName = "ガパャッ５－ ア";

std::string encoded(const SavedPark& p) {
    const auto bytes = encodeSlotFile(p);
    if (!bytes) throw std::runtime_error("the park could not be encoded");
    return *bytes;
}

// Drawing it again over the panel changes nothing: the panel shows it already.
void expectPanelShows(Game& g, const std::function<void()>& draw, const char* what) {
    const Image before = g.surf.P2.img;
    draw();
    EXPECT_TRUE(g.surf.P2.img.px == before.px) << "the panel does not show " << what;
    g.surf.P2.img = before;
}

TEST_F(SavingTest, ARichParkSavedToASlotComesBackFromTheTitleAsItWas) {
    startFreePark();
    apply(richPark(), state());
    state().slotLabels[3] = kRichName;
    saveTo(1);
    EXPECT_EQ(effects(), (Sounds{1, 2}));
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().slotLabels[1], kRichName);
    EXPECT_EQ(state().slotLabels[0], "     データ １");
    EXPECT_EQ(state().currentSlot, 0) << "saving keeps the park's own slot";
    EXPECT_EQ(readBytes("Y2.DAT"), encoded(richPark()));
    expectPanelShows(
        game(), [&] { drawMainMenu(game()); }, "the main menu");
    const GameState saved = state();

    backToTitle();
    expectPanelShows(
        game(), [&] { drawButton(game(), 106, padLabel(kRichName)); }, "the slot's new label");
    effects();
    music();
    loadFromTitle(1);

    GameState expected = saved;
    expected.undoVisitors = expected.undoFee = 0;
    expected.undoTile = expected.undoAvailable = 0;
    expected.currentSlot = 2;
    expected.soundId = 1;
    // Drawn anew by every load.
    expected.parkFlags[3] = state().parkFlags[3];
    expected.parkFlags[4] = state().parkFlags[4];
    EXPECT_EQ(json(state()), json(expected));
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_FALSE(music().empty());
    EXPECT_TRUE(game().surf.P1.img.px == redrawnMap().px) << "the map is not the loaded park";
    expectHeader("ﾃﾞｰﾀ２");

    // Saved again, the file is the same but for the undo record, which the load cleared.
    saveTo(2);
    EXPECT_EQ(readBytes("Y3.DAT"), encoded(withoutUndo(richPark())));
}

// The record's 58 values, the quoted advice among them (it holds no comma).
std::vector<std::string> recordValues(const std::string& line) {
    std::vector<std::string> v;
    std::size_t at = 0;
    for (std::size_t comma; (comma = line.find(',', at)) != std::string::npos; at = comma + 1)
        v.push_back(line.substr(at, comma - at));
    v.push_back(line.substr(at));
    return v;
}

std::string joinValues(const std::vector<std::string>& v, std::size_t count) {
    std::string line;
    for (std::size_t i = 0; i < count; ++i) line += (i ? "," : "") + v[i];
    return line;
}

struct BrokenFile {
    const char* what;
    std::function<void()> make;
};

// Whatever the slot file holds, a load that fails runs the failure steps on the game as it was: the rich
// park's gameMode 3 stands early in its record, so a reader that put values in place as it went would
// leave it behind.
TEST_F(SavingTest, ASlotThatCannotBeReadStartsAFreshParkAndTakesNothingFromTheFile) {
    const std::string good = encoded(richPark());
    const std::size_t recordAt = good.rfind("\r\n", good.size() - 3) + 2;
    const std::string head = good.substr(0, recordAt);
    const std::vector<std::string> record = recordValues(good.substr(recordAt, good.size() - recordAt - 2));
    ASSERT_EQ(record.size(), 58u);
    ASSERT_EQ(record[33], "3") << "gameMode";
    auto linesOf = [&](std::size_t n) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < n; ++i) at = good.find("\r\n", at) + 2;
        return good.substr(0, at);
    };
    auto withValue = [&](std::size_t i, std::string value) {
        std::vector<std::string> v = record;
        v[i] = std::move(value);
        return head + joinValues(v, v.size()) + "\r\n";
    };
    const BrokenFile cases[] = {
        {"missing", [] {}},
        {"empty", [] { writeBytes("Y1.DAT", ""); }},
        {"cut in the map", [&] { writeBytes("Y1.DAT", linesOf(100)); }},
        {"cut in the tables", [&] { writeBytes("Y1.DAT", linesOf(300)); }},
        {"cut in the record after gameMode", [&] { writeBytes("Y1.DAT", head + joinValues(record, 40)); }},
        {"a letter where a number is due", [&] { writeBytes("Y1.DAT", withValue(49, "9x")); }},
        {"a value beyond its field's type", [&] { writeBytes("Y1.DAT", withValue(47, "256")); }},
        {"an unterminated quote", [&] { writeBytes("Y1.DAT", withValue(51, "\"0101")); }},
        {"text that is not CP932",
         [&] { writeBytes("Y1.DAT", withValue(51, "\"\x81" + std::string(48, '0') + "\"")); }},
        {"a folder in the file's place", [] { fs::create_directory("Y1.DAT"); }},
    };
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startFreePark();
        // A story park with a year of rankings behind it.
        run("set gameMode 1\nset monthsElapsed 14\nset funds 1234.5\nset tileMap 2 2 14\nset rankHistory 0 0 "
            "3"
            "\nset parkStats 5 14 -7\nset undoAvailable 1");
        c.make();
        const GameState before = state();

        loadFromMenu(0);
        GameState expected = before;
        newGame(expected);
        expected.rankHistory = {};
        expected.parkStats = {};
        expected.slotLabels[0] = expected.slotLabels[3] = "データ なし";
        expected.currentSlot = 1;
        expected.uiMode = 4;
        expected.soundId = 2;
        expected.rightButton = 0;
        expected.parkFlags[3] = state().parkFlags[3];
        expected.parkFlags[4] = state().parkFlags[4];
        EXPECT_EQ(json(state()), json(expected));
        EXPECT_EQ(effects(), (Sounds{1, 2}));
        expectMapMessage("データがありません。");
        expectHeader("ﾃﾞｰﾀ１");
    }
}

TEST_F(SavingTest, AMissingSlotFromTheTitleStartsAFreshParkUnderTheOldGameMode) {
    run("set gameMode 2\nset funds 5\nset tileMap 3 3 2");
    loadFromTitle(2);
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().gameMode, 2);
    EXPECT_EQ(state().funds, Currency::fromYen(10'000'000));
    EXPECT_EQ(state().tileMap[3][3], 0);
    EXPECT_EQ(state().slotLabels[2], "データ なし");
    EXPECT_EQ(state().slotLabels[3], "データ なし");
    EXPECT_EQ(state().currentSlot, 3);
    // The title's own closing steps: the command sound and the construction music.
    EXPECT_EQ(effects(), Sounds{1});
    const std::vector<std::string> tune = music();
    ASSERT_FALSE(tune.empty());
    EXPECT_NE(tune.front().find("B_034gmw.Mid"), std::string::npos);
    expectMapMessage("データがありません。");
}

TEST_F(SavingTest, AHandEditedSlotCostsThePenaltyAndKeepsTheRest) {
    startFreePark();
    SavedPark park = richPark();
    std::string bytes = encoded(park);
    // Cell (0, 1): tile code 1, price 11; the price goes up by one and the check value stays.
    const std::size_t line = bytes.find("\r\n") + 2;
    ASSERT_EQ(bytes.substr(line, 5), "1,11,");
    bytes[line + 3] = '2';
    park.tileFee[0][1] = 12;
    writeBytes("Y3.DAT", bytes);
    run("set storyProgress 3");
    state().slotLabels[2] = "ヨシダ";

    loadFromMenu(2);
    const GameState& s = state();
    EXPECT_EQ(s.funds, Currency::fromYen(10));
    EXPECT_EQ(s.monthsElapsed, 0);
    EXPECT_EQ(s.gameMode, 4);
    EXPECT_EQ(s.storyProgress, 1);
    EXPECT_EQ(s.tileMap, Grid<Byte>{}) << "not even the entrance road is left";
    EXPECT_EQ(s.tileFee, park.tileFee);
    EXPECT_EQ(s.rankHistory, park.rankHistory);
    EXPECT_EQ(s.devStage, park.devStage);
    EXPECT_EQ(s.undoAvailable, 0);
    EXPECT_EQ(s.slotLabels[2], "ヨシダ");
    EXPECT_EQ(s.slotLabels[3], "ヨシダ");
    EXPECT_EQ(s.currentSlot, 3);
    EXPECT_EQ(effects(), (Sounds{1, 2}));
    // Silently: the map shows the empty park and no message.
    EXPECT_TRUE(game().surf.P1.img.px == redrawnMap().px);
}

struct FailedSave {
    const char* what;
    std::function<void(GameState&)> make;
};

TEST_F(SavingTest, ASaveThatFailsKeepsTheOldFileAndLabelAndSaysSo) {
    const std::string old = encoded(withoutUndo(richPark()));
    const FailedSave cases[] = {
        // Money so near the currency type's end that the check value cannot be formed.
        {"a park whose check value does not fit",
         [](GameState& s) { s.funds = Currency::fromRaw(INT64_MAX); }},
        {"a folder in the file's place",
         [](GameState&) {
             fs::remove("Y2.DAT");
             fs::create_directories("Y2.DAT/inside");
         }},
    };
    for (const FailedSave& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startFreePark();
        writeBytes("Y2.DAT", old);
        state().slotLabels[1] = "オールド";
        c.make(state());
        const std::vector<std::string> files = folderNames(dir());

        saveTo(1);
        EXPECT_EQ(effects(), (Sounds{1, 2}));
        EXPECT_EQ(state().uiMode, 4);
        EXPECT_EQ(state().slotLabels[1], "オールド");
        EXPECT_EQ(folderNames(dir()), files) << "a temporary file was left behind";
        if (fs::is_regular_file("Y2.DAT")) {
            EXPECT_EQ(readBytes("Y2.DAT"), old);
        } else {
            EXPECT_TRUE(fs::is_directory("Y2.DAT/inside"));
        }
        expectMapMessage("セーブできませんでした。");
        expectPanelShows(
            game(), [&] { drawMainMenu(game()); }, "the main menu");
    }
}

TEST_F(SavingTest, TheMenuShowsItsGroupsAndTheSlotsNames) {
    startFreePark();
    state().slotLabels = {"アイウ", "データ なし", "パーク１２３４５", "ア"};
    openSaveMenu();
    EXPECT_EQ(effects(), Sounds{1});
    const Surface& p = game().surf.P2;
    const struct {
        const char* what;
        int x, y, colour;
    } pixels[] = {
        {"menu box", 6, 117, kOliveBrown},
        {"menu box", 141, 385, kOliveBrown},
        {"save group", 11, 121, kDarkGreen},
        {"save group", 136, 219, kDarkGreen},
        {"load group", 11, 227, kDarkGreen},
        {"load group", 136, 349, kDarkGreen},
        {"ranking group", 11, 357, kDarkGreen},
        {"ranking group", 136, 381, kDarkGreen},
        {"SAVE heading", 25, 128, kLightGreen},
        {"LOAD heading", 123, 246, kLightGreen},
        {"back button", 14, 94, kWhite},
        {"ranking button", 14, 361, kWhite},
        {"between the groups", 8, 223, kOliveBrown},
    };
    for (const auto& px : pixels) EXPECT_EQ(pixel(p, px.x, px.y), px.colour) << px.what;
    const int rows[] = {149, 173, 197, 279, 303, 327};
    for (int i = 0; i < 6; ++i)
        expectPanelShows(
            game(), [&] { drawButton(game(), rows[i], padLabel(state().slotLabels[i % 3])); },
            "a slot's label");
    expectPanelShows(
        game(), [&] { drawButton(game(), 361, "     ランキング"); }, "the ranking button");
    // The warning under LOAD is black text on the group's green.
    EXPECT_GT(countColour(p, 14, 251, 120, 25, kBlack), 50);
}

TEST_F(SavingTest, TheRankingOpensOnlyFromTheSecondYearAndOnItsButton) {
    const struct {
        int months;
        double y;
        bool opens;
    } cases[] = {
        {11, 370, false},  {12, 370, true},  {240, 361, true},
        {12, 378.9, true}, {12, 379, false}, {12, 360.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "month " << c.months << ", y " << c.y);
        TearDown();
        SetUp();
        startFreePark();
        run("set monthsElapsed " + std::to_string(c.months));
        openSaveMenu();
        effects();
        const GameState before = state();
        const Image panelBefore = game().surf.P2.img;
        panel(70, c.y);
        if (c.opens) {
            EXPECT_EQ(state().uiMode, 3);
            EXPECT_EQ(effects(), Sounds{1});
            EXPECT_EQ(pixel(game().surf.P2, 6, 116), kOliveBrown);
            EXPECT_GT(countColour(game().surf.P2, 26, 200, 100, 12, kBlack), 30) << "ランキング表示中";
            // The back button still leads to the main menu.
            panel(70, 105);
            EXPECT_EQ(state().uiMode, 4);
        } else {
            EXPECT_EQ(json(state()), json(before));
            EXPECT_TRUE(game().surf.P2.img.px == panelBefore.px);
            EXPECT_EQ(effects(), Sounds{});
        }
    }
}

// Under a file-size limit smaller than a slot file the write stops part way; the game, which ignores
// SIGXFSZ from its start, reports the failed save like any other and leaves no partial file. Run in a
// child process, which alone takes the limit.
TEST_F(SavingTest, ASaveOverTheFileSizeLimitIsReportedAndLeavesNothing) {
    startFreePark();
    const std::string old = "an older park";
    writeBytes("Y1.DAT", old);
    const std::vector<std::string> files = folderNames(dir());
    auto save = [&] {
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        ignoreFileSizeLimitSignal();
        saveTo(0);
        const Surface& map = game().surf.P1;
        const bool reported =
            state().uiMode == 4 && state().slotLabels[0] == "     データ １" &&
            countColour(map, 290, 320, 170, 20, kDarkBlue) + countColour(map, 290, 320, 170, 20, kYellow) ==
                171 * 21 &&
            countColour(map, 320, 325, 130, 12, kYellow) > 100;
        const bool clean = folderNames(dir()) == files && readBytes("Y1.DAT") == old;
        std::_Exit(reported && clean ? 0 : 1);
    };
    EXPECT_EXIT(save(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace mirandel::testing
