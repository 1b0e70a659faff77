// The sheet as a whole: where each facility's sprite goes and the order in which everything is drawn.
#include "sheet.h"

namespace spritegen {

namespace {

// Each entry gives the column and row on a 30-pixel grid, then the width and height in cells, the
// drawer and the caption. For example, castleTour's {4, 9, 2, 2} gets a 60 × 60 pen at (120, 270).
// The table order is the draw order, and many drawers take from the shared gRng, so moving an
// entry changes the noise of every sprite after it.
const FacilitySprite kFacilities[] = {
    {3, 0, 1, 1, road, "1 ROAD"},
    {4, 0, 1, 1, tree, "2 TREE"},
    {5, 0, 1, 1, pond, "3 POND"},
    {0, 1, 1, 1, flowers, "4 FLOWER BED"},
    {1, 1, 1, 1, toilet, "5 TOILET"},
    {2, 1, 1, 1, restaurant, "6 HAMBURGER SHOP, ALSO 10 WESTERN SET MEALS AND 12 SUSHI"},
    {3, 1, 1, 1, souvenirShop, "7 CHARACTER GOODS, ALSO 11 SWEETS AND 13 LOCAL SPECIALITIES"},
    {4, 1, 1, 1, castle, "8 CASTLE"},
    {4, 9, 2, 2, castleTour, "9 CASTLE TOUR"},
    {5, 1, 1, 1, fortuneTeller, "14 FORTUNE-TELLER'S HOUSE"},
    {0, 2, 1, 1, hauntedHouse, "15 HAUNTED HOUSE"},
    {1, 2, 1, 1, maze, "16 MAZE"},
    {2, 2, 1, 1, gameCorner, "17 GAME CORNER"},
    {3, 2, 1, 1, ninjaHouse, "18 NINJA HOUSE"},
    {4, 2, 1, 1, topSwinger, "19 TOP SWINGER"},
    {5, 2, 1, 1, fishingPond, "20 FISHING POND"},
    {4, 5, 2, 1, athleticPlayground, "21 ATHLETIC COURSE"},
    {0, 6, 2, 1, swanBoats, "22 SWAN BOATS"},
    {2, 6, 2, 1, putterGolf, "23 PUTTER GOLF"},
    {0, 3, 1, 1, reverseBungee, "24 REVERSE BUNGEE"},
    {1, 3, 1, 1, merryGoRound, "25 MERRY-GO-ROUND"},
    {2, 3, 1, 1, coffeeCups, "26 COFFEE CUPS"},
    {3, 3, 1, 1, madMouse, "27 MAD MOUSE"},
    {4, 3, 1, 1, guidedTour, "28 GUIDED TOUR"},
    {5, 3, 1, 1, waveSwing, "29 WAVE SWINGER"},
    {0, 4, 1, 1, theatre3d, "30 3D THEATRE"},
    {4, 6, 2, 1, skyCircle, "31 SKY CIRCLE"},
    {0, 7, 2, 1, bobsleigh, "32 BOBSLEIGH"},
    {2, 7, 2, 1, showSpace, "33 SHOW SPACE"},
    {1, 4, 1, 1, ferrisWheel, "34 FERRIS WHEEL"},
    {2, 4, 1, 1, pirateShip, "35 VIKING"},
    {3, 4, 1, 1, spaceShip, "36 SPACESHIP"},
    {4, 4, 1, 1, shootingRide, "37 SHOOTING RIDE"},
    {5, 4, 1, 1, freeFall, "38 FREE FALL"},
    {0, 5, 1, 1, flyingCarpet, "39 FLYING CARPET"},
    {1, 5, 1, 1, topSpin, "40 TOP SPIN"},
    {2, 5, 1, 1, loopingShip, "41 LOOPING SHIP"},
    {3, 5, 1, 1, lastDungeon, "42 LAST DUNGEON"},
    {4, 7, 2, 1, goKart, "43 GO-KARTS"},
    {0, 8, 2, 1, jetCoaster, "44 JET COASTER"},
    {2, 8, 2, 1, spaceCoaster, "45 SPACE COASTER"},
    {4, 8, 2, 1, waterCoaster, "46 WATER COASTER"},
    {0, 9, 2, 1, loopCoaster, "47 LOOP COASTER"},
    {2, 9, 2, 1, jungleBoat, "48 JUNGLE GURU-GURU"},
    {0, 10, 2, 1, spiralLoopCoaster, "49 SPIRAL LOOP"},
    {2, 10, 2, 1, submarineCoaster, "50 SUBMARINE COASTER"},
    {0, 15, 2, 1, dragonCoaster, "51 DRAGON COASTER"},
    {4, 13, 2, 2, grandTheatre, "52 GRAND THEATRE"},
    {0, 11, 2, 2, giantFerrisWheel, "53 GIANT FERRIS WHEEL"},
    {2, 11, 2, 2, superWoodenCoaster, "54 SUPER COASTER"},
    {4, 11, 2, 2, lastLegendShow, "55 LAST LEGEND"},
    {0, 13, 2, 2, paoCastle, "56 PAO'S CASTLE"},
    {2, 13, 2, 2, fireworks, "57 BIG SPECTACLE"},
};

}  // namespace

// This is a view of the same table, so callers see the placements in draw order.
std::span<const FacilitySprite> facilities() {
    return kFacilities;
}

// The 180 × 480 image is six cells across and sixteen down, and starts black. The textures,
// figures and gate fill the first three cells of row 0, which is why the facilities start at
// column 3. Textures and gate draw from gRng first, so this call order sets where the facilities'
// draws begin. The spanner and face go last, into row 15 beside the dragon coaster.
Image drawSheet() {
    Image img(180, 480, kBlack);
    drawTextures(img);
    drawFigures(img);
    drawGate(img);
    for (const FacilitySprite& f : kFacilities) {
        Pen p{img, f.col * 30, f.row * 30, f.cols * 30, f.rows * 30};
        f.draw(p);
    }
    drawSpanner(img);
    drawFace(img);
    return img;
}

}  // namespace spritegen
