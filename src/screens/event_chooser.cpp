// The event chooser as the player sees it: the box, the two offers with their costs and the row frames.
// Which row may be highlighted and what OK stores are the meeting's rules; nothing is paid until the month
// runs.
#include "screens/event_chooser.h"

#include <string>

#include "screens/meeting_screen.h"
#include "sim/events.h"
#include "sim/management.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

constexpr int kBoxRight = 182 + 295;  // descriptions wider than the box are cut at its edge
constexpr int kNameRight = 347;       // a name stops short of the cost beside it
constexpr int kRowFrameY[] = {263, 281, 318};
constexpr Rect kOkButton{380, 246, 436, 262};

// The event offered in row 1 or 2.
int offerOf(const GameState& s, int row) {
    return s.parkFlags[static_cast<std::size_t>(row + 2)];
}

std::string recordOf(int event) {
    std::string record;
    lookupEvent(event, record);
    return record;
}

void drawRowFrames(Game& g) {
    for (int row = 0; row < 3; ++row)
        frameBox(g.surf.P1, 187, kRowFrameY[row], 160, 15, row == g.s.selection ? kYellow : kDarkBlue);
}

void drawOffer(Surface& m, int event, int y) {
    const std::string record = recordOf(event);
    const EventTexts texts = eventTexts(record);
    setTextColour(m, kYellow);
    printAt(m, 190, y, tr(texts.name), kNameRight);
    setTextColour(m, kWhite);
    printAt(m, 350, y, formatManCount(eventCost(record)));
    // At most 30 characters of the description, and never past the box.
    printAt(m, 195, y + 16, midChars(tr(texts.description), 1, 30), kBoxRight);
}

void pressOk(Game& g) {
    confirmEventPlan(g.s);
    playSound(g, 2);
    redrawMap(g);
    redrawMeetingCosts(g);
}

void pressList(Game& g, double y) {
    int row;
    if (y < 278)
        row = 0;
    else if (y > 318)
        row = 2;
    else if (y > 281 && y < 296)
        row = 1;
    else
        return;  // between the rows
    if (!selectEventRow(g.s, row).accepted) return;
    playSound(g, 2);
    drawRowFrames(g);
}

void onChooserMapPress(Game& g, const Press& p, Cell) {
    if (kOkButton.contains(p.x, p.y))
        pressOk(g);
    else if (p.x >= 187 && p.x <= 340 && p.y >= 263 && p.y <= 333)
        pressList(g, p.y);
}

}  // namespace

void drawEventChooser(Game& g) {
    Surface& m = g.surf.P1;
    fillBox(m, 182, 242, 295, 112, kDarkBlue);
    setTextColour(m, kYellow);
    printAt(m, 201, 248, tr("＜イベント案＞"));
    fillBox(m, 380, 246, 56, 16, kDarkGreen);
    frameBox(m, 380, 246, 56, 16, kLightGreen);
    printAt(m, 397, 248, tr("ＯＫ"));
    printAt(m, 190, 265, tr("イベントはなし"));
    for (int k = 0; k < 2; ++k)
        if (const int event = offerOf(g.s, k + 1); event != 0) drawOffer(m, event, 283 + 37 * k);
    drawRowFrames(g);
}

constinit const Screen kEventChooserScreen = {"event chooser", &mode::equals<mode::kEventChooser>, nullptr,
                                              &onChooserMapPress};

}  // namespace mirandel
