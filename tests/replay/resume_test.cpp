// The game kept across a close: every way the program stops (a close, which the close box, Ctrl+Q, SIGTERM
// and SIGHUP all come to, and a kill after a month) in every state a player stops in, what the next start
// offers on its title and what "つづきから" loads; the title starts and the giving up that leave nothing to
// continue; a damaged resume file set aside with the title as it always was.
#include <filesystem>
#include <string>
#include <vector>

#include "../unit/temp_dir.h"
#include "game_session.h"
#include "save/resume_file.h"
#include "save/slot_file.h"
#include "state/ui_mode.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFreeBuild = "press panel left 70 18";
constexpr const char* kStory = "press panel left 70 43";
constexpr const char* kNameAndOk = "press panel left 15 240\npress panel left 25 215";  // ア, ＯＫ
constexpr const char* kStartBusiness = "press panel left 70 107";
constexpr const char* kNextMonth = "press panel left 70 111";
constexpr const char* kConstruction = "press panel left 70 132";
constexpr const char* kContinue = "press panel left 70 174";
constexpr const char* kGiveUp = "press window right 265 495\npress window left 191 257";  // the gate and yes

class Resume : public GameSessionTest {
  protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(session().start());
        plainTitle_ = game().surf.P2.img;
    }

    // The program killed and started again in a folder without a resume file.
    void startAfresh() {
        run("kill");
        removeResumeFile();
        ASSERT_TRUE(session().start());
    }
    // A free park named ア with a carousel above the gate, after its first month (uiMode 1).
    void playAMonth() {
        run(kFreeBuild);
        run(kNameAndOk);
        run("set tileMap 8 14 14\nset tileFee 8 14 10\nredraw");
        run(kStartBusiness);
        ASSERT_EQ(state().uiMode, mode::kTrading);
        ASSERT_EQ(state().monthsElapsed, 1);
    }
    // What a load of the point must bring: the saved fields with the undo record cleared.
    static SavedPark loaded(SavedPark park) {
        park.undoVisitors = park.undoFee = 0;
        park.undoTile = park.undoAvailable = 0;
        return park;
    }
    bool offered() { return game().resumeOffer.has_value(); }
    bool plainTitle() { return game().surf.P2.img.px == plainTitle_.px; }
    // The continue group's box under the LOAD box, beside its button; the empty ground otherwise.
    bool continueGroupShown() { return game().surf.P2.img.at(8, 200) == paletteRgb(kOliveBrown); }
    bool resumeFileThere() { return fs::exists(dir() / kResumeFileName); }

  private:
    Image plainTitle_;
};

// Each way of stopping in each state: the next start offers the park under its name and months, and
// "つづきから" brings it back in the main menu with the construction music, equal field by field to the
// game at the close (at a kill: after its last month) but for what a slot file does not keep.
TEST_F(Resume, EveryStopInEveryStateOffersTheParkAndContinuesIt) {
    struct State {
        const char* name;
        const char* presses;  // from the trading buttons after the first month
        Byte uiMode;
    };
    const State states[] = {
        {"trading", "", mode::kTrading},
        {"main menu", kConstruction, mode::kMainMenu},
        {"meeting", "press panel left 70 132\npress panel left 70 298", mode::kMeeting},
        {"placing", "press panel left 70 132\npress panel left 70 146\npress map left 45 45",
         mode::kFirstTab},
        {"ranking shown",
         "press panel left 70 132\nset monthsElapsed 12\npress panel left 70 373\npress panel left 70 370",
         mode::kRanking},
    };
    for (const char* way : {"close", "kill"}) {
        for (const State& st : states) {
            SCOPED_TRACE(std::string(way) + " in the " + st.name);
            startAfresh();
            playAMonth();
            ASSERT_TRUE(resumeFileThere()) << "the month did not keep the park";
            const ResumePoint afterMonth = resumePointOf(state(), game().look);
            run(st.presses);
            ASSERT_EQ(state().uiMode, st.uiMode);
            const ResumePoint atStop = resumePointOf(state(), game().look);
            const Image pictureAtStop = composeWindow(game().surf);
            const bool closed = std::string(way) == "close";
            run(way);
            ASSERT_TRUE(session().start());

            ASSERT_TRUE(offered());
            const ResumePoint& expected = closed ? atStop : afterMonth;
            EXPECT_EQ(game().resumeOffer->name, "ア");
            EXPECT_EQ(game().resumeOffer->park.monthsElapsed, expected.park.monthsElapsed);
            EXPECT_FALSE(plainTitle()) << "the title shows no つづきから";
            EXPECT_TRUE(continueGroupShown());
            effects();
            music();

            run(kContinue);
            EXPECT_EQ(state().uiMode, mode::kMainMenu);
            EXPECT_EQ(capture(state()), loaded(expected.park));
            EXPECT_EQ(state().slotLabels[3], "ア");
            EXPECT_EQ(state().currentSlot, expected.currentSlot);
            EXPECT_FALSE(offered());
            EXPECT_TRUE(resumeFileThere()) << "continuing is no reason to drop the file";
            EXPECT_EQ(effects(), std::vector<int>{1});
            const std::vector<std::string> tunes = music();
            ASSERT_FALSE(tunes.empty());
            EXPECT_NE(tunes.front().find("B_034gmw.Mid"), std::string::npos) << tunes.front();
            // Closed in the main menu, the main menu comes back as it was left.
            if (closed && st.uiMode == mode::kMainMenu) {
                EXPECT_TRUE(composeWindow(game().surf).px == pictureAtStop.px) << "not the picture left";
            }
        }
    }
}

