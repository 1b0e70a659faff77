// The save/load/rank menu on the side panel. The rules of saving and loading are in save/; this draws the
// menu and shows what they did.
#include "screens/save_menu_screen.h"

#include <array>

#include "save/save_menu.h"
#include "save/slot_file.h"
#include "screens/ranking_screen.h"
#include "screens/slot_loading.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "story/story_goal.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/note.h"
#include "ui/panel_widgets.h"
#include "ui/park_loading_view.h"
#include "ui/shown_names.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

constexpr std::array<int, 3> kSaveRows = {149, 173, 197};
constexpr std::array<int, 3> kLoadRows = {279, 303, 327};
constexpr int kRankingRow = 361;

constexpr Label kLabels[] = {
    {53, 129, N_("ＳＡＶＥ")},
    {53, 235, N_("ＬＯＡＤ")},
    {14, 251, N_("(注）現在、PLAY中の")},
    {24, 264, N_("ﾃﾞｰﾀが消えます。")},
};

void loadFromMenu(Game& g, int slot) {
    playSound(g, 2);
    loadSlot(g, slotFileName(slot), slot);
    finishSlotLoad(g, slot);
}

struct SlotButton {
    Rect rect;  // rows cover the panel's width
    void (*action)(Game& g, int slot);
    int slot;
};

constexpr SlotButton kSlotButtons[] = {
    {{-kOpen, 149, kOpen, 167}, &saveSlot, 0},     {{-kOpen, 173, kOpen, 191}, &saveSlot, 1},
    {{-kOpen, 197, kOpen, 215}, &saveSlot, 2},     {{-kOpen, 279, kOpen, 297}, &loadFromMenu, 0},
    {{-kOpen, 303, kOpen, 321}, &loadFromMenu, 1}, {{-kOpen, 327, kOpen, 345}, &loadFromMenu, 2},
};

// The ranking button's row counts its top line: 361 up to below 379.
bool onRankingButton(double y) {
    return y >= kRankingRow && y < kRankingRow + 18;
}

// Before any year has been ranked the button still does nothing, but says when it will, and in the story
// what the year's ranking must bring.
void noteNoRankingYet(Game& g) {
    showNote(g, tr("最初のランキングは、１年目の終わりに発表されます。"), tr(stageGoal(g.s.gameMode)));
}

void onSaveMenuPress(Game& g, const Press& p) {
    if (const SlotButton* b = buttonAt(kSlotButtons, p.x, p.y)) return b->action(g, b->slot);
    if (!onRankingButton(p.y)) return;
    if (rankingAvailable(g.s))
        openRankingDisplay(g);
    else
        noteNoRankingYet(g);
}

}  // namespace

void openSaveMenu(Game& g) {
    enterSaveMenu(g.s);
    playSound(g, 1);
    clearCommandArea(g);
    drawSaveLoadMenu(g);
}

void drawSaveLoadMenu(Game& g) {
    Surface& p = g.surf.P2;
    setTextColour(p, kBlack);
    fillBox(p, 5, 116, 137, 270, kOliveBrown);
    // The save, load and ranking groups.
    fillBox(p, 10, 120, 127, 100, kDarkGreen);
    fillBox(p, 10, 226, 127, 124, kDarkGreen);
    fillBox(p, 10, 356, 127, 26, kDarkGreen);
    fillBox(p, 24, 127, 100, 14, kLightGreen);
    fillBox(p, 24, 233, 100, 14, kLightGreen);
    printLabels(p, kLabels);
    for (std::size_t k = 0; k < 3; ++k) {
        drawButton(g, kSaveRows[k], slotButtonLabel(g.s.slotLabels[k]));
        drawButton(g, kLoadRows[k], slotButtonLabel(g.s.slotLabels[k]));
    }
    drawButton(g, kRankingRow, tr("     ランキング"));
    g.pf.frontEnd->present();
}

void saveSlot(Game& g, int slot) {
    // The press was taken, so it sounds like every other pick; the result shows on the map.
    playSound(g, 2);
    const SlotSave save = saveToSlot(g.s, slot);
    clearCommandArea(g);
    redrawMap(g);
    drawMainMenu(g);
    if (!save) return showFileMessage(g, save.message);
    // TRANSLATORS: %s is the slot's number, 1..3.
    showNote(g, trFill("データ%sにセーブしました。", {std::to_string(slot + 1)}));
}

constinit const Screen kSaveMenuScreen = {"save menu", &mode::equals<mode::kSaveMenu>, &onSaveMenuPress,
                                          nullptr};

}  // namespace mirandel
