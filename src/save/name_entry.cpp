// The name keyboard: 7 columns of 13 characters in 18-pixel cells from (10, 235), with ＯＫ, 削除 and 全削除
// above it. A name holds at most eight characters and must not be blank to be confirmed.
#include "save/name_entry.h"

#include <string>
#include <string_view>

#include "screens/story_dialogue.h"
#include "state/arith.h"
#include "state/shared_fields.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"

namespace mirandel {

namespace {

// Read column by column: character 13 i + j + 1 is column i, row j. The last one is a blank.
constexpr std::string_view kKeys =
    "アイウエオヤユヨワンャェ５カキクケコラリルレロュォ６サシスセソガギグゲゴョ０７タチツテトザジズゼゾッ１８"
    "ナニヌネノダヂヅデドァ２９ハヒフヘホバビブベボィ３－マミムメモパピプペポゥ４ ";
constexpr int kColumns = 7, kRows = 13, kCell = 18, kLeft = 10, kTop = 235;
constexpr std::size_t kMaxName = 8;

// Name entry opened from the title (any of its modes, the ending just drawn included) rather than from
// the caption of the main menu.
bool fromTitle(int m) {
    return mode::isTitleScreen(m) || m == mode::kEndingDrawn;
}

void showName(Game& g) {
    Surface& p = g.surf.P2;
    fillBox(p, 15, 180, 118, 18, kOliveBrown);
    setTextColour(p, kYellow);
    printAt(p, 20, 184, g.s.slotLabels[3]);
}

void drawKeyboard(Surface& p) {
    for (int i = 0; i <= kColumns; ++i) drawLine(p, kLeft + kCell * i, kTop, 0, 235, kOliveBrown);
    for (int j = 0; j <= kRows; ++j) drawLine(p, kLeft, kTop + kCell * j, kCell * kColumns, 0, kOliveBrown);
}

void drawKeys(Surface& p) {
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            printAt(p, 14 + kCell * i, 239 + kCell * j, midChars(kKeys, std::size_t(kRows * i + j + 1), 1));
        }
}

void confirmName(Game& g) {
    g.s.uiMode = mode::kMainMenu;
    playSound(g, 1);
    drawEmptyBoard(g);
    drawMainMenu(g);
    drawDataLabel(g, "ＮＥＷ");
    drawHeader(g);
    redrawMap(g);
    // A story's first stage opens with the investor's words, again if the park is renamed before it trades.
    if (g.s.monthsElapsed == 0 && g.s.gameMode == 1) showStageIntro(g, 1);
}

}  // namespace

void openNameEntry(Game& g) {
    Surface& p = g.surf.P2;
    const bool title = fromTitle(g.s.uiMode);
    g.s.slotLabels[3].clear();
    // The item that led here is framed in red: the story start, or the free-build item and the caption.
    const int r = titleItem(g.s) == kStoryItem ? 34 : 9;
    frameBox(p, 14, r, 120, 18, kRed);
    frameBox(p, 15, r + 1, 118, 16, kRed);
    if (title) fillBox(p, 5, 61, 137, 55, kDarkBlue);
    fillBox(p, 5, 91, 137, 385, kDarkBlue);
    drawKeyboard(p);
    for (int left : {9, 53, 98}) {
        const int w = left == 9 ? 39 : 40;
        fillBox(p, left, 207, w, 20, kOliveBrown);
        frameBox(p, left, 207, w, 20, kYellow);
    }
    fillBox(p, 15, 180, 118, 18, kOliveBrown);
    setTextColour(p, kYellow);
    printAt(p, 49, 163, title ? "名前入力" : "名前変更");
    g.s.uiMode = mode::kNameEntry;
    printAt(p, 18, 212, "ＯＫ");
    printAt(p, 60, 212, "削除");
    printAt(p, 98, 212, "全削除");
    drawKeys(p);
}

void nameEntryClick(Game& g, int x, int y) {
    std::string& name = g.s.slotLabels[3];
    const bool buttonRow = y >= 208 && y < 227;
    if (buttonRow && x > 9 && x < 48 && name > std::string(9, ' ')) return confirmName(g);
    if (buttonRow && x > 53 && x < 93) {
        if (name.empty()) return;
        playSound(g, 1);
        name = midChars(name, 1, charCount(name) - 1);
    } else if (buttonRow && x > 98 && x < 138) {
        if (name.empty()) return;
        playSound(g, 1);
        name.clear();
    } else if (x > 10 && x <= 135 && y >= 236 && y <= 468 && charCount(name) < kMaxName) {
        playSound(g, 1);
        const int key = (x - kLeft) / kCell * kRows + (y - kTop) / kCell + 1;
        name += midChars(kKeys, std::size_t(key), 1);
    } else {
        return;
    }
    showName(g);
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
