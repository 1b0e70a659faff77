// The saving tests' fixture: a started game with the ways through the save/load/rank menu and the title's
// slots, and the state compared whole as the replay driver dumps it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game_session.h"
#include "state/state_fields.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/park_loading_view.h"
#include "ui/surface.h"

namespace mirandel::testing {

using Sounds = std::vector<int>;

class SavingTest : public GameSessionTest {
  protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(session().start());
    }

    // A free-build park named ア in the main menu, with the sounds of getting there forgotten.
    void startFreePark() {
        run("press panel left 70 18\npress panel left 15 240\npress panel left 25 215");
        ASSERT_EQ(state().uiMode, 4);
        effects();
        music();
    }
    void openSaveMenu() {
        panel(70, 373);
        ASSERT_EQ(state().uiMode, 34);
    }
    // Slot 0..2 from the menu, which is opened first.
    void saveTo(int slot) {
        openSaveMenu();
        panel(70, 158 + 24 * slot);
    }
    void loadFromMenu(int slot) {
        openSaveMenu();
        panel(70, 288 + 24 * slot);
    }
    void loadFromTitle(int slot) { panel(70, 90 + 25 * slot); }
    // The right press on the gate icon and yes: from the idle main menu back to the title.
    void backToTitle() {
        window(265, 495, true);
        window(191, 257);
        ASSERT_EQ(state().uiMode, 0);
    }

    static std::string json(const GameState& s) {
        std::ostringstream out;
        writeStateJson(s, out);
        return out.str();
    }
    // The map as a full redraw of the current state shows it.
    Image redrawnMap() {
        const Image shown = game().surf.P1.img;
        run("redraw");
        Image fresh = game().surf.P1.img;
        game().surf.P1.img = shown;
        return fresh;
    }
    int pixel(const Surface& s, int x, int y) {
        for (int c = 0; c < 16; ++c)
            if (s.img.at(x, y) == paletteRgb(c)) return c;
        return -1;
    }
    // Pixels of the colour in the rectangle (x, y)..(x + w, y + h).
    int countColour(const Surface& s, int x, int y, int w, int h, int colour) {
        int n = 0;
        for (int j = y; j <= y + h; ++j)
            for (int i = x; i <= x + w; ++i) n += s.img.at(i, j) == paletteRgb(colour);
        return n;
    }
    // The header as a load leaves it: the park's name on the caption, the data label, stage and status.
    void expectHeader(std::string_view dataLabel) {
        const Image shown = game().surf.P2.img;
        drawHeaderBackground(game());
        drawHeader(game());
        drawStatus(game());
        drawCaption(game());
        drawDataLabel(game(), dataLabel);
        bool same = true;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < shown.w; ++x) same = same && shown.at(x, y) == game().surf.P2.img.at(x, y);
        EXPECT_TRUE(same) << "the header is not the loaded park's with " << dataLabel;
        game().surf.P2.img = shown;
    }
    // The message box of a failed load or save: the text in yellow on dark blue, inside the box.
    void expectMapMessage(std::string_view text) {
        const Surface& map = game().surf.P1;
        const Image shown = map.img;
        showFileMessage(game(), text);
        EXPECT_TRUE(map.img.px == shown.px) << "the map does not say " << text;
        game().surf.P1.img = shown;
        // Around the box, the map is the park's, drawn afresh.
        const Image park = redrawnMap();
        bool same = true;
        for (int y = 0; y < park.h; ++y)
            for (int x = 0; x < park.w; ++x)
                if (x < 290 || x > 460 || y < 320 || y > 340) same = same && park.at(x, y) == shown.at(x, y);
        EXPECT_TRUE(same) << "the map around the message is not the park's";
        EXPECT_EQ(
            countColour(map, 290, 320, 170, 20, kDarkBlue) + countColour(map, 290, 320, 170, 20, kYellow),
            171 * 21);
        EXPECT_GT(countColour(map, 320, 325, 130, 12, kYellow), 100);
        // The text ends inside the box, not cut at its edge.
        EXPECT_EQ(countColour(map, 452, 320, 27, 20, kYellow), 0);
    }
};

}  // namespace mirandel::testing
