// Presses the game refuses now say why in a note over the map: the ranking before the first year, a month
// that cannot start, a ninth letter of a name, OK on no name, a staff row past its hundred. The note is
// only a picture: the state, the sounds and the files are what the refused press left before, and the
// map comes back whole at the next press or after three seconds. Also the question before the park is
// given up, and the notes of saving.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "construction_session.h"
#include "screens/give_up_screen.h"
#include "state/state_fields.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;

// Every text printed on the map while it watches.
class MapPrints : public PrintWatcher {
  public:
    explicit MapPrints(Game& g) : g_(g) { watchPrints(this); }
    ~MapPrints() override { watchPrints(nullptr); }
    MapPrints(const MapPrints&) = delete;
    MapPrints& operator=(const MapPrints&) = delete;
    void printed(Surface& s, int, std::string_view text, int) override {
        if (&s == &g_.surf.P1) texts.emplace_back(text);
    }
    std::vector<std::string> texts;

  private:
    Game& g_;
};

std::string stateText(const GameState& s) {
    std::ostringstream out;
    writeStateJson(s, out);
    return out.str();
}

// The game folder's files and their bytes.
std::map<std::string, std::string> folderFiles(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(e.path(), dir).string()] = bytes.str();
    }
    return files;
}

struct RefusedPress {
    const char* what;
    bool fromTitle;      // the set-up starts at the title, else in a free park named ア in the main menu
    std::string setUp;   // script lines
    const char* press;   // the refused press
    const char* note;    // the note's first line, in Japanese
    const char* second;  // its second line, or ""
    bool monthRuns;      // the month is run and refused by its own rules (an incident may be rolled)
};

const std::string kEightLetters = [] {
    std::string s = "press panel left 70 18";
    for (int i = 0; i < 8; ++i) s += "\npress panel left 15 240";
    return s;
}();

const RefusedPress kRefusedPresses[] = {
    {"the ranking before year 1", false, "press panel left 70 373", "press panel left 70 370",
     "最初のランキングは、１年目の終わりに発表されます。", "", false},
    {"the ranking before year 1 of the story", false, "set gameMode 1\npress panel left 70 373",
     "press panel left 70 370", "最初のランキングは、１年目の終わりに発表されます。",
     "１年目の遊園地ランキングで、１０位以内に入って下さい。", false},
    {"a month without an attraction", false, "", "press panel left 70 107",
     "アトラクションがないので、営業できません。", "", false},
    {"a month with the admission fee at 0", false,
     "set tileMap 4 4 15\nset tileFee 4 4 50\nset admissionFee 0", "press panel left 70 107",
     "入園料が０円なので、営業できません。", "", true},
    {"a month with every price at 0", false, "set tileMap 4 4 15", "press panel left 70 107",
     "アトラクションの料金が全て０円なので、営業できません。", "", true},
    {"the ninth letter of a name", true, kEightLetters, "press panel left 15 240", "名前は８文字までです。",
     "", false},
    {"OK on no name", true, "press panel left 70 18", "press panel left 25 215", "名前を入力して下さい。", "",
     false},
    {"sweepers past 100", false, "press panel left 70 298\npress panel left 70 220\nset staffCount 0 100",
     "press panel left 30 144", "スタッフは、それぞれ１００人までです。", "", false},
};

class RefusedPressTest : public ConstructionTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RefusedPressTest, SaysWhyOverTheMapAndChangesNothingElse) {
    const RefusedPress& r = kRefusedPresses[GetParam()];
    SCOPED_TRACE(r.what);
    if (!r.fromTitle) startFreePark();
    run(r.setUp);
    effects();
    const std::string before = stateText(state());
    const auto files = folderFiles(dir());
    const Image map = game().surf.P1.img;
    std::vector<std::string> printed;
    {
        MapPrints prints(game());
        run(r.press);
        printed = prints.texts;
    }
    ASSERT_TRUE(game().dialog.noteOpen);
    std::vector<std::string> expected{r.note};
    if (*r.second) expected.emplace_back(r.second);
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(effects(), std::vector<int>{});
    auto filesAfter = folderFiles(dir());
    if (r.monthRuns) {
        // A refused month keeps its place to resume at, as it always has; nothing else is written, and the
        // park goes back to construction without a month counted.
        filesAfter.erase("RESUME.DAT");
        EXPECT_EQ(state().uiMode, mode::kMainMenu);
        EXPECT_EQ(state().monthsElapsed, 0);
    } else {
        EXPECT_EQ(stateText(state()), before);
    }
    EXPECT_EQ(filesAfter, files);
    // Three seconds of the timer take it away, and the map is what the press left under it.
    const Image noted = game().surf.P1.img;
    run("tick 29");
    EXPECT_TRUE(game().dialog.noteOpen);
    run("tick");
    EXPECT_FALSE(game().dialog.noteOpen);
    if (!r.monthRuns) {
        EXPECT_TRUE(game().surf.P1.img.px == map.px);
    }
    EXPECT_FALSE(game().surf.P1.img.px == noted.px);
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusedPressTest,
                         ::testing::Range<std::size_t>(0, std::size(kRefusedPresses)));

