// Main menu and command-area clear. Every row is drawn in every game mode; the locks act on presses.
#include "ui/main_menu.h"

#include <array>
#include <string_view>

#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/panel_widgets.h"
#include "ui/translate.h"

namespace mirandel {

namespace {
struct MenuRow {
    int y;
    std::string_view label;
};

constexpr std::array<MenuRow, 10> kRows = {{
    {137, N_("  Ｌ１ アトラクション")},
    {162, N_("  Ｌ２ アトラクション")},
    {187, N_("  Ｌ３ アトラクション")},
    {212, N_("  Ｌ４ アトラクション")},
    {237, N_("  Ｌ５ アトラクション")},
    {262, N_(" アトラクション以外")},
    {289, N_("      経営会議")},
    {314, N_(" お客様アンケート")},
    {339, N_("      収支情報")},
    {364, N_(" ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ")},
}};
}  // namespace

void drawMainMenu(Game& g) {
    Surface& p = g.surf.P2;
    setTextColour(p, kBlack);
    drawButton(g, 97, tr("      営業開始"));
    // The construction group sits on a light-green backing under its heading.
    fillBox(p, 8, 121, 131, 162, kLightGreen);
    printInPlaceOf(p, 49, 124, N_("施設設置"));
    for (const MenuRow& r : kRows) drawButton(g, r.y, tr(r.label));
}

void clearCommandArea(Game& g) {
    setTextColour(g.surf.P2, kBlack);
    drawPanelFill(g, 90, 389);
    g.look.menuOnTradingFrame = false;
    g.pf.frontEnd->present();
    if (mode::hasBackButton(g.s.uiMode)) drawButton(g, 94, tr("        戻る"));
}

}  // namespace mirandel
