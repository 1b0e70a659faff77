// A saved park with every field away from its new-game value, for the tests of saving and loading.
#pragma once

#include <cstdint>

#include "save/slot_file.h"

namespace mirandel::testing {

// Every saved field away from its new-game value: negative and fractional money, floats that need many
// digits, the largest codes and counts, negative ranking figures.
inline SavedPark richPark() {
    SavedPark p;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            p.tileMap[x][y] = static_cast<Byte>((x * 16 + y) % 238);
            p.tileFee[x][y] = static_cast<Byte>((x * 37 + y * 11) % 251);
            p.tileVisitors[x][y] = (x - 8) * 100'003 + y * 7;
        }
    p.tileMap[8][15] = 1;
    p.tileVisitors[0][0] = INT32_MAX;
    p.tileVisitors[15][15] = INT32_MIN;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 20; ++j)
            p.rankHistory[i][j] = static_cast<Short>((i * 20 + j) * (j % 2 ? -97 : 89));
        for (int j = 0; j < 15; ++j) p.parkStats[i][j] = static_cast<Short>(j - i * 15 + 3);
    }
    p.rankHistory[3][19] = -32768;
    p.parkStats[7][14] = 32767;
    p.funds = Currency::fromRaw(-12'345'678'901);
    p.monthsElapsed = 239;
    p.admissionFee = 3000;
    p.devBudget = 100;
    p.devStage = 9;
    p.devMonths = 200;
    p.visitors = 2'147'483'647;
    p.popularity = 0.123456789f;
    p.feeLastMonth = -3;
    p.adCount = {1, 2, 3, 255};
    p.adEffect = {1e-7f, 12345.678f, -0.5f, 10.0f / 3.0f};
    p.staffCount = {100, 99, 1, 7};
    p.monthHistory = {{{Currency::fromRaw(123'456'789), Currency::fromRaw(-1)},
                       {Currency::fromRaw(1), Currency::fromRaw(999'999'995'000)}}};
    p.surveyScore = {250, 1, 2, 3, 4, 5, 6, 7};
    p.gameMode = 3;
    p.undoVisitors = -42;
    p.undoFee = 250;
    p.undoTile = 255;
    p.undoAvailable = 1;
    p.parkFlags[2] = 37;
    p.parkFlags[5] = 7;
    p.attractionCount = 45;
    p.monthCosts = {100, -20};
    p.staffTotal = 307;
    p.adCost = Currency::fromRaw(12'345);
    p.salesByKind = {Currency::fromRaw(-1), Currency::fromRaw(77'777'777'700), Currency::fromYen(3)};
    p.adFreshness = {10, 55, 100, 99};
    p.adviceGiven = "1010011100000000000000000000000000000000000000001";
    p.lastUpkeep = {3, 4, 5};
    p.devInvested = 800;
    return p;
}

// The park as a load leaves it: every load clears the undo record.
inline SavedPark withoutUndo(SavedPark p) {
    p.undoVisitors = 0;
    p.undoFee = 0;
    p.undoTile = 0;
    p.undoAvailable = 0;
    return p;
}

}  // namespace mirandel::testing