class PressNotesTest : public ConstructionTest {};

// The next press takes the note away first and then does what it always did.
TEST_F(PressNotesTest, TheNextPressTakesTheNoteAwayAndGoesOn) {
    startFreePark();
    const Image map = game().surf.P1.img;
    run("press panel left 70 107");
    ASSERT_TRUE(game().dialog.noteOpen);
    run("press panel left 70 298");  // the meeting
    EXPECT_FALSE(game().dialog.noteOpen);
    EXPECT_EQ(state().uiMode, mode::kMeeting);
    EXPECT_EQ(effects(), std::vector<int>{1});
}

// Saving says where the park went; the slot's file is written as before.
TEST_F(PressNotesTest, SavingSaysTheSlot) {
    startFreePark();
    run("press panel left 70 373");
    std::vector<std::string> printed;
    {
        MapPrints prints(game());
        run("press panel left 70 187");  // the second save row
        printed = prints.texts;
    }
    EXPECT_TRUE(fs::exists(dir() / "Y2.DAT"));
    EXPECT_EQ(printed, std::vector<std::string>{"データ2にセーブしました。"});
    EXPECT_TRUE(game().dialog.noteOpen);
}

// The gate icon asks first: any answer but yes keeps the park, yes gives it up as the icon always did.
TEST_F(PressNotesTest, TheGateIconAsksAndOnlyYesGivesTheParkUp) {
    startFreePark();
    run("set tileMap 4 4 15\nset admissionFee 77");
    const Image map = game().surf.P1.img;
    const std::string before = stateText(state());
    const double yesX = (kGiveUpYes.left + kGiveUpYes.right) / 2 + layout::kMapX;
    const double yesY = (kGiveUpYes.top + kGiveUpYes.bottom) / 2 + layout::kMapY;
    const double noX = (kGiveUpNo.left + kGiveUpNo.right) / 2 + layout::kMapX;
    struct Answer {
        const char* what;
        bool right;
        double x, y;
    };
    const Answer noes[] = {{"no", false, noX, yesY},
                           {"a press elsewhere on the map", false, 30, 30},
                           {"a press on the panel", false, 572, 300},
                           {"the gate icon again", true, 265, 495},
                           {"yes with the right button held elsewhere", true, yesX, 40}};
    for (const Answer& a : noes) {
        SCOPED_TRACE(a.what);
        window(265, 495, true);
        ASSERT_EQ(state().uiMode, mode::kGiveUp);
        window(a.x, a.y, a.right);
        EXPECT_EQ(state().uiMode, mode::kMainMenu);
        EXPECT_EQ(stateText(state()), before);
        EXPECT_TRUE(game().surf.P1.img.px == map.px);
    }
    EXPECT_EQ(state().tileMap[4][4], 15);
    window(265, 495, true);
    window(yesX, yesY);
    EXPECT_EQ(state().uiMode, mode::kTitle);
    EXPECT_EQ(state().tileMap[4][4], 0);
    EXPECT_TRUE(game().surf.P1.img.px == map.px) << "the old park stays on the map, as it always did";
}

// A window closed with the question open keeps the park to resume in the main menu.
TEST_F(PressNotesTest, AQuestionLeftOpenAtTheCloseKeepsThePark) {
    startFreePark();
    window(265, 495, true);
    ASSERT_EQ(state().uiMode, mode::kGiveUp);
    run("close");
    EXPECT_TRUE(fs::exists(dir() / "RESUME.DAT"));
}

}  // namespace
}  // namespace mirandel::testing