// A slot's park keeps its slot and label across the close; the name keyboard of a new park keeps nothing.
TEST_F(Resume, ASlotsParkStaysTheSlotsAndANewNamelessParkIsNotKept) {
    playAMonth();
    run(kConstruction);
    run("press panel left 70 373\npress panel left 70 182");  // ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ, save into slot 2
    run("press panel left 70 373\npress panel left 70 312");  // load slot 2
    ASSERT_EQ(state().currentSlot, 2);
    const Image picture = composeWindow(game().surf);
    run("close");
    ASSERT_TRUE(session().start());
    run(kContinue);
    EXPECT_EQ(state().currentSlot, 2);
    EXPECT_EQ(game().look.dataLabel, "ﾃﾞｰﾀ２");
    EXPECT_TRUE(composeWindow(game().surf).px == picture.px);

    run(kGiveUp);
    EXPECT_FALSE(resumeFileThere()) << "a park given up is still kept";
    run(kFreeBuild);
    ASSERT_EQ(state().uiMode, mode::kNameEntry);
    run("close");
    ASSERT_TRUE(session().start());
    EXPECT_FALSE(offered());
    EXPECT_FALSE(continueGroupShown());
}

// Any other way into a game from the title starts another one: the closed game is neither offered nor
// kept any more. The new game is what the next close keeps.
TEST_F(Resume, AnotherGameFromTheTitleDropsTheClosedOne) {
    struct Start {
        const char* name;
        const char* presses;
        bool inPlay;  // in the main menu at once, so that a close keeps it
    };
    const Start starts[] = {
        {"free build", kFreeBuild, false},
        {"the story", kStory, false},
        {"an empty slot", "press panel left 70 90", true},
        {"a sample park", "press panel right 140 470\npress panel left 70 187", true},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        startAfresh();
        playAMonth();
        run("close");
        ASSERT_TRUE(session().start());
        ASSERT_TRUE(offered());
        run(start.presses);
        EXPECT_NE(state().uiMode, mode::kTitle);
        EXPECT_FALSE(offered());
        EXPECT_FALSE(resumeFileThere());
        EXPECT_EQ(state().uiMode == mode::kMainMenu, start.inPlay);
        const std::string name = state().slotLabels[3];
        run("close");
        ASSERT_TRUE(session().start());
        EXPECT_EQ(offered(), start.inPlay);
        if (start.inPlay) {
            EXPECT_EQ(game().resumeOffer->name, name);
        } else {
            EXPECT_TRUE(plainTitle());
        }
    }
}

// A month keeps the park; bankruptcy leaves nothing to continue.
TEST_F(Resume, TheMonthKeepsTheParkAndBankruptcyRemovesIt) {
    playAMonth();
    run("kill");
    ASSERT_TRUE(session().start());
    ASSERT_TRUE(offered());
    run(kContinue);
    run(kStartBusiness);
    ASSERT_EQ(state().monthsElapsed, 2);
    ASSERT_TRUE(readResumeFile(kResumeFileName).point);
    EXPECT_EQ(readResumeFile(kResumeFileName).point->park.monthsElapsed, 2);
    run("set funds 1\nset staffCount 0 20");
    run(kNextMonth);
    ASSERT_EQ(state().uiMode, mode::kTitle);
    EXPECT_FALSE(resumeFileThere());
    run("close");
    ASSERT_TRUE(session().start());
    EXPECT_FALSE(offered());
}

// A resume file that cannot be read, cut short or changed in one byte: no button, the file set aside, the
// slots and the progress untouched, and nothing else different from a start without one.
TEST_F(Resume, ADamagedFileIsSetAsideAndTheTitleIsAsAlways) {
    playAMonth();
    run(kConstruction);
    run("press panel left 70 373\npress panel left 70 158");  // saved into slot 1
    run("close");
    const std::string whole = readBytes(dir() / kResumeFileName);
    const std::string slot = readBytes(dir() / "Y1.DAT"), progress = readBytes(dir() / "Y0.DAT");
    ASSERT_FALSE(whole.empty());
    std::string flipped = whole;
    flipped[flipped.size() / 3] ^= 0x04;
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole.substr(0, 100), flipped}) {
        writeBytes(dir() / kResumeFileName, damaged);
        run("kill");
        ASSERT_TRUE(session().start());
        EXPECT_FALSE(offered());
        EXPECT_FALSE(continueGroupShown());
        EXPECT_FALSE(resumeFileThere());
        EXPECT_EQ(readBytes(dir() / "RESUME.DAT.bad"), damaged);
        EXPECT_EQ(readBytes(dir() / "Y1.DAT"), slot);
        EXPECT_EQ(readBytes(dir() / "Y0.DAT"), progress);
        // A press where the button would be is a press on the empty panel.
        run(kContinue);
        EXPECT_EQ(state().uiMode, mode::kTitle);
    }
}

}  // namespace
}  // namespace mirandel::testing
