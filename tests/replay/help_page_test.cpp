// The how-to-play page (F1, `key F1` in scripts): drawn over the map in the game's style, closed by any
// press, which does nothing else, and leaving the map exactly as it was, whatever it showed.
#include <string>
#include <vector>

#include "construction_session.h"
#include "reference_picture.h"
#include "screens/help_screen.h"
#include "ui/surface.h"

namespace mirandel::testing {
namespace {

class HelpPage : public ConstructionTest {
  protected:
    std::uint32_t mapAt(int x, int y) { return game().surf.P1.img.at(x, y); }
    // Whether any pixel of the colour lies in the w x h area at (x, y) of the map.
    bool anyPixel(int x, int y, int w, int h, int colour) {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (mapAt(x + dx, y + dy) == paletteRgb(colour)) return true;
        return false;
    }
};

TEST_F(HelpPage, IsDrawnOverTheMapInTheGamesStyle) {
    run("key F1");
    EXPECT_TRUE(game().dialog.helpOpen);
    expectPicture(game().surf.P1.img, "help", "help_page.png");
    // The dark blue box in its light green frame; the title and headings yellow, the text white.
    EXPECT_EQ(mapAt(kHelpLeft, kHelpTop), paletteRgb(kDarkBlue));
    EXPECT_EQ(mapAt(kHelpLeft + kHelpWidth, kHelpTop + kHelpHeight), paletteRgb(kDarkBlue));
    EXPECT_EQ(mapAt(kHelpLeft - 1, 200), paletteRgb(kLightGreen));
    EXPECT_EQ(mapAt(kHelpLeft + kHelpWidth + 1, 200), paletteRgb(kLightGreen));
    EXPECT_TRUE(anyPixel(150, 20, 180, 16, kYellow));
    EXPECT_TRUE(anyPixel(40, 60, 400, 60, kWhite));
    // No line runs into the right margin, where it would be cut off.
    const int margin = kHelpLeft + kHelpWidth - 20;
    for (int y = kHelpTop; y <= kHelpTop + kHelpHeight; ++y)
        for (int x = margin; x <= kHelpLeft + kHelpWidth; ++x)
            ASSERT_EQ(mapAt(x, y), paletteRgb(kDarkBlue)) << "ink at " << x << ", " << y;
}

// Each press closes the page and is spent on it: the title's free-build row, the map, the frame's gate.
TEST_F(HelpPage, AnyPressClosesItAndDoesNothingElse) {
    struct Case {
        const char* press;
    };
    const Case cases[] = {
        {"press panel left 70 18"},     // 自由作成
        {"press panel right 140 470"},  // the collection corner
        {"press map left 240 240"},
        {"press map right 10 10"},
        {"press window right 265 495"},  // the gate's place on the frame
        {"press window left 574 27"},    // 自由作成, through the window's routing
        {"press window left 5 5"},       // the frame itself
        {"key F1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        TearDown();
        SetUp();
        run("tick 3");
        const Image before = game().surf.P1.img;
        const TextState text = game().surf.P1.text;
        effects();
        music();
        run("key F1");
        ASSERT_NE(game().surf.P1.img.px, before.px);
        run(c.press);
        EXPECT_FALSE(game().dialog.helpOpen);
        EXPECT_EQ(state().uiMode, 0);
        EXPECT_TRUE(effects().empty());
        EXPECT_TRUE(music().empty());
        // The title's banner is back, and the map's text settings with it.
        EXPECT_TRUE(game().surf.P1.img.px == before.px);
        EXPECT_EQ(game().surf.P1.text.colour, text.colour);
        EXPECT_EQ(game().surf.P1.text.sizePt, text.sizePt);
        EXPECT_EQ(game().surf.P1.text.x, text.x);
        EXPECT_EQ(game().surf.P1.text.y, text.y);
        // The next press is the game's again.
        run("press panel left 70 18");
        EXPECT_EQ(state().uiMode, 2);
    }
}

// Over a dialog the mode still counts on, the page gives it back whole: the restaurant's type dialog keeps
// answering its presses on the map where the player sees it.
TEST_F(HelpPage, ADialogUnderThePageIsThereAgainAfterwards) {
    openTab(26);
    run("set selection 6\nset monthsElapsed 19");
    mapCell(5, 5);
    ASSERT_EQ(state().uiMode, 5);
    effects();
    const Image dialog = game().surf.P1.img;
    run("key F1");
    map(350, 235);  // spent on closing the page
    EXPECT_EQ(state().uiMode, 5);
    EXPECT_TRUE(game().surf.P1.img.px == dialog.px);
    EXPECT_TRUE(effects().empty());
    map(350, 235);  // the dialog's first row
    EXPECT_EQ(effects(), std::vector<int>{2});
}

// The page changes nothing of the game: after the ending the investor's face goes on drawing its chance
// under it, and only the painting waits for the page to close.
TEST_F(HelpPage, TheTimerDoesNotPaintOverIt) {
    run("set uiMode 250\nkey F1");
    const Image page = game().surf.P1.img;
    run("tick 30");
    EXPECT_TRUE(game().surf.P1.img.px == page.px);
}

}  // namespace
}  // namespace mirandel::testing
