// Restaurant and shop types. The second type becomes available after 18 months (shops 24), the third after
// 30 (shops 36); until then the placed kind stays the first type.
#include "park/type_choice.h"

#include <array>
#include <string_view>

#include "park/catalogue.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/media.h"

namespace mirandel {

namespace {

struct TypeTexts {
    std::string_view title;
    std::array<std::string_view, 3> rows;
    int thirdRowAfter;  // months traded before the third type is offered
};

constexpr TypeTexts kRestaurantTexts = {
    "＜レストラン＞ ", {"ハンバーガー屋  ", "洋食屋（定食）", "和食屋（寿司）"}, 30};
constexpr TypeTexts kShopTexts = {"＜ みやげ屋 ＞", {"キャラクターグッズ", "菓子詰合せ ", "高価特産物 "}, 36};
// Codes of the three types relative to the first: 6, 10, 12 for restaurants and 7, 11, 13 for shops.
constexpr std::array<int, 3> kTypeOffset = {0, 4, 6};

constexpr Rect kOkCorner{410, -kOpen, kOpen, 202};

Byte& anchorCode(Game& g) {
    return g.s.tileMap[g.dialog.typeAnchor.x][g.dialog.typeAnchor.y];
}

const TypeTexts& textsFor(int kind) {
    return kind == kinds::kRestaurant ? kRestaurantTexts : kShopTexts;
}

bool thirdRowShown(const GameState& s, int kind) {
    return s.monthsElapsed > textsFor(kind).thirdRowAfter;
}

void drawRowFrames(Game& g) {
    for (int i = 0; i < 3; ++i)
        frameBox(g.surf.P1, 307, 209 + 19 * i, 159, 15, i == g.dialog.typeRow ? kYellow : kDarkBlue);
    g.pf.frontEnd->present();
}

void onTypeChoiceMapPress(Game& g, const Press& p, Cell) {
    if (!p.right()) typeChoiceClick(g, p.x, p.y);
}

}  // namespace

void openTypeChoice(Game& g, int cx, int cy) {
    Surface& m = g.surf.P1;
    g.dialog.typeAnchor = {cx, cy};
    g.s.uiMode = mode::kTypeChoice;
    g.dialog.typeRow = 0;
    const int kind = g.s.tileMap[cx][cy];
    const TypeTexts& t = textsFor(kind);
    fillBox(m, 302, 182, 175, 85, kDarkBlue);
    setTextColour(m, kYellow);
    printAt(m, 310, 188, t.title);
    fillBox(m, 410, 186, 56, 16, kDarkGreen);
    frameBox(m, 410, 186, 56, 16, kLightGreen);
    printAt(m, 427, 188, "ＯＫ");
    const int rows = thirdRowShown(g.s, kind) ? 3 : 2;
    for (int i = 0; i < rows; ++i) printAt(m, 310, 211 + 19 * i, t.rows[std::size_t(i)]);
    drawRowFrames(g);
}

void typeChoiceClick(Game& g, double x, double y) {
    // The dialog's box takes presses on its edges too: x 307..462, y 186..262.
    if (!(x >= 307 && x <= 462 && y >= 186 && y <= 262)) return;
    GameState& s = g.s;
    Byte& code = anchorCode(g);
    int& row = g.dialog.typeRow;
    if (kOkCorner.contains(x, y)) {
        code = static_cast<Byte>(code + kTypeOffset[static_cast<std::size_t>(row)]);
        s.uiMode = mode::kOtherTab;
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

constinit const Screen kTypeChoiceScreen = {"type choice", &mode::equals<mode::kTypeChoice>, nullptr,
                                            &onTypeChoiceMapPress};

}  // namespace mirandel
