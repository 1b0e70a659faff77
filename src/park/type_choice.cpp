// Restaurant and shop types. The second type becomes available after 18 months (shops 24), the third after
// 30 (shops 36); until then the placed kind stays the first type.
#include "park/type_choice.h"

#include <array>
#include <string_view>

#include "app/media.h"
#include "park/dialog_cells.h"
#include "park/placement_menu.h"
#include "ui/draw.h"
#include "ui/map_view.h"

namespace mirandel {

namespace {

struct TypeTexts {
    std::string_view title;
    std::array<std::string_view, 3> rows;
    int thirdRowAfter;  // months traded before the third type is offered
};

constexpr TypeTexts kRestaurant = {
    "＜レストラン＞ ", {"ハンバーガー屋  ", "洋食屋（定食）", "和食屋（寿司）"}, 30};
constexpr TypeTexts kShop = {"＜ みやげ屋 ＞", {"キャラクターグッズ", "菓子詰合せ ", "高価特産物 "}, 36};
// Codes of the three types relative to the first: 6, 10, 12 for restaurants and 7, 11, 13 for shops.
constexpr std::array<int, 3> kTypeOffset = {0, 4, 6};

Byte& anchorCode(GameState& s) {
    return s
        .tileMap[dialogCell::at(s, dialogCell::kTypeAnchorX)][dialogCell::at(s, dialogCell::kTypeAnchorY)];
}

const TypeTexts& textsFor(int kind) {
    return kind == 6 ? kRestaurant : kShop;
}

bool thirdRowShown(const GameState& s, int kind) {
    return s.monthsElapsed > textsFor(kind).thirdRowAfter;
}

void drawRowFrames(Game& g) {
    const int chosen = dialogCell::at(g.s, dialogCell::kTypeRow);
    for (int i = 0; i < 3; ++i)
        frameBox(g.surf.P1, 307, 209 + 19 * i, 159, 15, i == chosen ? kYellow : kDarkBlue);
    g.pf.frontEnd->present();
}

}  // namespace

void openTypeChoice(Game& g, int cx, int cy) {
    Surface& m = g.surf.P1;
    dialogCell::at(g.s, dialogCell::kTypeAnchorX) = static_cast<Byte>(cx);
    dialogCell::at(g.s, dialogCell::kTypeAnchorY) = static_cast<Byte>(cy);
    g.s.uiMode = 5;
    dialogCell::at(g.s, dialogCell::kTypeRow) = 0;
    const int kind = g.s.tileMap[cx][cy];
    const TypeTexts& t = textsFor(kind);
    fillBox(m, 302, 182, 175, 85, kDarkBlue);
    setTextColour(m, kYellow);
    setCursor(m, 310, 188);
    printText(m, t.title);
    fillBox(m, 410, 186, 56, 16, kDarkGreen);
    frameBox(m, 410, 186, 56, 16, kLightGreen);
    setCursor(m, 427, 188);
    printText(m, "ＯＫ");
    const int rows = thirdRowShown(g.s, kind) ? 3 : 2;
    for (int i = 0; i < rows; ++i) {
        setCursor(m, 310, 211 + 19 * i);
        printText(m, t.rows[std::size_t(i)]);
    }
    drawRowFrames(g);
}

void typeChoiceClick(Game& g, double x, double y) {
    if (!(x >= 307 && x <= 462 && y >= 186 && y <= 262)) return;
    GameState& s = g.s;
    Byte& code = anchorCode(s);
    Byte& row = dialogCell::at(s, dialogCell::kTypeRow);
    if (x > 410 && y < 202) {
        code = static_cast<Byte>(code + kTypeOffset[row]);
        s.uiMode = kOtherTab;
        playSound(g, 2);
        redrawMap(g);
        return;
    }
    if (y < 226) {
        row = 0;
    } else if (y > 225 && y < 246) {
        row = 1;
    } else if (y > 245 && thirdRowShown(s, code)) {
        row = 2;
    } else {
        return;
    }
    playSound(g, 2);
    drawRowFrames(g);
}

}  // namespace mirandel
