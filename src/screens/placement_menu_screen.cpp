// Drawing the placement tabs and showing the chosen kind, and what the tabs' presses sound and paint. Icons
// stay hidden until development unlocks them. Which kind a press picks, what building and undoing change,
// and which tab NEXT opens are the park's and the story's rules.
#include "screens/placement_menu_screen.h"

#include <array>
#include <span>

#include "park/catalogue.h"
#include "park/placement.h"
#include "park/placement_tabs.h"
#include "screens/inspection_screen.h"
#include "screens/type_choice_screen.h"
#include "state/text.h"
#include "state/ui_mode.h"
#include "story/level_gate.h"
#include "ui/draw.h"
#include "ui/map_view.h"
#include "ui/media.h"
#include "ui/money_display.h"
#include "ui/panel_widgets.h"
#include "ui/translate.h"

namespace mirandel {

namespace {

// One icon of a tab: the facility kind it stands for and the panel position its sprite is painted
// at.
struct Icon {
    int kind;
    int x;
    int y;
};

// Kinds 14..23, two to a row at x 20 and 100 with rows 34 pixels apart from y 180; the last ones
// stand at x 80.
constexpr std::array<Icon, 10> kL1 = {{{14, 20, 180},
                                       {15, 100, 180},
                                       {16, 20, 214},
                                       {17, 100, 214},
                                       {18, 20, 248},
                                       {19, 100, 248},
                                       {20, 20, 282},
                                       {21, 80, 282},
                                       {22, 80, 316},
                                       {23, 80, 350}}};
// Kinds 24..33, laid out as the first tab.
constexpr std::array<Icon, 10> kL2 = {{{24, 20, 180},
                                       {25, 100, 180},
                                       {26, 20, 214},
                                       {27, 100, 214},
                                       {28, 20, 248},
                                       {29, 100, 248},
                                       {30, 20, 282},
                                       {31, 80, 282},
                                       {32, 80, 316},
                                       {33, 80, 350}}};
// Kinds 34..43, with the seventh pair and the ninth icon at x 100 where the first tab has 80.
constexpr std::array<Icon, 10> kL3 = {{{34, 20, 180},
                                       {35, 100, 180},
                                       {36, 20, 214},
                                       {37, 100, 214},
                                       {38, 20, 248},
                                       {39, 100, 248},
                                       {40, 20, 282},
                                       {41, 100, 282},
                                       {42, 100, 316},
                                       {43, 80, 350}}};
// Kinds 44..52, from x 10 and 80.
constexpr std::array<Icon, 9> kL4 = {{{44, 10, 180},
                                      {45, 80, 180},
                                      {46, 10, 214},
                                      {47, 80, 214},
                                      {48, 10, 248},
                                      {49, 80, 248},
                                      {50, 10, 282},
                                      {51, 80, 282},
                                      {52, 80, 316}}};
// Kinds 53..57, with rows 70 pixels apart.
constexpr std::array<Icon, 5> kL5 = {
    {{53, 10, 180}, {54, 80, 180}, {55, 10, 250}, {56, 80, 250}, {57, 80, 320}}};
// Kinds 1..9 of the others tab.
constexpr std::array<Icon, 9> kOthers = {{{1, 20, 180},
                                          {2, 100, 180},
                                          {3, 20, 214},
                                          {4, 100, 214},
                                          {5, 20, 248},
                                          {6, 100, 248},
                                          {7, 20, 282},
                                          {8, 100, 282},
                                          {9, 80, 316}}};

// The icons of tabs L1..L5 and of the others, in tab order.
const std::array<std::span<const Icon>, 6> kTabIcons = {kL1, kL2, kL3, kL4, kL5, kOthers};

// A placement tab picks its icons by level: a tab of level 3 gives kTabIcons[2], kL3. Any mode
// that is not a placement tab falls back to the others' icons.
std::span<const Icon> iconsOf(int tab) {
    return mode::isPlacementTab(tab) ? kTabIcons[static_cast<std::size_t>(mode::tabLevel(tab) - 1)] : kOthers;
}

// The kind's sprite is copied from the sheet on P3 onto the given surface.
void copySprite(Game& g, Surface& dest, int kind, int x, int y) {
    paintKindSprite(dest, g.surf.P3, kindInfo(kind), x, y);
}

// The tabs' names, level 1..5 and the others.
constexpr std::array<std::string_view, 6> kTabNames = {"L1", "L2", "L3", "L4", "L5", N_("その他")};

// Repaints the tab's whole panel block: title, tab name, NEXT box, undo row and an emptied preview
// box. Only icons of unlocked kinds are painted, so a locked kind's place stays blank.
void drawMenu(Game& g, int tab) {
    Surface& p = g.surf.P2;
    fillBox(p, 5, 116, 137, 272, kOliveBrown);
    fillBox(p, 14, 120, 120, 31, kLightGreen);
    setTextColour(p, kBlack);
    printInPlaceOf(p, 48, 122, N_("施設設置"));
    // The name is indexed by level minus one, so the sixth entry names the others tab.
    printAt(p, 22, 137, tr(kTabNames[std::size_t(mode::tabLevel(tab) - 1)]));
    fillBox(p, 68, 135, 49, 14, kOliveBrown);
    // The NEXT box is drawn over the same pixels as kNextButton, 68..117 by 135..149.
    frameBox(p, 68, 135, 49, 14, kDarkBlue);
    setTextColour(p, kYellow);
    printAt(p, 76, 137, "NEXT");
    setTextColour(p, kBlack);
    drawButton(g, 157, tr("    設置取り消し"));
    fillBox(p, 7, 316, 69, 69, kDarkBlue);
    for (const Icon& icon : iconsOf(tab))
        if (kindUnlocked(g.s, icon.kind)) copySprite(g, p, icon.kind, icon.x, icon.y);
}

// The card shows the restaurant and the shop as a whole in the others tab: their type comes later.
std::string_view cardRecord(const Game& g, int kind) {
    // The choice between group and facility records depends on uiMode, not on the tab the icon
    // came from.
    if (g.s.uiMode == mode::kOtherTab && kind == kinds::kRestaurant) return restaurantGroupRecord();
    if (g.s.uiMode == mode::kOtherTab && kind == kinds::kShop) return shopGroupRecord();
    return facilityRecord(kind);
}

// The card is drawn over the map at (242, 272), 235 by 85, so a later redrawMap removes it.
void drawCard(Game& g, int kind) {
    Surface& m = g.surf.P1;
    const std::string_view record = cardRecord(g, kind);
    fillBox(m, 242, 272, 235, 85, kDarkGreen);
    setTextColour(m, kYellow);
    constexpr Label kHeadings[] = {
        {251, 278, N_("名前")}, {251, 293, N_("設置費用")}, {251, 308, N_("内容")}};
    printLabels(m, kHeadings);
    setTextColour(m, kWhite);
    printAt(m, 286, 278, tr(trimmedName(record)));
    // The description's lines, as many as the translation has, up to three.
    const std::string description = tr(recordDescription(record));
    std::string_view lines = description;
    // Each pass prints up to the next newline. A description "a\nb\nc\nd" prints a, b and c at y
    // 308, 323 and 338 and drops d; a trailing newline leaves an empty rest and ends the loop.
    for (int line = 1; line <= 3 && !lines.empty(); ++line) {
        const std::size_t br = lines.find('\n');
        printAt(m, 286, 293 + 15 * line, lines.substr(0, br));
        lines = br == std::string_view::npos ? std::string_view() : lines.substr(br + 1);
    }
    // The cost stands on the 設置費用 heading's line, right of its label.
    printAt(m, 307, 293, formatManYen(facilityCost(kind)));
}

}  // namespace

// The kind shown is the selection. Without the card the map is redrawn, which clears a card left
// by an earlier right click.
void showKindChoice(Game& g, bool card) {
    const int kind = g.s.selection;
    if (card) {
        drawCard(g, kind);
    } else {
        redrawMap(g);
    }
    fillBox(g.surf.P2, 8, 317, 67, 67, kDarkBlue);
    const KindInfo& k = kindInfo(kind);
    // The sprite is placed by footprint: a one-cell kind goes to (27, 336), a two-by-two kind to
    // (12, 321), and any other to (12, 336).
    copySprite(g, g.surf.P2, kind, k.footprint == kOneCell ? 27 : 12, k.footprint == kTwoByTwo ? 321 : 336);
    // Presented at once so the preview shows before the next event.
    g.pf.frontEnd->present();
}

// The selection must already hold the tab's kind, as selectPlacementTab leaves it.
void showPlacementTab(Game& g) {
    drawMenu(g, g.s.uiMode);
    showKindChoice(g, false);
}

// The tab is chosen from the current uiMode before anything is drawn; redrawMap then clears any
// card left from the old tab.
void nextPlacementTab(Game& g) {
    playSound(g, 2);
    selectPlacementTab(g.s, placementTabAfter(g.s, g.s.uiMode));
    redrawMap(g);
    showPlacementTab(g);
}

// A refused undo makes no sound and draws nothing.
void undoLastPlacement(Game& g) {
    if (!undoPlacement(g.s).accepted) return;
    playSound(g, 1);
    drawStatus(g);
    redrawMap(g);
}

namespace {

// A press on no icon is silent; a hit that takes nothing still clicks but leaves the preview. The
// card is drawn only when rightButton is 1.
void onTabPanelPress(Game& g, const Press& p) {
    const PlacementPick pick = pickInPlacementMenu(g.s, p.x, p.y);
    if (!pick.hit) return;
    playSound(g, 2);
    if (pick.taken) showKindChoice(g, g.s.rightButton == 1);
}

// A refused placement is silent; an accepted one redraws status and map before any type choice
// opens for the cell.
void buildAt(Game& g, Cell cell) {
    const PlacementOutcome placed = placeFacility(g.s, cell.x, cell.y);
    if (!placed.accepted()) return;
    playSound(g, 2);
    drawStatus(g);
    redrawMap(g);
    if (placed.opensTypeChoice) openTypeChoice(g, cell);
}

// A right press inspects and never builds; cells of roads, nature, toilets and castles open no
// dialog.
void onTabMapPress(Game& g, const Press& p, Cell cell) {
    if (p.right())
        openInspection(g, cell.x, cell.y);
    else
        buildAt(g, cell);
}

}  // namespace

// Answers every uiMode that isPlacementTab accepts, so all six tabs share these handlers.
constinit const Screen kPlacementScreen = {"placement tabs", &mode::isPlacementTab, &onTabPanelPress,
                                           &onTabMapPress};

}  // namespace mirandel
