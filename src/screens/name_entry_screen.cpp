// The name keyboard: 7 columns of 13 characters in 18-pixel cells from (10, 235), with ＯＫ, 削除 and 全削除
// above it. What the keys do to the name is in save/name_entry.
#include "screens/name_entry_screen.h"

#include "save/name_entry.h"
#include "screens/story_dialogue.h"
#include "state/arith.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

constexpr int kCell = 18, kLeft = 10, kTop = 235;

void showName(Game& g) {
    Surface& p = g.surf.P2;
    fillBox(p, 15, 180, 118, 18, kOliveBrown);
    setTextColour(p, kYellow);
    printAt(p, 20, 184, g.s.slotLabels[3]);
}

void drawKeyboard(Surface& p) {
    for (int i = 0; i <= kNameKeyColumns; ++i) drawLine(p, kLeft + kCell * i, kTop, 0, 235, kOliveBrown);
    for (int j = 0; j <= kNameKeyRows; ++j)
        drawLine(p, kLeft, kTop + kCell * j, kCell * kNameKeyColumns, 0, kOliveBrown);
}

void drawKeys(Surface& p) {
    for (int i = 0; i < kNameKeyColumns; ++i)
        for (int j = 0; j < kNameKeyRows; ++j) {
            printAt(p, 14 + kCell * i, 239 + kCell * j, nameKeyCharacter(kNameKeyRows * i + j + 1));
        }
}

void showMainMenu(Game& g) {
    drawEmptyBoard(g);
    drawMainMenu(g);
    drawDataLabel(g, "ＮＥＷ");
    drawHeader(g);
    redrawMap(g);
}

// The three buttons share a row whose top line counts; the keys run from just inside the grid's left
// line to its bottom line.
NameKeyPress nameKeyAt(int x, int y) {
    const bool buttonRow = y >= 208 && y < 227;
    if (buttonRow && x > 9 && x < 48) return {NameKey::kOk};
    if (buttonRow && x > 53 && x < 93) return {NameKey::kDelete};
    if (buttonRow && x > 98 && x < 138) return {NameKey::kDeleteAll};
    if (x > 10 && x <= 135 && y >= 236 && y <= 468)
        return {NameKey::kCharacter, (x - kLeft) / kCell * kNameKeyRows + (y - kTop) / kCell + 1};
    return {};
}

}  // namespace

void openNameEntry(Game& g) {
    Surface& p = g.surf.P2;
    const NameEntryOpening opening = startNameEntry(g.s);
    // The item that led here is framed in red: the story start, or the free-build item and the caption.
    const int r = opening.storyStart ? 34 : 9;
    frameBox(p, 14, r, 120, 18, kRed);
    frameBox(p, 15, r + 1, 118, 16, kRed);
    if (opening.fromTitle) fillBox(p, 5, 61, 137, 55, kDarkBlue);
    fillBox(p, 5, 91, 137, 385, kDarkBlue);
    drawKeyboard(p);
    for (int left : {9, 53, 98}) {
        const int w = left == 9 ? 39 : 40;
        fillBox(p, left, 207, w, 20, kOliveBrown);
        frameBox(p, left, 207, w, 20, kYellow);
    }
    fillBox(p, 15, 180, 118, 18, kOliveBrown);
    setTextColour(p, kYellow);
    printAt(p, 49, 163, opening.fromTitle ? tr("名前入力") : tr("名前変更"));
    printAt(p, 18, 212, tr("ＯＫ"));
    printAt(p, 60, 212, tr("削除"));
    printAt(p, 98, 212, tr("全削除"));
    drawKeys(p);
}

void nameEntryClick(Game& g, int x, int y) {
    const NameEntryOutcome outcome = pressNameKey(g.s, nameKeyAt(x, y));
    if (outcome.result == NameEntryResult::kRefused) return;
    playSound(g, outcome.sound);
    if (outcome.result == NameEntryResult::kEdited) return showName(g);
    showMainMenu(g);
    if (outcome.stageIntro != 0) showStageIntro(g, outcome.stageIntro);
}

namespace {

// The keyboard's cells are counted in whole pixels.
void onNameEntryPress(Game& g, const Press& p) {
    nameEntryClick(g, static_cast<int>(roundHalfEven(p.x)), static_cast<int>(roundHalfEven(p.y)));
}

}  // namespace

constinit const Screen kNameEntryScreen = {"name entry", &mode::equals<mode::kNameEntry>, &onNameEntryPress,
                                           nullptr};

}  // namespace mirandel
