// Facility records, costs, footprints and tile-code decoding.
#include "park/catalogue.h"

#include <gtest/gtest.h>

#include "state/text.h"

using namespace mirandel;

TEST(Catalogue, RecordsCutIntoTheirFields) {
    std::string_view kinds7 = facilityRecord(7);
    EXPECT_EQ(recordName(kinds7), "キャラクターグッズ屋");
    for (int line = 1; line <= 3; ++line) EXPECT_EQ(recordLine(kinds7, line), "") << line;
    std::string_view wheel = facilityRecord(34);
    EXPECT_EQ(recordName(wheel), "観覧車       ");
    EXPECT_EQ(recordLine(wheel, 1), "ポピュラーな乗り物です   ");
    EXPECT_EQ(recordLine(wheel, 2), "カップルに最適の乗り物です");
    EXPECT_EQ(recordLine(wheel, 3), "");
    EXPECT_EQ(recordLine(facilityRecord(48), 3), "自然パーツとしての効果もあり");
    EXPECT_EQ(recordName(restaurantGroupRecord()), "レストラン     ");
    // Lengths are counted in characters, not bytes; kind 0 and kind 58 both throw.
    for (int k = 1; k <= kKindCount; ++k) EXPECT_GE(charCount(facilityRecord(k)), 16u) << k;
    EXPECT_THROW(facilityRecord(0), std::out_of_range);
    EXPECT_THROW(kindInfo(58), std::out_of_range);
}

TEST(Catalogue, CostsAreRecordUnitsOfTenThousandYen) {
    struct Case {
        int kind;
        std::int64_t yen;
    };
    // Kind 1 costs 100,000 yen and kind 57 costs 30,000,000, that is 10 and 3,000 units of ten
    // thousand yen.
    for (Case c : {Case{1, 100'000},
                   {57, 30'000'000},
                   {6, 1'000'000},
                   {10, 1'000'000},
                   {13, 1'000'000},
                   {9, 1'300'000},
                   {52, 10'000'000}})
        EXPECT_EQ(facilityCost(c.kind), Currency::fromYen(c.yen)) << c.kind;
}

TEST(Catalogue, FootprintRuleAgreesWithEveryKind) {
    for (int k = 1; k <= kKindCount; ++k) EXPECT_EQ(footprintOf(k), kindInfo(k).footprint) << k;
    EXPECT_EQ(kindInfo(51).spriteRow, 15);
    EXPECT_EQ(kindInfo(9).level, 3);
    EXPECT_EQ(kindInfo(57).unlockStage, 9);
}

TEST(Catalogue, LevelsMatchTheKindRanges) {
    for (int k = 1; k <= kKindCount; ++k) {
        // Kinds 1 to 8 and 10 to 13 are level 0, 9 and 34 to 43 are level 3, 14 to 23 level 1, 24
        // to 33 level 2, 44 to 52 level 4 and the rest level 5; only level 0 is not an attraction.
        int want = (k <= 8 || (k >= 10 && k <= 13)) ? 0
                   : k == 9 || (k >= 34 && k <= 43) ? 3
                   : k <= 23                        ? 1
                   : k <= 33                        ? 2
                   : k <= 52                        ? 4
                                                    : 5;
        EXPECT_EQ(kindInfo(k).level, want) << k;
        EXPECT_EQ(isAttraction(k), want > 0) << k;
    }
}

TEST(Catalogue, TileCodesDecodeToTheirAnchor) {
    struct Case {
        int code, x, y, kind, part;
        Cell anchor;
    };
    // A code is the kind plus 60 times the part, where part 1 lies right of the anchor, 2 below it
    // and 3 diagonally, so 233 at (5, 6) is kind 53, part 3, anchored at (4, 5).
    for (Case c : {Case{53 + 180, 5, 6, 53, 3, {4, 5}},
                   {81, 3, 3, 21, 1, {2, 3}},
                   {9 + 120, 7, 2, 9, 2, {7, 1}},
                   {1, 8, 15, 1, 0, {8, 15}},
                   {237, 1, 1, 57, 3, {0, 0}}}) {
        EXPECT_EQ(tileKind(c.code), c.kind) << c.code;
        EXPECT_EQ(tilePart(c.code), c.part) << c.code;
        EXPECT_EQ(tileAnchor(c.code, c.x, c.y), c.anchor) << c.code;
    }
    // isAttraction takes a kind, so 81, a code whose kind 21 is an attraction, is not one itself.
    EXPECT_FALSE(isAttraction(60));
    EXPECT_FALSE(isAttraction(81));
}
