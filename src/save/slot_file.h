// Slot files ("Y1.DAT".."Y3.DAT") and the parks of the collection: the saved part of the game state as
// 537 lines of comma-separated text with a check value, and the record that holds it between the file and
// the game.
//
// File layout (CR LF after every line):
//   256 lines, column x = 0..15 outer, row y = 0..15 inner: tileMap, tileFee, tileVisitors of cell (x, y)
//   280 lines, i = 0..7 outer: rankHistory[i][0..19], then parkStats[i][0..14], one value a line
//   1 line of 58 values: funds, monthsElapsed, admissionFee, devBudget, devStage, devMonths, visitors,
//     popularity, feeLastMonth, adCount[0..3], adEffect[0..3], staffCount[0..3], monthHistory[0][0],
//     [1][0], [0][1], [1][1], surveyScore[0..7], gameMode, undoVisitors, undoFee, undoTile, undoAvailable,
//     parkFlags[2], attractionCount, monthCosts[0..1], staffTotal, adCost, salesByKind[0..2],
//     adFreshness[0..3], "adviceGiven", lastUpkeep[0..2], parkFlags[5], devInvested, check value
// The check value is S - kSlotCheckOffset, where S is the currency sum of every number before it (the text
// excluded), each float entering rounded half to even to four decimals.
//
// Loading, as the game flow does it (nothing reaches the game state before the whole file has been read):
//   SlotReadResult r = readSlotFile(slotFileName(k));
//   if (!r.park) { the failure steps: the game state is as it was before the load }
//   else { apply(*r.park, s); if (!r.checkMatches) applyTamperPenalty(s);
//          then clear the undo record, rebuild the main screen and draw the event offers anew }
// Saving:
//   WriteStatus w = writeSlotFile(slotFileName(k), capture(s));
//   if (!w) { the old file is whole; keep the old label and tell the player }
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "save/csv_text.h"
#include "save/file_io.h"
#include "state/game_state.h"

namespace mirandel {

constexpr int kSlotFileLines = 537;
// Subtracted from the sum before it is stored, for slot files and collection parks alike.
constexpr Currency kSlotCheckOffset = Currency::fromRaw(31'415'926'535);  // 3,141,592.6535 yen
// The advice record is one character per hint.
constexpr std::size_t kAdviceLength = 49;

// Every field a slot file keeps, with the types of GameState and the same names.
struct SavedPark {
    Grid<Byte> tileMap{};
    Grid<Byte> tileFee{};
    Grid<Long> tileVisitors{};
    std::array<std::array<Short, 20>, 8> rankHistory{};
    std::array<std::array<Short, 15>, 8> parkStats{};

    Currency funds;
    Byte monthsElapsed = 0;
    Short admissionFee = 0;
    Long devBudget = 0;
    Byte devStage = 0;
    Byte devMonths = 0;
    Long visitors = 0;
    float popularity = 0;
    Short feeLastMonth = 0;
    std::array<Byte, 4> adCount{};
    std::array<float, 4> adEffect{};
    std::array<Byte, 4> staffCount{};
    std::array<std::array<Currency, 2>, 2> monthHistory{};
    std::array<Byte, 8> surveyScore{};
    Byte gameMode = 0;
    Long undoVisitors = 0;
    Long undoFee = 0;
    Byte undoTile = 0;
    Byte undoAvailable = 0;
    // Only [2] (this month's event) and [5] (last month's) are kept; the other entries are not in the file,
    // stay 0 here and are never applied.
    std::array<Byte, 6> parkFlags{};
    Byte attractionCount = 0;
    std::array<Long, 2> monthCosts{};
    Short staffTotal = 0;
    Currency adCost;
    std::array<Currency, 3> salesByKind{};
    std::array<Byte, 4> adFreshness{};
    std::string adviceGiven = std::string(kAdviceLength, '0');
    std::array<Byte, 3> lastUpkeep{};
    Long devInvested = 0;

    bool operator==(const SavedPark&) const = default;
};

// The saved fields of the game state.
SavedPark capture(const GameState& s);
// Writes exactly the saved fields into the game state (the undo record as saved: the load clears it after).
void apply(const SavedPark& park, GameState& s);

// The check value a file of this park stores (S - kSlotCheckOffset); nothing when S does not fit the
// currency type or a float cannot enter it.
std::optional<Currency> slotCheckValue(const SavedPark& park);

// The file's bytes; nothing when the park cannot be written so that it reads back the same (a float that is
// not finite, a sum beyond the currency type, an advice record that is not 49 characters of CP932).
std::optional<std::string> encodeSlotFile(const SavedPark& park);

struct SlotReadResult {
    std::optional<SavedPark> park;  // the complete park; absent when the file could not be read
    bool checkMatches = false;      // false for a read park means: tampered with, apply the penalty
    ReadFailure failure;            // why there is no park
};

// Reads the values in order up to the check value (whatever follows it is ignored). Fails on a file that
// ends early, a value that is not a number where one is due, a value that does not fit its field (whole
// numbers are rounded half to even first), an unterminated quote or text that is not CP932. An advice
// record of another length than 49 characters reads as its first 49, filled up with "0" when shorter.
SlotReadResult decodeSlotFile(std::string_view bytes);
// As decodeSlotFile, after reading the file; also fails for a missing, unreadable or oversized file.
SlotReadResult readSlotFile(const std::filesystem::path& path);

// Writes the park by a temporary file renamed over the slot file. On failure the old file is untouched.
WriteStatus writeSlotFile(const std::filesystem::path& path, const SavedPark& park);

// "Y1.DAT", "Y2.DAT", "Y3.DAT" for slot 0, 1, 2.
std::string slotFileName(int slot);

// The penalty for a file whose check value does not match: 10 yen, month 0, free build, story progress 1
// and an empty map without even the entrance road. Everything else stays as read.
void applyTamperPenalty(GameState& s);

}  // namespace mirandel
