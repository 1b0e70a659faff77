// The sprite sheet's pieces: one drawing function per facility sprite, grouped by family in their own
// files, the marks and textures, and the sheet, icons and contact sheet built from them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "art.h"

namespace spritegen {

// Textures, figures and marks (marks.cpp).
void drawTextures(Image& img);
void drawFigures(Image& img);
void drawSpanner(Image& img);
void drawFace(Image& img);
void drawGate(Image& img);

// Ground pieces and buildings (park_basics.cpp).
void road(Pen& p);
void tree(Pen& p);
void pond(Pen& p);
void flowers(Pen& p);
void toilet(Pen& p);
void restaurant(Pen& p);
void souvenirShop(Pen& p);
void castle(Pen& p);

// Level 1 (level1.cpp).
void fortuneTeller(Pen& p);
void hauntedHouse(Pen& p);
void maze(Pen& p);
void gameCorner(Pen& p);
void ninjaHouse(Pen& p);
void topSwinger(Pen& p);
void fishingPond(Pen& p);
void athleticPlayground(Pen& p);
void swanBoats(Pen& p);
void putterGolf(Pen& p);

// Level 2 (level2.cpp).
void reverseBungee(Pen& p);
void merryGoRound(Pen& p);
void coffeeCups(Pen& p);
void madMouse(Pen& p);
void guidedTour(Pen& p);
void waveSwing(Pen& p);
void theatre3d(Pen& p);
void skyCircle(Pen& p);
void bobsleigh(Pen& p);
void showSpace(Pen& p);

// Level 3 (level3.cpp).
void ferrisWheel(Pen& p);
void pirateShip(Pen& p);
void spaceShip(Pen& p);
void shootingRide(Pen& p);
void freeFall(Pen& p);
void flyingCarpet(Pen& p);
void topSpin(Pen& p);
void loopingShip(Pen& p);
void lastDungeon(Pen& p);
void goKart(Pen& p);
void castleTour(Pen& p);

// Level 4 (level4.cpp).
void jetCoaster(Pen& p);
void spaceCoaster(Pen& p);
void waterCoaster(Pen& p);
void loopCoaster(Pen& p);
void jungleBoat(Pen& p);
void spiralLoopCoaster(Pen& p);
void submarineCoaster(Pen& p);
void dragonCoaster(Pen& p);
void grandTheatre(Pen& p);

// Level 5 (level5.cpp).
void giantFerrisWheel(Pen& p);
void superWoodenCoaster(Pen& p);
void lastLegendShow(Pen& p);
void paoCastle(Pen& p);
void fireworks(Pen& p);

struct FacilitySprite {
    int col, row, cols, rows;
    void (*draw)(Pen&);
    const char* label;  // kind number and an English name, for the contact sheet
};

// Every facility sprite with its place on the sheet, in the order they are drawn.
std::span<const FacilitySprite> facilities();

Image drawSheet();
// The window icon: the park's gate, 32 x 32, made to read at 16 pixels as well.
Image drawIcon();

// One desktop icon and its size in pixels (it is square).
struct SizedIcon {
    int size;
    Image image;
};
// The desktop icons at 16, 32, 48, 64, 128 and 256 pixels, each drawn for its size; the 32-pixel one is the
// window icon.
std::vector<SizedIcon> drawDesktopIcons();
// The browser page's icons, each with the name of its file: the gate at 192 and 512 pixels, and a maskable
// one of 512.
struct NamedIcon {
    std::string name;
    Image image;
};
std::vector<NamedIcon> drawPageIcons();
Image drawContactSheet(const Image& sheet, const Image& icon);

}  // namespace spritegen
