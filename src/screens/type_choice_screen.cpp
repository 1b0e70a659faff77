// The type dialog drawn over the map: its title, rows and OK, the frame of the chosen row, and which row a
// press falls on. What may be chosen and what OK does are the park's rules.
#include "screens/type_choice_screen.h"

#include <array>
#include <string_view>

#include "park/catalogue.h"
#include "park/type_choice.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

struct TypeTexts {
    std::string_view title;
    std::array<std::string_view, 3> rows;
};

constexpr TypeTexts kRestaurantTexts = {N_("＜レストラン＞ "),
                                        {N_("ハンバーガー屋  "), N_("洋食屋（定食）"), N_("和食屋（寿司）")}};
constexpr TypeTexts kShopTexts = {N_("＜ みやげ屋 ＞"),
                                  {N_("キャラクターグッズ"), N_("菓子詰合せ "), N_("高価特産物 ")}};

constexpr Rect kOkCorner{410, -kOpen, kOpen, 202};

// The rows a press chooses, tried in order: a y that two ranges share goes to the upper row.
struct RowBand {
    Rect rect;  // across the dialog's width
    int row;
};
constexpr RowBand kRowBands[] = {
    {{-kOpen, -kOpen, kOpen, 226}, 0},
    {{-kOpen, 225, kOpen, 246}, 1},
    {{-kOpen, 245, kOpen, kOpen}, 2},
};

const TypeTexts& textsFor(int kind) {
    return kind == kinds::kRestaurant ? kRestaurantTexts : kShopTexts;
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

void openTypeChoice(Game& g, Cell anchor) {
    Surface& m = g.surf.P1;
    g.dialog.typeAnchor = anchor;
    g.dialog.typeRow = 0;
    const int kind = g.s.tileMap[anchor.x][anchor.y];
    const TypeTexts& t = textsFor(kind);
    fillBox(m, 302, 182, 175, 85, kDarkBlue);
    setTextColour(m, kYellow);
    printAt(m, 310, 188, tr(t.title));
    fillBox(m, 410, 186, 56, 16, kDarkGreen);
    frameBox(m, 410, 186, 56, 16, kLightGreen);
    printAt(m, 427, 188, tr("ＯＫ"));
    const int rows = typeRowsOffered(g.s, kind);
    for (int i = 0; i < rows; ++i) printAt(m, 310, 211 + 19 * i, tr(t.rows[std::size_t(i)]));
    drawRowFrames(g);
}

void typeChoiceClick(Game& g, double x, double y) {
    // The dialog's box takes presses on its edges too: x 307..462, y 186..262.
    if (!(x >= 307 && x <= 462 && y >= 186 && y <= 262)) return;
    if (kOkCorner.contains(x, y)) {
        confirmType(g.s, g.dialog.typeAnchor, g.dialog.typeRow);
        playSound(g, 2);
        redrawMap(g);
        return;
    }
    const RowBand* band = buttonAt(kRowBands, x, y);
    if (!band || !typeRowOffered(g.s, g.dialog.typeAnchor, band->row)) return;
    g.dialog.typeRow = band->row;
    playSound(g, 2);
    drawRowFrames(g);
}

constinit const Screen kTypeChoiceScreen = {"type choice", &mode::equals<mode::kTypeChoice>, nullptr,
                                            &onTypeChoiceMapPress};

}  // namespace mirandel
