// The loaded park's main screen and the file message. The message box is sized for the longest message,
// "セーブできませんでした。", and the text is kept inside it.
#include "ui/park_loading_view.h"

#include "ui/draw.h"
#include "ui/main_menu.h"
#include "ui/map_view.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/translate.h"

namespace mirandel {

void drawLoadedPark(Game& g) {
    clearCommandArea(g);
    redrawMap(g);
    drawMainMenu(g);
    drawHeaderBackground(g);
    drawHeader(g);
    drawStatus(g);
}

void showFileMessage(Game& g, std::string_view text) {
    Surface& map = g.surf.P1;
    fillBox(map, 290, 320, 170, 20, kDarkBlue);
    setTextColour(map, kYellow);
    printAt(map, 320, 325, tr(text), 460);  // inside the box
    g.pf.frontEnd->present();
}

}  // namespace mirandel
