// The title's rules on the core library: the two hidden bonuses, when they are granted and what keeps or
// discards them, and carrying the finished park on in free build after the ending.
#include "story/title_bonus.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "sim/game_start.h"
#include "state/shared_fields.h"
#include "state/ui_mode.h"

namespace mirandel {
namespace {

const Currency kStartFunds = Currency::fromYen(10'000'000);
const Currency kFortune = Currency::fromYen(500'000'000);

GameState titleState(int storyProgress, int uiMode) {
    GameState s;
    newGame(s);
    s.storyProgress = static_cast<Byte>(storyProgress);
    s.uiMode = static_cast<Byte>(uiMode);
    return s;
}

TEST(TitleBonusRules, GrantedOnlyByARightPressOnItsCellOnceTheStoryIsCleared) {
    struct Case {
        const char* what;
        int storyProgress, uiMode;
        Cell cell;
        bool right;
        TitleBonus granted;
    };
    const Case cases[] = {
        {"every development", 4, mode::kTitle, kDevelopmentBonusCell, true, TitleBonus::EveryDevelopment},
        {"the fortune", 4, mode::kTitle, kFundsBonusCell, true, TitleBonus::Fortune},
        {"a left press", 4, mode::kTitle, kFundsBonusCell, false, TitleBonus::None},
        {"another cell", 4, mode::kTitle, {15, 0}, true, TitleBonus::None},
        {"story not cleared", 3, mode::kTitle, kDevelopmentBonusCell, true, TitleBonus::None},
        {"the collection list open", 4, mode::kCollection, kFundsBonusCell, true, TitleBonus::None},
        {"the ending", 4, mode::kEndingLive, kDevelopmentBonusCell, true, TitleBonus::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = titleState(c.storyProgress, c.uiMode);
        EXPECT_EQ(grantTitleBonus(s, c.right, c.cell), c.granted);
        EXPECT_EQ(s.devStage, c.granted == TitleBonus::EveryDevelopment ? 9 : 0);
        EXPECT_EQ(s.funds, c.granted == TitleBonus::Fortune ? kFortune : kStartFunds);
        EXPECT_EQ(s.monthsElapsed, c.granted == TitleBonus::None ? 0 : kBonusPending);
        EXPECT_EQ(s.uiMode, c.uiMode);
    }
}

// Both bonuses taken, then a game started: free build keeps them and starts the calendar again, a story
// starts afresh.
TEST(TitleBonusRules, FreeBuildKeepsThemAndAStoryDiscardsThem) {
    for (bool story : {false, true}) {
        SCOPED_TRACE(story ? "story" : "free build");
        GameState s = titleState(4, mode::kTitle);
        grantTitleBonus(s, true, kDevelopmentBonusCell);
        grantTitleBonus(s, true, kFundsBonusCell);
        s.tileMap[3][3] = 5;
        if (story) {
            startStory(s);
        } else {
            const FreeBuildStart start = startFreeBuild(s, true);
            EXPECT_FALSE(start.continuesPark);
            EXPECT_TRUE(start.keepsBonus);
        }
        EXPECT_EQ(s.gameMode, story ? 1 : 4);
        EXPECT_EQ(titleItem(s), story ? kStoryItem : kFreeBuildItem);
        EXPECT_EQ(s.monthsElapsed, 0);
        EXPECT_EQ(s.devStage == 9, !story);
        EXPECT_EQ(s.funds == kFortune, !story);
        EXPECT_EQ(s.tileMap[3][3] == 5, !story);
        EXPECT_EQ(s.uiMode, mode::kTitle);  // name entry comes next, on the screen
    }
}

// After the ending a right press on free build carries the park on while it has money and no bonus waits;
// anything else starts a new free-build park, or keeps the park a waiting bonus was granted with.
TEST(TitleBonusRules, TheFinishedParkIsCarriedOnOnlyByARightPressAfterTheEnding) {
    struct Case {
        const char* what;
        bool right;
        int uiMode;
        int monthsElapsed;
        std::int64_t fundsYen;
        bool continues;
        bool keepsBonus;
    };
    const Case cases[] = {
        {"a right press after the ending", true, mode::kEndingLive, 60, 1, true, false},
        {"a left press after the ending", false, mode::kEndingLive, 60, 1, false, false},
        {"a right press on the plain title", true, mode::kTitle, 60, 1, false, false},
        {"no money left", true, mode::kEndingLive, 60, 0, false, false},
        {"a bonus waiting", true, mode::kEndingLive, kBonusPending, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = titleState(4, c.uiMode);
        s.gameMode = 3;
        s.monthsElapsed = static_cast<Byte>(c.monthsElapsed);
        s.funds = Currency::fromYen(c.fundsYen);
        s.tileMap[3][3] = 5;
        s.adCount = {1, 2, 3, 4};
        s.adEffect = {1, 2, 3, 4};
        s.parkFlags[2] = 7;
        const FreeBuildStart start = startFreeBuild(s, c.right);
        EXPECT_EQ(start.continuesPark, c.continues);
        EXPECT_EQ(start.keepsBonus, c.keepsBonus);
        EXPECT_EQ(s.gameMode, 4);
        EXPECT_EQ(s.tileMap[3][3] == 5, c.continues || c.keepsBonus);
        if (c.continues) {
            EXPECT_EQ(s.uiMode, mode::kMainMenu);
            EXPECT_EQ(s.monthsElapsed, c.monthsElapsed);
            EXPECT_EQ(s.funds, Currency::fromYen(c.fundsYen));
            // This month's orders are dropped and the advertising moves on a month.
            EXPECT_EQ(s.adCount, (std::array<Byte, 4>{}));
            EXPECT_EQ(s.adEffect, (std::array<float, 4>{2, 3, 4, 0}));
            EXPECT_EQ(s.parkFlags[2], 0);
        } else {
            EXPECT_EQ(s.uiMode, c.uiMode);
            EXPECT_EQ(s.monthsElapsed, 0);
        }
    }
}

}  // namespace
}  // namespace mirandel
