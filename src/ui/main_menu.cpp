// Main menu and command-area clear. Every row is drawn in every game mode; the locks act on presses.
#include "ui/main_menu.h"

#include <array>
#include <string_view>

#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/panel_widgets.h"

namespace mirandel {

namespace {
struct MenuRow {
    int y;
    std::string_view label;
};

constexpr std::array<MenuRow, 10> kRows = {{
    {137, "  Ｌ１ アトラクション"},
    {162, "  Ｌ２ アトラクション"},
    {187, "  Ｌ３ アトラクション"},
    {212, "  Ｌ４ アトラクション"},
    {237, "  Ｌ５ アトラクション"},
    {262, " アトラクション以外"},
    {289, "      経営会議"},
    {314, " お客様アンケート"},
    {339, "      収支情報"},
    {364, " ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ"},
}};
}  // namespace

void drawMainMenu(Game& g) {
    Surface& p = g.surf.P2;
    setTextColour(p, kBlack);
    drawButton(g, 97, "      営業開始");
    // The construction group sits on a light-green backing under its heading.
    fillBox(p, 8, 121, 131, 162, kLightGreen);
    printAt(p, 49, 124, "施設設置");
    for (const MenuRow& r : kRows) drawButton(g, r.y, r.label);
}

void clearCommandArea(Game& g) {
    setTextColour(g.surf.P2, kBlack);
    drawPanelFill(g, 90, 389);
    g.pf.frontEnd->present();
    if (mode::hasBackButton(g.s.uiMode)) drawButton(g, 94, "        戻る");
}

}  // namespace mirandel
