// The story through the running game: the stages judged at their year ends (passed, failed, not yet due),
// the investor's dialogues and the goal banner, the ending with the face that moves on the timer, the
// cleared park carried on, the title's bonuses, a bankrupt story, and the progress file read at start-up
// and written at exit.
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../unit/temp_dir.h"
#include "month_session.h"
#include "ranking_tables.h"
#include "reference_picture.h"
#include "save/progress_file.h"
#include "save/resume_file.h"
#include "screens/story_dialogue.h"
#include "screens/story_screen.h"
#include "sim/month_step.h"
#include "state/state_fields.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "story/title_bonus.h"
#include "ui/map_view.h"
#include "ui/money_display.h"
#include "ui/sprite_sheet.h"
#include "ui/surface.h"
#include "ui/title_menu.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;
using Sounds = std::vector<int>;

constexpr const char* kFreeBuild = "press panel left 75 16";
constexpr const char* kFreeBuildRight = "press panel right 75 16";
constexpr const char* kStoryStart = "press panel left 75 42";
constexpr const char* kNameAndOk = "press panel left 15 240\npress panel left 25 215";  // ア, ＯＫ
constexpr const char* kStageBox = "press panel left 70 44";
constexpr const char* kCaption = "press panel left 75 20";
constexpr const char* kStartBusiness = "press panel left 75 105";

// The draw that gives the face part numbered k (1..5).
double part(int k) {
    return (k - 0.5) / 5;
}

class Story : public MonthTest {
  protected:
    const Image& map() { return game().surf.P1.img; }
    std::uint32_t mapAt(int x, int y) { return map().at(x, y); }

    // The eyes and mouth in the dialogue box are the sheet's parts, doubled.
    bool faceShows(Cell eyes, Cell mouth) {
        const Image& sheet = game().surf.sheet;
        for (int y = 0; y < 2 * sheet::kEyesH; ++y)
            for (int x = 0; x < 2 * sheet::kEyesW; ++x)
                if (mapAt(36 + x, 378 + y) != sheet.at(eyes.x + x / 2, eyes.y + y / 2)) return false;
        for (int y = 0; y < 2 * sheet::kMouthH; ++y)
            for (int x = 0; x < 2 * sheet::kMouthW; ++x)
                if (mapAt(36 + x, 400 + y) != sheet.at(mouth.x + x / 2, mouth.y + y / 2)) return false;
        return true;
    }
    bool faceShows(int mood) { return faceShows(faceEyes(mood), faceMouth(mood)); }
    // The dark blue box at the foot of the map, the face's top-left corner doubled in it.
    bool dialogueShown() {
        return mapAt(12, 352) == paletteRgb(kDarkBlue) && mapAt(468, 468) == paletteRgb(kDarkBlue) &&
               mapAt(20, 360) == game().surf.sheet.at(sheet::kFaceX, sheet::kFaceY);
    }
    // This year's ranking table on the map, its history button covered.
    bool overRankingWithoutItsButton() {
        return mapAt(20, 20) == paletteRgb(kDarkBlue) && mapAt(35, 63) == paletteRgb(kMagenta) &&
               mapAt(311, 22) == paletteRgb(kDarkBlue) && mapAt(439, 39) == paletteRgb(kDarkBlue);
    }
    bool anyPixel(int x, int y, int w, int h, int colour) {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (mapAt(x + dx, y + dy) == paletteRgb(colour)) return true;
        return false;
    }
    bool endingShown() {
        return mapAt(21, 150) == paletteRgb(kDarkBlue) && anyPixel(19, 160, 440, 60, kYellow) &&
               anyPixel(140, 242, 200, 25, kLightGreen) && anyPixel(160, 282, 160, 25, kYellow);
    }

