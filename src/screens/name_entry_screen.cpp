// The name keyboard: 7 columns of 13 characters in 18-pixel cells from (10, 235), with ＯＫ, 削除 and 全削除
// above it, and above those on the right the key that turns to the other page (katakana or Latin letters).
// What the keys do to the name is in save/name_entry.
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
#include "ui/note.h"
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

// The page key, in the buttons' style; it names the page it turns to.
constexpr Rect kPageKey{98, 138, 138, 158};

void drawPageKey(Surface& p, NameKeyPage page) {
    const int left = int(kPageKey.left), top = int(kPageKey.top);
    fillBox(p, left, top, 40, 20, kOliveBrown);
    frameBox(p, left, top, 40, 20, kYellow);
    setTextColour(p, kYellow);
    printAt(p, left + 5, top + 5, page == NameKeyPage::kKana ? tr("ＡＢＣ") : tr("カナ"), left + 39);
}

void drawKeys(Surface& p, NameKeyPage page) {
    for (int i = 0; i < kNameKeyColumns; ++i)
        for (int j = 0; j < kNameKeyRows; ++j) {
            printAt(p, 14 + kCell * i, 239 + kCell * j, nameKeyCharacter(kNameKeyRows * i + j + 1, page));
        }
}

// The keys' cells cleared and lettered anew for the page.
void showPage(Game& g) {
    Surface& p = g.surf.P2;
    for (int i = 0; i < kNameKeyColumns; ++i)
        for (int j = 0; j < kNameKeyRows; ++j)
            fillBox(p, kLeft + 1 + kCell * i, kTop + 1 + kCell * j, kCell - 2, kCell - 2, kDarkBlue);
    drawPageKey(p, g.dialog.namePage);
    setTextColour(p, kYellow);
    drawKeys(p, g.dialog.namePage);
}

// The page the keyboard opens on: katakana in Japanese, the Latin letters where the catalog says so, as a
// player of a language written in them types in those first.
// TRANSLATORS: not shown; the name keyboard's first page. "ABC" opens it on the Latin letters, anything
// else on the katakana.
constexpr std::string_view kFirstPage = N_("名前入力の最初のページ：カナ");

NameKeyPage firstPage() {
    return tr(kFirstPage) == "ABC" ? NameKeyPage::kLatin : NameKeyPage::kKana;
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
NameKeyPress nameKeyAt(int x, int y, NameKeyPage page) {
    const bool buttonRow = y >= 208 && y < 227;
    if (buttonRow && x > 9 && x < 48) return {NameKey::kOk};
    if (buttonRow && x > 53 && x < 93) return {NameKey::kDelete};
    if (buttonRow && x > 98 && x < 138) return {NameKey::kDeleteAll};
    if (x > 10 && x <= 135 && y >= 236 && y <= 468)
        return {NameKey::kCharacter, (x - kLeft) / kCell * kNameKeyRows + (y - kTop) / kCell + 1, page};
    return {};
}

}  // namespace

void openNameEntry(Game& g) {
    Surface& p = g.surf.P2;
    const NameEntryOpening opening = startNameEntry(g.s);
    g.dialog.namePage = firstPage();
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
    printInPlaceOf(p, 49, 163, opening.fromTitle ? N_("名前入力") : N_("名前変更"));
    // A translation is centred inside the button's frame.
    printCentredIn(p, 18, 212, N_("ＯＫ"), 10, 47);
    printCentredIn(p, 60, 212, N_("削除"), 54, 92);
    printCentredIn(p, 98, 212, N_("全削除"), 99, 137);
    drawPageKey(p, g.dialog.namePage);
    setTextColour(p, kYellow);
    drawKeys(p, g.dialog.namePage);
}

namespace {

// A key that was refused says why, where the reason is not plain to see: a ninth letter, OK on no name.
void noteRefusedKey(Game& g, NameKey key) {
    if (key == NameKey::kCharacter) showNote(g, tr("名前は８文字までです。"));
    if (key == NameKey::kOk) showNote(g, tr("名前を入力して下さい。"));
}

}  // namespace

void nameEntryClick(Game& g, int x, int y) {
    // The page key changes nothing of the game, only which characters the keys type.
    if (kPageKey.contains(x, y)) {
        g.dialog.namePage =
            g.dialog.namePage == NameKeyPage::kKana ? NameKeyPage::kLatin : NameKeyPage::kKana;
        playSound(g, 1);
        return showPage(g);
    }
    const NameKeyPress press = nameKeyAt(x, y, g.dialog.namePage);
    const NameEntryOutcome outcome = pressNameKey(g.s, press);
    if (outcome.result == NameEntryResult::kRefused) return noteRefusedKey(g, press.key);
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
