// The give-up question: a small box in the style of the game's notices with a yes and a no button. Any
// press but yes answers no, so the park is never lost by a press that was not meant for it.
#include "screens/give_up_screen.h"

#include "save/resume_file.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/media.h"
#include "ui/title_menu.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

constexpr int kBoxX = 110, kBoxY = 178, kBoxW = 260, kBoxH = 92;

void drawButtonBox(Surface& m, const Rect& r, std::string_view label) {
    const int x = static_cast<int>(r.left), y = static_cast<int>(r.top);
    const int w = static_cast<int>(r.right - r.left), h = static_cast<int>(r.bottom - r.top);
    fillBox(m, x, y, w, h, kOliveBrown);
    frameBox(m, x, y, w, h, kLightGreen);
    const std::string text = tr(label);
    printAt(m, x + (w + 1 - textWidth(m, text)) / 2, y + 5, text, x + w - 2);
}

void printCentredLine(Surface& m, int y, std::string_view msgid) {
    const std::string text = tr(msgid);
    printAt(m, kBoxX + (kBoxW + 1 - textWidth(m, text)) / 2, y, text, kBoxX + kBoxW - 4);
}

void restoreMap(Game& g) {
    Surface& m = g.surf.P1;
    restorePicture(m, std::move(g.dialog.underGiveUp));
    m.text = g.dialog.underGiveUpText;
    g.dialog.underGiveUp = KeptPicture();
}

// What the gate icon's press has always done: the park is given up and nothing is left to continue.
void giveUpPark(Game& g) {
    restoreMap(g);
    removeResumeFile();
    newGame(g.s);
    drawTitleMenu(g);
    g.s.uiMode = mode::kTitle;
    stopMusic(g);
}

void onGiveUpMapPress(Game& g, const Press& p, Cell) {
    if (kGiveUpYes.contains(p.x, p.y)) return giveUpPark(g);
    cancelGiveUpDialog(g);
}

void onGiveUpPanelPress(Game& g, const Press&) {
    cancelGiveUpDialog(g);
}

}  // namespace

void openGiveUpDialog(Game& g) {
    Surface& m = g.surf.P1;
    g.dialog.underGiveUp = keepPicture(m);
    g.dialog.underGiveUpText = m.text;
    g.s.uiMode = mode::kGiveUp;
    setFontSize(m, 9);
    fillBox(m, kBoxX, kBoxY, kBoxW, kBoxH, kDarkBlue);
    frameBox(m, kBoxX, kBoxY, kBoxW, kBoxH, kLightGreen);
    setTextColour(m, kYellow);
    printCentredLine(m, kBoxY + 12, N_("この遊園地をあきらめて、"));
    printCentredLine(m, kBoxY + 30, N_("タイトルに戻りますか？"));
    setTextColour(m, kWhite);
    drawButtonBox(m, kGiveUpYes, N_("はい"));
    drawButtonBox(m, kGiveUpNo, N_("いいえ"));
    m.text = g.dialog.underGiveUpText;
}

bool cancelGiveUpDialog(Game& g) {
    if (g.s.uiMode != mode::kGiveUp) return false;
    restoreMap(g);
    g.s.uiMode = mode::kMainMenu;
    return true;
}

constinit const Screen kGiveUpScreen = {"give-up question", &mode::equals<mode::kGiveUp>, &onGiveUpPanelPress,
                                        &onGiveUpMapPress};

}  // namespace mirandel
