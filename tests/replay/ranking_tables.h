// A year-1 ranking worked out by hand (year_end_ranking_test.cpp shows the working), shared by the tests of
// the ranking and of the screens that show it: a shared overall score, shared category ranks and a rival
// with negative assets.
#pragma once

#include <array>

#include "state/game_state.h"

namespace mirandel::testing {

// One position of the table: park, overall, assets rank and score, customers rank and score, popularity
// rank and score.
using RankingRow = std::array<Short, 8>;
using RankingTable = std::array<RankingRow, 15>;

// clang-format off
constexpr RankingTable kFirstYearTable = {{
    { 0, 91,  1, 120,  1, 60,  1, 68},
    { 1, 81,  2, 106,  2, 54,  2, 60},
    { 2, 55,  3,  58,  3, 50,  3, 57},
    { 3, 40,  4,  47,  9, 23,  4, 54},
    { 4, 31,  5,  25,  6, 31,  5, 51},
    {14, 31,  7,  21,  4, 40,  8, 44},
    { 7, 27,  7,  21,  7, 29,  9, 42},
    { 8, 23,  9,  14,  8, 28, 10, 40},
    { 5, 23,  6,  23, 12, 12,  6, 48},
    { 9, 19,  9,  14, 10, 18, 11, 36},
    { 6, 17, 15,  -2,  5, 32,  7, 45},
    {10, 15, 11,  10, 11, 15, 12, 33},
    {11, 12, 12,   6, 12, 12, 13, 30},
    {12,  8, 13,   2, 14,  8, 14, 27},
    {13,  4, 13,   2, 15,  1, 15, 20},
}};
// clang-format on

inline RankingTable tableOf(const GameState& s) {
    RankingTable t{};
    for (std::size_t r = 0; r < 15; ++r)
        for (std::size_t k = 0; k < 8; ++k) t[r][k] = s.parkStats[k][r];
    return t;
}

inline void setTable(GameState& s, const RankingTable& t) {
    for (std::size_t r = 0; r < 15; ++r)
        for (std::size_t k = 0; k < 8; ++k) s.parkStats[k][r] = t[r][k];
}

// The player's line of year y (1..20) in the history.
inline RankingRow historyOf(const GameState& s, int year) {
    RankingRow line{};
    for (std::size_t k = 0; k < 8; ++k) line[k] = s.rankHistory[k][static_cast<std::size_t>(year - 1)];
    return line;
}

}  // namespace mirandel::testing
