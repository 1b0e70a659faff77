// The whole game in one record, mutated in place from start-up to exit, and its new-game reset.
// Grids are indexed [x][y]: column x (0..15, left to right), row y (0..15, top to bottom).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/arith.h"

namespace mirandel {

using Byte = std::uint8_t;
using Short = std::int16_t;
using Long = std::int32_t;
template <typename T>
using Grid = std::array<std::array<T, 16>, 16>;

constexpr int kMapSize = 16;
constexpr int kEntranceX = 8;
constexpr int kEntranceY = 15;
constexpr int kLastMonth = 240;  // twenty years of trading

// A map cell: column x, row y.
struct Cell {
    int x;
    int y;
    bool operator==(const Cell&) const = default;
};
inline bool onMap(int x, int y) {
    return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize;
}

struct GameState {
    // Map grids.
    Grid<Byte> tileMap{};       // tile codes 0..237; (8, 15) is the entrance road
    Grid<Byte> tileFee{};       // price of the facility anchored here, units of 10 yen, 0..250
    Grid<Long> tileVisitors{};  // customers of the facility anchored here last month
    Grid<Byte> roadCrowd{};     // crowd level 0..240 of each road cell (not saved)
    Grid<Byte> tileAux{};       // shared scratch grid, not saved; its uses are named in state/shared_fields.h

    // Money.
    Currency funds;
    std::array<Currency, 3> salesByKind{};                  // attractions, restaurants, shops
    std::array<std::array<Currency, 2>, 2> monthHistory{};  // [customers|sales][before last|last]
    Currency adCost;
    std::array<Long, 2> monthCosts{};  // development (50,000 yen units), event (10,000 yen units)
    Long devInvested = 0;              // 0..800, units of 50,000 yen

    // Calendar.
    Byte monthsElapsed = 0;  // 0..240; 250 marks a pending title-screen bonus

    // Management settings.
    Short admissionFee = 0;  // units of 10 yen, 0..3000
    Short feeLastMonth = 0;
    Long devBudget = 0;                // units of 50,000 yen, 0..100
    std::array<Byte, 4> staffCount{};  // sweepers, mechanics, guards, characters; 0..100 each
    Short staffTotal = 0;
    std::array<Byte, 4> adCount{};  // television, newspaper, magazine, posters; 0..100 each
    std::array<float, 4> adEffect{};
    std::array<Byte, 4> adFreshness{};  // 10..100
    Byte attractionCount = 0;
    std::array<Byte, 6> parkFlags{};
    Byte devMonths = 0;  // 0..200
    Byte devStage = 0;   // 0..9

    // Story and mode.
    Byte gameMode = 0;        // 1..3 story stage, 4 free build
    Byte storyProgress = 0;   // 1..4
    std::string adviceGiven;  // 49 characters "0" or "1"
    Byte hintIndex = 0;       // 0 none chosen, 99 none this time
    std::array<Byte, 3> lastUpkeep{};

    // Statistics.
    Long visitors = 0;
    float popularity = 0;
    std::array<Byte, 8> surveyScore{};
    std::array<std::array<Short, 20>, 8> rankHistory{};
    std::array<std::array<Short, 15>, 8> parkStats{};

    // Selection and user interface.
    Byte uiMode = 0;
    Byte selection = 0;
    Byte kindLevel = 0;
    Byte undoTile = 0;  // 16 * y + x
    Long undoVisitors = 0;
    Long undoFee = 0;
    Byte undoAvailable = 0;
    Byte rightButton = 0;
    std::array<Byte, 4> pickState{};  // shared by several uses, named in state/shared_fields.h
    Byte currentSlot = 0;
    std::array<std::string, 4> slotLabels{};  // three slot labels, then the park being played
    Byte soundId = 0;
    std::string appDir;

    // Working values of the business run (not saved; the new-game reset leaves them alone).
    Byte incident = 0;
    // Counters of one month step, reset at its start: the census, then the facility pass.
    Byte toiletCount = 0;       // toilets, then only those joined to the gate by road
    Byte natureCount = 0;       // trees, ponds, flowers and the waterside attractions
    Short parkArea = 0;         // cells in use
    Long attractionFeeSum = 0;  // prices of all attractions, units of 10 yen
    Long levelSum = 0;          // 1 plus the levels of all attractions
    Byte kindCount = 0;         // different attraction kinds
    Byte castleScore = 0;       // 0..17
    Byte restaurantCount = 0;   // priced restaurants met by the facility pass
    Byte shopCount = 0;         // priced souvenir shops met by the facility pass
    Byte breakdownCount = 0;    // attractions broken down this month
    Short customersScore = 0;   // the ranking's customers score, 0..255, before advertising and events
};

// The new-game reset: the park, money and settings of a fresh game. Draws nothing.
void newGame(GameState& s);

}  // namespace mirandel