    // A story park at a year end: one carousel, this year's table with the park 6th, at the stage given.
    void prepareYearEnd(int gameMode, int storyProgress, int months) {
        GameState& s = state();
        newGame(s);
        place(14, 8, 14, 10);
        s.gameMode = static_cast<Byte>(gameMode);
        s.storyProgress = static_cast<Byte>(storyProgress);
        s.monthsElapsed = static_cast<Byte>(months);
        s.funds = Currency::fromYen(3'000'000);
        s.uiMode = 1;
        s.slotLabels[3] = "ミランデル";
        setTable(s, kFirstYearTable);
        redrawMap(game());
        effects();
        music();
    }
};

// Each stage judged at its check year: 10th passes stage 1 and 11th fails it, 5th passes stage 2 and 6th
// fails it, only 1st passes stage 3; the years between and free build are never judged.
TEST_F(Story, EachStageIsJudgedOnceAtItsCheckYear) {
    enum Outcome { kNext, kFailed, kCleared, kUnjudged };
    struct Case {
        const char* name;
        int gameMode, storyProgress, months, position;
        Outcome outcome;
        int gameModeAfter, storyProgressAfter;
    };
    const Case cases[] = {
        {"stage 1, 10th", 1, 1, 12, 9, kNext, 2, 2},
        {"stage 1, 11th", 1, 1, 12, 10, kFailed, 1, 1},
        {"stage 1 passed after an earlier run reached stage 3", 1, 3, 12, 0, kNext, 2, 3},
        {"stage 2, 5th", 2, 2, 36, 4, kNext, 3, 3},
        {"stage 2, 6th", 2, 2, 36, 5, kFailed, 2, 2},
        {"stage 2 in its first year", 2, 2, 24, 14, kUnjudged, 2, 2},
        {"stage 3, 1st", 3, 3, 60, 0, kCleared, 3, 4},
        {"stage 3, 2nd", 3, 3, 60, 1, kFailed, 3, 3},
        {"stage 3 in its first year", 3, 3, 48, 14, kUnjudged, 3, 3},
        {"stage 1 loaded past its check year", 1, 1, 24, 14, kUnjudged, 1, 1},
        {"free build", 4, 2, 12, 14, kUnjudged, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareYearEnd(c.gameMode, c.storyProgress, c.months);
        const Image before = map();
        checkStoryGoal(game(), c.position);
        const GameState& s = state();
        EXPECT_EQ(s.gameMode, c.gameModeAfter);
        EXPECT_EQ(s.storyProgress, c.storyProgressAfter);
        const bool kept = c.outcome != kFailed;
        EXPECT_EQ(s.tileMap[8][14] == 14, kept);
        EXPECT_EQ(s.monthsElapsed, kept ? c.months : 0);
        EXPECT_EQ(s.funds, Currency::fromYen(kept ? 3'000'000 : 10'000'000));
        switch (c.outcome) {
            case kNext:
                EXPECT_EQ(s.uiMode, 1);  // the month ends as usual, with its buttons
                EXPECT_TRUE(overRankingWithoutItsButton());
                EXPECT_TRUE(dialogueShown());
                EXPECT_EQ(faceShows(kPleased), c.gameModeAfter == 2);
                EXPECT_TRUE(faceShows(1) == (c.gameModeAfter == 3));
                break;
            case kFailed:
                EXPECT_EQ(s.uiMode, 0);
                EXPECT_TRUE(overRankingWithoutItsButton());
                EXPECT_TRUE(dialogueShown());
                EXPECT_TRUE(faceShows(kDisappointed));
                EXPECT_TRUE(anyPixel(90, 425, 380, 14, kYellow));  // THE END
                EXPECT_EQ(music(), (std::vector<std::string>{"STOP bgm", "CLOSE bgm"}));
                break;
            case kCleared:
                EXPECT_EQ(s.uiMode, 255);
                EXPECT_TRUE(dialogueShown());
                EXPECT_TRUE(faceShows(kPleased));
                EXPECT_TRUE(endingShown());
                EXPECT_EQ(game().faceTicks, 0);
                break;
            case kUnjudged:
                EXPECT_EQ(s.uiMode, 1);
                EXPECT_TRUE(map().px == before.px) << "the map changed";
                break;
        }
        EXPECT_EQ(effects(), Sounds{});
    }
}

// A generator that every reseed brings back to the same start, so that two runs of a month draw alike.
class RepeatingRandom : public RandomSource {
  public:
    double next() override {
        x_ = x_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(x_ >> 11) * 0x1.0p-53;
    }
    void reseedFromClock() override { x_ = 7; }

  private:
    std::uint64_t x_ = 7;
};

// The month carries the story's verdict out itself, so a story's year end leaves the game in the same state
// whether the trading screen shows it or nothing does: all but what the screen itself keeps, the mode it
// shows and the sound it played last.
TEST_F(Story, AYearEndEndsTheSameWhicheverViewWatches) {
    constexpr std::int64_t kTopAssets = 2'000'000'000'000;  // the most assets a park can score: first place
    struct Case {
        const char* name;
        int gameMode, months;
        std::int64_t fundsYen;
        MonthEnd end;
        int gameModeAfter;
    };
    const Case cases[] = {
        {"stage 1 passed", 1, 12, kTopAssets, MonthEnd::Traded, 2},
        {"stage 1 failed", 1, 12, 3'000'000, MonthEnd::GameOver, 1},
        {"stage 2 not yet due", 2, 24, 3'000'000, MonthEnd::Traded, 2},
        {"stage 3 cleared", 3, 60, kTopAssets, MonthEnd::StoryCleared, 3},
        {"stage 3 failed", 3, 60, 3'000'000, MonthEnd::GameOver, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareYearEnd(c.gameMode, c.gameMode, c.months - 1);
        state().funds = Currency::fromYen(c.fundsYen);
        GameState unwatched = state();
        unwatched.uiMode = 1;
        RepeatingRandom shownDraws, unwatchedDraws;
        TradingView shown(game());
        SilentMonthView nobody;
        EXPECT_EQ(runMonthStep(state(), shownDraws, shown), c.end);
        EXPECT_EQ(runMonthStep(unwatched, unwatchedDraws, nobody), c.end);
        EXPECT_EQ(unwatched.gameMode, c.gameModeAfter);
        unwatched.uiMode = state().uiMode;
        unwatched.soundId = state().soundId;
        std::ostringstream a, b;
        writeStateJson(state(), a);
        writeStateJson(unwatched, b);
        EXPECT_EQ(a.str(), b.str());
    }
}

// The resume file after a story's year end: a failed story leaves nothing to continue; the cleared story
// keeps its park as a right press on free build carries it on after the ending, and the next start's
// "つづきから" brings it back in free build.
TEST_F(Story, AFailedStoryDropsTheResumeFileAndTheClearedStoryKeepsItsPark) {
    constexpr std::int64_t kTopAssets = 2'000'000'000'000;
    struct Case {
        const char* name;
        int gameMode, months;
        std::int64_t fundsYen;
        bool kept;
    };
    const Case cases[] = {
        {"stage 1 failed", 1, 12, 3'000'000, false},
        {"stage 3 failed", 3, 60, 3'000'000, false},
        {"stage 3 cleared", 3, 60, kTopAssets, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareYearEnd(c.gameMode, c.gameMode, c.months - 1);
        state().funds = Currency::fromYen(c.fundsYen);
        ASSERT_TRUE(writeResumeFile(kResumeFileName, resumePointOf(state(), {"ＮＥＷ", false})));
        tradeMonth(game());
        ASSERT_EQ(state().uiMode, c.kept ? mode::kEndingDrawn : mode::kTitle);
        const ResumeReadResult kept = readResumeFile(kResumeFileName);
        ASSERT_EQ(kept.point.has_value(), c.kept);
        if (!c.kept) continue;
        EXPECT_EQ(kept.point->park.gameMode, 4);
        EXPECT_EQ(kept.point->park.monthsElapsed, 60);
        EXPECT_EQ(kept.point->name, "ミランデル");
        // A close after the ending leaves the cleared park as the month kept it.
        run("tick 12\nclose");
        ASSERT_TRUE(session().start());
        ASSERT_TRUE(game().resumeOffer);
        run("press panel left 70 174");
        EXPECT_EQ(state().uiMode, mode::kMainMenu);
        EXPECT_EQ(state().gameMode, 4);
        EXPECT_EQ(state().monthsElapsed, 60);
        EXPECT_EQ(state().tileMap[8][14], 14);
        EXPECT_EQ(state().slotLabels[3], "ミランデル");
    }
}

// The dialogue of stage 2 over year 1's table, and the ending over the cleared dialogue, as drawn.
TEST_F(Story, TheStageTwoDialogueAndTheEndingAsDrawn) {
    prepareYearEnd(1, 1, 12);
    checkStoryGoal(game(), 5);
    expectPicture(map(), "story", "stage2_intro.png");
    prepareYearEnd(3, 3, 60);
    checkStoryGoal(game(), 0);
    expectPicture(map(), "story", "ending.png");
}

// A story played through its presses, with its years compressed: the opening over the empty park (again
// after a rename before the first month), the goal banner, a real year end, the later stages, the ending,
// and the cleared park carried on in free build with every level open.
TEST_F(Story, AWholeStoryFromTheTitleToTheClearedParkInFreeBuild) {
    newGame(state());
    run("set uiMode 0");
    run(kStoryStart);
    EXPECT_EQ(state().gameMode, 1);
    run(kNameAndOk);
    ASSERT_EQ(state().uiMode, 4);
    EXPECT_TRUE(dialogueShown());
    EXPECT_TRUE(faceShows(1));
    EXPECT_NE(mapAt(20, 20), paletteRgb(kDarkBlue));  // over the empty park, not a ranking
    effects();

    run(kStageBox);
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_EQ(mapAt(152, 19), paletteRgb(kLightGreen));
    EXPECT_EQ(mapAt(155, 22), paletteRgb(kDarkBlue));
    EXPECT_TRUE(anyPixel(162, 24, 300, 12, kYellow));
    EXPECT_EQ(mapAt(239, 49), paletteRgb(kLightGreen));
    EXPECT_TRUE(anyPixel(250, 54, 200, 12, kYellow));

    run("redraw");
    ASSERT_FALSE(dialogueShown());
    run(kCaption);
    ASSERT_EQ(state().uiMode, 2);
    run(kNameAndOk);
    EXPECT_TRUE(dialogueShown()) << "renaming before the first month opens the stage again";

    // The first year ends in a real month. Half a billion yen in hand give the park one of the year's best
    // assets scores, which carries it into the top ten.
    place(14, 8, 14, 10);
    run("set monthsElapsed 11\nset funds 500000000");
    run(kStartBusiness);
    ASSERT_EQ(state().monthsElapsed, 12);
    EXPECT_LE(state().rankHistory[0][0], 10);
    EXPECT_EQ(state().gameMode, 2);
    EXPECT_EQ(state().storyProgress, 2);
    EXPECT_EQ(state().uiMode, 1);
    EXPECT_TRUE(overRankingWithoutItsButton());
    EXPECT_TRUE(dialogueShown());
    EXPECT_TRUE(faceShows(kPleased));

    run("set monthsElapsed 36\nset funds 5000000");
    checkStoryGoal(game(), 4);
    ASSERT_EQ(state().gameMode, 3);
    run("set monthsElapsed 60");
    checkStoryGoal(game(), 0);
    ASSERT_EQ(state().uiMode, 255);
    EXPECT_EQ(state().storyProgress, 4);

    run("tick 12");
    ASSERT_EQ(state().uiMode, 250);
    effects();
    run(kFreeBuildRight);
    EXPECT_EQ(state().uiMode, 4);
    EXPECT_EQ(state().gameMode, 4);
    EXPECT_EQ(state().monthsElapsed, 60);
    EXPECT_EQ(state().funds, Currency::fromYen(5'000'000));
    EXPECT_EQ(state().tileMap[8][14], 14);
    EXPECT_EQ(effects(), Sounds{1});
    // The stage box reads " Free3" for the cleared story, as for a story that reached stage 3.
    auto stageBox = [&] {
        std::vector<std::uint32_t> px;
        for (int y = 35; y <= 53; ++y)
            for (int x = 53; x <= 95; ++x) px.push_back(game().surf.P2.img.at(x, y));
        return px;
    };
    const auto cleared = stageBox();
    for (int progress : {3, 2}) {
        state().storyProgress = static_cast<Byte>(progress);
        drawHeader(game());
        EXPECT_EQ(stageBox() == cleared, progress == 3) << progress;
    }
    state().storyProgress = 4;
    run("press panel left 75 245");  // L5
    EXPECT_EQ(state().uiMode, 25);
}

// After the ending the face is new every twelve ticks (1.2 s), the first on the third tick; on the twelfth
// the title menu comes alive. Until then a right press on free build does nothing; after a title action
// the face stands still.
TEST_F(Story, TheFaceMovesEveryTwelveTicksAfterTheEnding) {
    prepareYearEnd(3, 3, 60);
    checkStoryGoal(game(), 0);
    ASSERT_EQ(state().uiMode, 255);
    queue({part(5), part(5), part(1), part(1), part(2), part(4)});
    std::vector<int> changedAt;
    for (int tick = 1; tick <= 36; ++tick) {
        const Image before = map();
        run("tick");
        if (map().px != before.px) changedAt.push_back(tick);
        EXPECT_EQ(state().uiMode, tick < 12 ? 255 : 250) << tick;
        if (tick == 3) {
            EXPECT_TRUE(faceShows(5));
        }
        if (tick == 15) {
            EXPECT_TRUE(faceShows(1));
        }
        if (tick == 27) {
            EXPECT_TRUE(faceShows(faceEyes(2), faceMouth(4)));
        }
        if (tick == 5) {
            run(kFreeBuildRight);
            EXPECT_EQ(state().uiMode, 255);
            EXPECT_EQ(state().gameMode, 3);
        }
    }
    EXPECT_EQ(changedAt, (std::vector<int>{3, 15, 27}));

    run(kFreeBuild);
    ASSERT_EQ(state().uiMode, 2);
    const Image named = map();
    run("tick 24");
    EXPECT_TRUE(map().px == named.px);
}

// The eyes and mouths the face uses: its own, and the four variants of the sheet in their places; the
// pleased pair and the disappointed pair are the ones the dialogues paste.
TEST(StoryFace, PartsComeFromTheirPlacesOnTheSheet) {
    const struct {
        int choice;
        Cell eyes, mouth;
    } cases[] = {
        {1, {128, 459}, {128, 470}}, {2, {165, 450}, {165, 457}}, {3, {150, 450}, {150, 457}},
        {4, {165, 465}, {165, 472}}, {5, {150, 465}, {150, 472}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(faceEyes(c.choice), c.eyes) << c.choice;
        EXPECT_EQ(faceMouth(c.choice), c.mouth) << c.choice;
    }
    EXPECT_EQ(faceEyes(kPleased), (Cell{150, 450}));
    EXPECT_EQ(faceEyes(kDisappointed), (Cell{150, 465}));
}

// The two bonus cells answer a right press on the title's map once the story is cleared, and the next
// free-build park keeps what they gave; a story start or a loaded slot discards it.
TEST_F(Story, TheTitleBonusesAndWhatDiscardsThem) {
    struct Case {
        const char* name;
        int storyProgress, uiMode;
        Cell cell;
        bool right;
        bool development, fortune;
    };
    const Case cases[] = {
        {"development", 4, 0, kDevelopmentBonusCell, true, true, false},
        {"fortune", 4, 0, kFundsBonusCell, true, false, true},
        {"a left press", 4, 0, kFundsBonusCell, false, false, false},
        {"another cell", 4, 0, {7, 7}, true, false, false},
        {"story not cleared", 3, 0, kDevelopmentBonusCell, true, false, false},
        {"the collection list open", 4, 195, kFundsBonusCell, true, false, false},
        {"the ending", 4, 250, kFundsBonusCell, true, false, false},
        {"construction", 4, 4, kDevelopmentBonusCell, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame(state());
        state().storyProgress = static_cast<Byte>(c.storyProgress);
        state().uiMode = static_cast<Byte>(c.uiMode);
        effects();
        mapCell(c.cell.x, c.cell.y, c.right);
        EXPECT_EQ(state().devStage, c.development ? 9 : 0);
        EXPECT_EQ(state().funds, Currency::fromYen(c.fortune ? 500'000'000 : 10'000'000));
        const bool granted = c.development || c.fortune;
        EXPECT_EQ(state().monthsElapsed, granted ? 250 : 0);
        EXPECT_EQ(effects(), granted ? Sounds{2} : Sounds{});
    }
    EXPECT_NE(kDevelopmentBonusCell, kFundsBonusCell);

    const struct {
        const char* action;
        bool kept;
    } afterwards[] = {{kFreeBuild, true}, {kStoryStart, false}, {"press panel left 75 90", false}};
    for (const auto& a : afterwards) {
        SCOPED_TRACE(a.action);
        newGame(state());
        state().storyProgress = 4;
        state().uiMode = 0;
        mapCell(0, 0, true);
        mapCell(15, 15, true);
        run(a.action);
        if (state().uiMode == 2) run(kNameAndOk);
        EXPECT_EQ(state().monthsElapsed, 0);
        EXPECT_EQ(state().devStage == 9, a.kept);
        EXPECT_EQ(state().funds == Currency::fromYen(500'000'000), a.kept);
    }
}

// Bankruptcy ends a story with the investor's farewell under "破産！"; in free build the title alone.
TEST_F(Story, ABankruptStoryEndsWithTheFarewell) {
    for (int gameMode : {1, 4}) {
        SCOPED_TRACE(gameMode);
        prepareYearEnd(gameMode, 1, 3);
        run("set funds 1\nset staffCount 0 20\nset uiMode 4");
        // Past the guard against a stray click that the last game's end has set.
        session().clock().advance(500);
        run(kStartBusiness);
        EXPECT_EQ(state().uiMode, 0);
        EXPECT_EQ(state().gameMode, gameMode);
        EXPECT_EQ(mapAt(95, 155), paletteRgb(kDarkBlue));  // the bankruptcy box
        EXPECT_EQ(dialogueShown(), gameMode == 1);
        if (gameMode == 1) {
            EXPECT_TRUE(faceShows(kDisappointed));
        }
    }
}

// A progress file the player never edited, one edited or damaged in every way: start-up reads the stage and
// the labels, each value that cannot be read falling back to its own default (all of them for a file too
// short or too large), and never draws a label outside its button.
class ProgressAtStartUp : public GameSessionTest {};

TEST_F(ProgressAtStartUp, EveryFileGivesAStageAndLabelsThatStayInTheirButtons) {
    const std::string defaults[] = {"     データ １", "     データ ２", "     データ ３"};
    const std::string abc[] = {"ア", "イ", "ウ"};
    const std::string longLabel = "ミランデルパークミランデルパークミランデルパーク";
    struct Case {
        const char* name;
        std::string bytes;  // nothing: no file
        int stage;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"missing", "", 1, {defaults[0], defaults[1], defaults[2]}},
        {"code 1", toCp932("\"1\",\"ア\",\"イ\",\"ウ\"\r\n"), 1, {abc[0], abc[1], abc[2]}},
        {"factor 10 with 40", toCp932("\"1040\",\"ア\",\"イ\",\"ウ\"\r\n"), 4, {abc[0], abc[1], abc[2]}},
        {"factor 23 with 47", toCp932("\"2347\",\"ア\",\"イ\",\"ウ\"\r\n"), 1, {abc[0], abc[1], abc[2]}},
        {"too few fields", toCp932("\"1040\",\"ア\",\"イ\"\r\n"), 1, {defaults[0], defaults[1], defaults[2]}},
        {"a comma inside quotes",
         toCp932("\"1030\",\"ア,イ\",\"イ\",\"ウ\"\r\n"),
         3,
         {"ア,イ", abc[1], abc[2]}},
        {"non-CP932 bytes", "\"1040\",\"\x81\",\"b\",\"c\"\r\n", 4, {defaults[0], "b", "c"}},
        {"truncated", toCp932("\"1040\",\"ア\",\"イ"), 1, {defaults[0], defaults[1], defaults[2]}},
        {"binary garbage",
         std::string("\x00\xff\x81\x7f,\x85\x40,,\x01\x02", 11),
         1,
         {defaults[0], "", "\x01\x02"}},
        {"a huge line",
         "\"1040\",\"" + std::string(200'000, 'a') + "\",\"b\",\"c\"\r\n",
         1,
         {defaults[0], defaults[1], defaults[2]}},
        // No label the game writes is longer than ten characters: a longer one is cut to that.
        {"labels longer than their buttons",
         toCp932("\"2346\",\"" + longLabel + "\",\"WWWWWWWWWWWWWWWWWWWWWW\",\"" + longLabel + longLabel +
                 "\"\r\n"),
         2,
         {"ミランデルパークミラ", "WWWWWWWWWW", "ミランデルパークミラ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir() / "Y0.DAT");
        if (!c.bytes.empty()) writeBytes(dir() / "Y0.DAT", c.bytes);
        ReplaySession session;
        ASSERT_TRUE(session.start());
        Game& g = session.game();
        EXPECT_EQ(g.s.storyProgress, c.stage);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(g.s.slotLabels[k], c.labels[k]) << k;
        // The same title with empty labels differs only inside the three buttons' light frames.
        const Image panel = g.surf.P2.img;
        for (std::size_t k = 0; k < 3; ++k) g.s.slotLabels[k].clear();
        drawTitleMenu(g);
        for (int y = 0; y < panel.h; ++y)
            for (int x = 0; x < panel.w; ++x) {
                const bool inButton = x >= 16 && x <= 132 &&
                                      ((y > 81 && y < 99) || (y > 106 && y < 124) || (y > 131 && y < 149));
                if (!inButton) {
                    ASSERT_EQ(panel.at(x, y), g.surf.P2.img.at(x, y)) << x << ", " << y;
                }
            }
        EXPECT_TRUE(session.frontEnd().takeFaults().empty());
    }
}

// What a run reached is there at the next start: the stage and the labels, written at exit as one CP932
// line of quoted fields ended by CR LF, the code drawn afresh.
TEST_F(ProgressAtStartUp, AStageAndLabelsSurviveTheExit) {
    run("set storyProgress 3\nset slotLabels 0 \"ミランデル\"\nset slotLabels 2 \"データ なし\"");
    run("rnd 0.5");  // the factor 55
    EXPECT_FALSE(session().runLine("exit"));
    const std::string bytes = readBytes(dir() / "Y0.DAT");
    EXPECT_EQ(bytes, toCp932("\"55165\",\"ミランデル\",\"     データ ２\",\"データ なし\"\r\n"));

    ReplaySession next;
    ASSERT_TRUE(next.start());
    EXPECT_EQ(next.game().s.storyProgress, 3);
    EXPECT_EQ(next.game().s.slotLabels[0], "ミランデル");
    EXPECT_EQ(next.game().s.slotLabels[1], "     データ ２");
    EXPECT_EQ(next.game().s.slotLabels[2], "データ なし");
}

// A folder that cannot take the file at exit (a full disk, a folder in the file's place) loses only this
// run's progress: the file that was there stays whole, and the game closes with its sound as always.
TEST_F(ProgressAtStartUp, AFailedWriteAtExitKeepsTheOldFileAndStillCloses) {
    const std::string old = toCp932("\"1020\",\"ア\",\"イ\",\"ウ\"\r\n");
    writeBytes(dir() / "Y0.DAT", old);
    run("set storyProgress 4");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool going = session().runLine("exit");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(going);
    EXPECT_EQ(readBytes(dir() / "Y0.DAT"), old);
    EXPECT_EQ(folderNames(dir()), std::vector<std::string>{"Y0.DAT"});
    EXPECT_EQ(effects(), Sounds{1});  // the closing sound
}

}  // namespace
}  // namespace mirandel::testing
