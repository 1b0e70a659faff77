// Title items: a free-build park or a story from its first stage, both named first; after the story's
// ending a right press on free build carries on with the finished park; the three saved slots; while the
// park-data collection is shown, its entries; and on the map, once the story is cleared, its two bonuses.
// What the starts and the bonuses change is decided by the story's title rules, what a load brings by the
// saved-game rules; this screen plays the sounds and paints what they did.
#include "screens/title_screen.h"

#include <string>

#include "save/resume_file.h"
#include "save/slot_file.h"
#include "screens/collection_screen.h"
#include "screens/name_entry_screen.h"
#include "screens/slot_loading.h"
#include "screens/trading_screen.h"
#include "sim/game_start.h"
#include "state/shared_fields.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "story/title_bonus.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/monthly_report.h"
#include "ui/panel_widgets.h"
#include "ui/park_loading_view.h"
#include "ui/sprite_sheet.h"
#include "ui/title_menu.h"

namespace mirandel {

namespace {

// The finished park carried on in free build is shown as after loading a slot.
void showContinuedPark(Game& g) {
    drawMonthlyReport(g);
    drawHeaderBackground(g);
    drawCaption(g);
    clearCommandArea(g);
    redrawMap(g);
    drawMainMenu(g);
    drawHeader(g);
    drawStatus(g);
    drawDataLabel(g, "ﾃﾞｰﾀ" + midChars("？１２３", std::size_t(g.s.currentSlot) + 1, 1));
}

void pressFreeBuild(Game& g, const Press& p) {
    if (startFreeBuild(g.s, p.right()).continuesPark) return showContinuedPark(g);
    openNameEntry(g);
}

void pressStory(Game& g, const Press&) {
    startStory(g.s);
    openNameEntry(g);
}

// A slot that cannot be read starts a fresh park instead, so the game is entered either way.
template <int Slot>
void loadSavedSlot(Game& g, const Press&) {
    loadSlot(g, slotFileName(Slot), Slot);
    finishSlotLoad(g, Slot);
    g.s.uiMode = mode::kMainMenu;
}

// "つづきから": the game closed in the middle, brought back as a slot is loaded, under its own name, slot
// and data label. The file stays: it is this very game, and the next close or month writes it anew.
void continueClosedGame(Game& g) {
    const ResumePoint point = std::move(*g.resumeOffer);
    g.resumeOffer.reset();
    loadResumePoint(g.s, *g.pf.random, point);
    drawLoadedPark(g);
    // The main menu left after a month stands on what the trading screen left of its frame.
    if (point.look.menuOnTradingFrame) {
        fillBox(g.surf.P2, 5, 94, 137, 294, kOliveBrown);
        g.look.menuOnTradingFrame = true;
        drawMainMenu(g);
    }
    drawCaption(g);
    drawDataLabel(g, point.look.dataLabel);
}

// Any other way into a game starts another one: the closed game is no longer offered nor kept.
void leaveClosedGame(Game& g) {
    g.resumeOffer.reset();
    removeResumeFile();
}

// Every title item that leads into a game ends the same way: music, the map's font, the gate icon.
void enterGame(Game& g) {
    playSound(g, 1);
    startMusic(g);
    setFontSize(g.surf.P1, 9);
    paintScaled(g.surf.F1, g.surf.sheet, 250, 489, sheet::kCell, sheet::kCell, sheet::kGateX, sheet::kGateY,
                sheet::kCell, sheet::kCell);
    g.pf.frontEnd->present();
}

struct Item {
    Rect rect;  // any x of the panel's width
    void (*action)(Game& g, const Press& p);
};

constexpr Rect kContinueButton{-kOpen, kContinueButtonRow, kOpen, kContinueButtonRow + 18};

constexpr Item kItems[] = {
    {{-kOpen, 81, kOpen, 99}, &loadSavedSlot<0>},
    {{-kOpen, 106, kOpen, 124}, &loadSavedSlot<1>},
    {{-kOpen, 131, kOpen, 149}, &loadSavedSlot<2>},
    {{-kOpen, 9, kOpen, 27}, &pressFreeBuild},  // "      自由作成"
    {{-kOpen, 34, kOpen, 52}, &pressStory},     // "ストーリーを初めから"
};

void onTitlePress(Game& g, const Press& p) {
    if (g.s.uiMode == mode::kEndingLive) stopMusic(g);
    // Only on the title as start-up draws it: the collection's list covers the group.
    if (g.resumeOffer && g.s.uiMode == mode::kTitle && kContinueButton.contains(p.x, p.y)) {
        continueClosedGame(g);
        return enterGame(g);
    }
    if (const Item* item = buttonAt(kItems, p.x, p.y)) {
        leaveClosedGame(g);
        item->action(g, p);
        return enterGame(g);
    }
    // A park of the collection that cannot be read changes nothing, not even the sound.
    if (g.s.uiMode != mode::kCollection) return;
    if (const int entry = collectionEntryAt(g.s, p.y); entry > 0 && loadCollectionPark(g, entry)) {
        leaveClosedGame(g);
        enterGame(g);
    }
}

void onTitleMapPress(Game& g, const Press& p, Cell cell) {
    if (grantTitleBonus(g.s, p.right(), cell) != TitleBonus::None) playSound(g, 2);
}

}  // namespace

constinit const Screen kTitleScreen = {"title", &mode::isTitleScreen, &onTitlePress, &onTitleMapPress};

}  // namespace mirandel
