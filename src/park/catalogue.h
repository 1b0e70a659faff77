// The facility catalogue: every kind's fixed-width record, sprite, footprint and level, and the tile codes
// by which the map grid refers to facilities.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace mirandel {

constexpr int kKindCount = 57;

// The kinds the rules single out by number; the others are known by their records alone.
namespace kinds {
enum Kind : int {
    kRoad = 1,
    kTree = 2,
    kPond = 3,
    kFlowers = 4,
    kToilet = 5,
    kRestaurant = 6,  // ハンバーガー屋, the first type; 10 and 12 are the others
    kShop = 7,        // キャラクターグッズ屋, the first type; 11 and 13 are the others
    kCastle = 8,
    kCastleTour = 9,
    kWesternRestaurant = 10,
    kSweetsShop = 11,
    kJapaneseRestaurant = 12,
    kSpecialtyShop = 13,
    kFishingPond = 20,
    kSwanBoats = 22,
    kBobsleigh = 32,
    kShowSpace = 33,
    kJungleCruise = 48,
    kGrandTheatre = 52,
    kPaoCastle = 56,
};
}  // namespace kinds

// Raised for a kind that has no record: a tile code that only a damaged saved game can hold.
class UnknownKindError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

enum Footprint : std::uint8_t { kOneCell = 0, kTwoWide = 1, kTwoByTwo = 2 };

struct KindInfo {
    int spriteCol;
    int spriteRow;
    Footprint footprint;
    int level;        // 0 for non-attractions, 1..5 for L1..L5
    int unlockStage;  // development stage the placement menus require, 0 for none
};

// The record of kind 1..57, cut by character position: cost 1-6, name 7-16, description 17-30, 31-44, 45-58.
std::string_view facilityRecord(int kind);
// Records shown for the restaurant and the shop as a whole while the other-facilities tab is open.
std::string_view restaurantGroupRecord();
std::string_view shopGroupRecord();
// Fields of a record; the description lines are as far as the record reaches (possibly empty).
std::string recordName(std::string_view record);
std::string recordLine(std::string_view record, int line);  // line 1..3
// The texts a screen translates: the name without its padding, and the description's lines without
// theirs, joined by line breaks.
std::string trimmedName(std::string_view record);
std::string recordDescription(std::string_view record);

// Building cost: positions 1-6 of the record times 10,000 yen.
Currency facilityCost(int kind);
// Throws UnknownKindError for a kind outside 1..57, as facilityRecord does.
const KindInfo& kindInfo(int kind);
// Width and height in pixels of a kind's sprite: its footprint in 30-pixel cells.
inline int spriteWidth(const KindInfo& k) {
    return k.footprint == kOneCell ? 30 : 60;
}
inline int spriteHeight(const KindInfo& k) {
    return k.footprint == kTwoByTwo ? 60 : 30;
}
// Footprint derived from the kind alone, the rule demolition uses.
Footprint footprintOf(int kind);

// Tile-code decoding: kind = code mod 60, part = code div 60 (0 anchor, 1 top right, 2 bottom left,
// 3 bottom right).
inline int tileKind(int code) {
    return code % 60;
}
inline int tilePart(int code) {
    return code / 60;
}
Cell tileAnchor(int code, int x, int y);
inline bool isAttraction(int code) {
    return code == kinds::kCastleTour || (code > kinds::kSpecialtyShop && code < 60);
}
inline bool isRestaurant(int code) {
    return code == kinds::kRestaurant || code == kinds::kWesternRestaurant ||
           code == kinds::kJapaneseRestaurant;
}
inline bool isShop(int code) {
    return code == kinds::kShop || code == kinds::kSweetsShop || code == kinds::kSpecialtyShop;
}

}  // namespace mirandel
