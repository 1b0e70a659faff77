// The game's start-up and its way out: the fresh game and the title picture the start-up leaves, the hidden
// right press on the gate icon that leads back to the title, and the unload.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game_session.h"
#include "state/state_fields.h"
#include "ui/sprite_sheet.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

using Sounds = std::vector<int>;
using Commands = std::vector<std::string>;

class StartUpTest : public GameSessionTest {
  protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(session().start());
    }

    // Everything a press could change that the player would notice.
    struct Snapshot {
        std::string state;
        Image frame, map, panel;
    };
    Snapshot snapshot() {
        std::ostringstream json;
        writeStateJson(state(), json);
        const Surfaces& s = game().surf;
        return {json.str(), s.F1.img, s.P1.img, s.P2.img};
    }
    void expectUnchanged(const Snapshot& before) {
        const Snapshot after = snapshot();
        EXPECT_EQ(after.state, before.state);
        // Whole pictures are compared quietly: a difference is reported, not printed.
        EXPECT_TRUE(after.frame.px == before.frame.px) << "the window frame changed";
        EXPECT_TRUE(after.map.px == before.map.px) << "the map changed";
        EXPECT_TRUE(after.panel.px == before.panel.px) << "the side panel changed";
    }
};

TEST_F(StartUpTest, LeavesAFreshGameOnTheTitleInSilence) {
    const GameState& s = state();
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            EXPECT_EQ(s.tileMap[x][y], x == kEntranceX && y == kEntranceY ? 1 : 0) << x << ", " << y;
    EXPECT_EQ(s.funds, Currency::fromYen(10'000'000));
    EXPECT_EQ(s.admissionFee, 50);
    EXPECT_EQ(s.uiMode, 0);
    EXPECT_EQ(s.storyProgress, 1);
    EXPECT_EQ(s.slotLabels[0], "     データ １");
    EXPECT_EQ(s.slotLabels[1], "     データ ２");
    EXPECT_EQ(s.slotLabels[2], "     データ ３");
    EXPECT_EQ(s.appDir, std::filesystem::current_path().string());
    EXPECT_EQ(s.parkFlags, (std::array<Byte, 6>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(s.adFreshness, (std::array<Byte, 4>{100, 100, 100, 100}));
    EXPECT_EQ(s.adviceGiven, std::string(49, '0'));
    EXPECT_EQ(effects(), Sounds{});
    EXPECT_EQ(music(), Commands{});
}

struct PalettePixel {
    const char* what;
    Surface Surfaces::*surface;
    int x, y;
    int colour;
};

TEST_F(StartUpTest, DrawsTheTitlePicture) {
    std::vector<PalettePixel> cases = {
        {"LOAD box, top left", &Surfaces::P2, 8, 63, kOliveBrown},
        {"LOAD box, bottom right", &Surfaces::P2, 139, 151, kOliveBrown},
        // Corners of the version label's box, clear of its text.
        {"version box", &Surfaces::P1, 371, 212, kLightGreen},
        {"version box", &Surfaces::P1, 371, 222, kLightGreen},
        {"version box", &Surfaces::P1, 423, 212, kLightGreen},
        {"version box", &Surfaces::P1, 423, 223, kLightGreen},
        {"outline of cell (0, 0)", &Surfaces::P1, 0, 0, kDarkBlue},
        {"outline of cell (0, 0)", &Surfaces::P1, 29, 29, kDarkBlue},
        {"outline of cell (15, 0)", &Surfaces::P1, 450, 0, kDarkBlue},
        {"outline of cell (15, 15)", &Surfaces::P1, 479, 479, kDarkBlue},
        // The entrance is a road in the state already, but the map was drawn before it was laid.
        {"entrance still empty ground", &Surfaces::P1, 240, 450, kDarkBlue},
    };
    // "ver1.021" ends inside its box: the box's last columns stay light green.
    for (int y = 212; y <= 223; ++y)
        for (int x = 421; x <= 423; ++x)
            cases.push_back({"version box, right of the text", &Surfaces::P1, x, y, kLightGreen});
    // Free build, story from the start, and the three slots.
    for (int y : {9, 34, 81, 106, 131}) {
        cases.push_back({"button light edge", &Surfaces::P2, 14, y, kWhite});
        cases.push_back({"button shadow, bottom", &Surfaces::P2, 135, y + 18, kBlack});
        cases.push_back({"button shadow, right", &Surfaces::P2, 134, y + 1, kBlack});
        cases.push_back({"button inner shadow", &Surfaces::P2, 20, y + 17, kDarkGreen});
        // Every label, the longest (ストーリーを初めから) too, leaves the button's right edge whole.
        for (int edge = y + 2; edge <= y + 16; ++edge)
            cases.push_back({"button inner right edge", &Surfaces::P2, 133, edge, kDarkGreen});
    }
    for (const PalettePixel& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << " at (" << c.x << ", " << c.y << ")");
        EXPECT_EQ((game().surf.*c.surface).img.at(c.x, c.y), paletteRgb(c.colour));
    }
}

TEST_F(StartUpTest, TilesTheWindowFrameWithTheFrameTexture) {
    // 30 x 15 tiles of the sheet's frame texture: a strip along the top and one at y 487 below the map, then
    // columns at x 0, 490 and 648 over them; the window's edges clip them. Each tile is compared whole, so
    // one placed a pixel off shows even where the texture is plain.
    const struct {
        int x, y;
    } tiles[] = {
        {0, 0},      // the top strip and the left column meet
        {240, 487},  // below the map, where the gate icon goes
        {490, 30},   // between the map and the side panel
        {648, 495},  // the bottom right corner, clipped
    };
    const Image& frame = game().surf.F1.img;
    const Image& sheetImage = spriteSheet();
    for (const auto& t : tiles)
        for (int dy = 0; dy < 15 && t.y + dy < frame.h; ++dy)
            for (int dx = 0; dx < 30 && t.x + dx < frame.w; ++dx)
                ASSERT_EQ(frame.at(t.x + dx, t.y + dy),
                          sheetImage.at(sheet::kFrameX + dx, sheet::kFrameY + dy))
                    << "(" << t.x + dx << ", " << t.y + dy << ")";
}

struct FramePress {
    const char* what;
    int uiMode;
    bool right;
    double x, y;
    // Through the window's routing. Below y 490 the map takes the press first, so the frame's own bound
    // there is tried on its handler directly.
    bool window = true;
};

TEST_F(StartUpTest, FramePressesOtherThanARightPressOnTheGateInTheMainMenuDoNothing) {
    const FramePress cases[] = {
        {"right on the title", 0, true, 265, 495},
        {"left on the title", 0, false, 265, 495},
        {"left in the main menu", 4, false, 265, 495},
        {"right on the gate's left bound", 4, true, 249, 495},
        {"right on the gate's right bound", 4, true, 281, 495},
        {"right on the gate's top bound", 4, true, 265, 487, false},
    };
    for (const FramePress& c : cases) {
        SCOPED_TRACE(c.what);
        // Funds a fresh game would not have, so that a stray return to the title shows in the state.
        run("set uiMode " + std::to_string(c.uiMode) + "\nset funds 5");
        const Snapshot before = snapshot();
        if (c.window) {
            window(c.x, c.y, c.right);
        } else {
            onFramePress(game(), c.right ? MouseButton::Right : MouseButton::Left, c.x, c.y);
        }
        expectUnchanged(before);
        EXPECT_EQ(effects(), Sounds{});
        EXPECT_EQ(music(), Commands{});
    }
}

TEST_F(StartUpTest, RightPressOnTheGateInTheMainMenuAndYesReturnToTheTitle) {
    const Image title = game().surf.P2.img;
    // Something else on the panel, so that the title is seen to be drawn again.
    std::fill(game().surf.P2.img.px.begin(), game().surf.P2.img.px.end(), paletteRgb(kRed));
    run("set uiMode 4\nset funds 5");
    window(265, 495, true);
    EXPECT_EQ(music(), Commands{});
    window(191, 257);  // yes
    EXPECT_EQ(state().funds, Currency::fromYen(10'000'000));
    EXPECT_EQ(state().uiMode, 0);
    EXPECT_TRUE(game().surf.P2.img.px == title.px) << "the title menu is not drawn";
    EXPECT_EQ(music(), (Commands{"STOP bgm", "CLOSE bgm"}));
}

TEST_F(StartUpTest, ExitStopsTheMusicPlaysTheClosingSoundAndEndsTheRun) {
    EXPECT_FALSE(session().runLine("exit"));
    EXPECT_EQ(music(), (Commands{"STOP bgm", "CLOSE bgm"}));
    EXPECT_EQ(effects(), Sounds{1});
    EXPECT_TRUE(session().frontEnd().quitRequested());
    EXPECT_THROW(session().runLine("tick"), ScriptError);
}

}  // namespace
}  // namespace mirandel::testing
