// The sample parks of the collection: the committed files are byte for byte what the generator writes
// from the descriptions today, each reads back whole with a matching check value, keeps the game's rules
// and carries the rankings of its years, and the tool refuses descriptions that break them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "../test_paths.h"
#include "park/catalogue.h"
#include "parkgen/park_design.h"
#include "state/text.h"
#include "temp_dir.h"

using namespace mirandel;
using namespace mirandel::testing;

namespace {

// Paths are taken from the source tree, so the tests read the committed files themselves; the
// collection helpers are always given kData's parent as their root.
const std::filesystem::path kSource = testpaths::sourceDir();
const std::filesystem::path kData = kSource / "assets" / "DATA";
// The .park descriptions. Once sorted by file name, the nth description is taken to be collection
// entry n, both in failure messages and in the field checks below.
const std::filesystem::path kDesigns = kSource / "tools" / "generate" / "parkgen" / "parks";

// Every occupied cell belongs to a facility laid out as the catalogue places it.
void expectWellFormedMap(const SavedPark& p, const std::string& name) {
    // Each cell is visited. Code 0 is empty ground. Any other code must lead, through tileAnchor,
    // to the anchor cell of the facility it belongs to.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const int code = p.tileMap[x][y];
            if (code == 0) continue;
            const Cell a = tileAnchor(code, x, y);
            // This is an ASSERT rather than an EXPECT, so the helper returns before a negative
            // anchor could index tileMap on the next line.
            ASSERT_TRUE(a.x >= 0 && a.y >= 0) << name << " (" << x << ", " << y << ")";
            const int kind = p.tileMap[a.x][a.y];
            // The anchor cell holds the plain kind, in 1..kKindCount. Every part of that facility
            // must decode to the same kind through tileKind.
            ASSERT_TRUE(kind >= 1 && kind <= kKindCount) << name << " (" << x << ", " << y << ")";
            EXPECT_EQ(tileKind(code), kind) << name << " (" << x << ", " << y << ")";
            const Footprint f = kindInfo(kind).footprint;
            const int part = tilePart(code);
            // Part 0 is the anchor. Part 1 is allowed only for footprints wider than one cell, and
            // parts 2 and up only for two-by-two ones.
            EXPECT_TRUE(part == 0 || (part == 1 && f != kOneCell) || (part >= 2 && f == kTwoByTwo))
                << name << " (" << x << ", " << y << ")";
            // Each facility is checked once, from its anchor: the price cap, the neighbour codes
            // and the unlock stage. For example, a two-by-two facility of kind 14 at (x, y) needs
            // 74 at (x+1, y), 134 at (x, y+1) and 194 at (x+1, y+1).
            if (part == 0) {
                EXPECT_LE(p.tileFee[x][y], 250) << name;
                if (f != kOneCell) {
                    EXPECT_EQ(p.tileMap[x + 1][y], kind + 60) << name;
                }
                if (f == kTwoByTwo) {
                    EXPECT_EQ(p.tileMap[x][y + 1], kind + 120) << name;
                    EXPECT_EQ(p.tileMap[x + 1][y + 1], kind + 180) << name;
                }
                // A park may hold only kinds whose unlockStage is at or below its own devStage.
                EXPECT_LE(kindInfo(kind).unlockStage, p.devStage) << name << " kind " << kind;
            }
        }
    // The description's legend maps '#' to 1. A gate cell that is not '#' is refused with "must be
    // road", so the entrance must hold code 1.
    EXPECT_EQ(p.tileMap[kEntranceX][kEntranceY], 1) << name;
}

// This text is attached to every mismatch, so a failure tells the reader how to write the
// committed files again.
const char kRegenerate[] =
    "the sample parks carry the figures of the month's rules, so they are written anew whenever those rules "
    "change: cmake --build build --target parkgen && build/parkgen tools/generate/parkgen/parks assets/DATA";

}  // namespace

// The committed parks carry what their descriptions say, and every figure their months of trading give:
// the generator's output today, byte for byte.
TEST(SampleParks, TheCommittedParksAreTheDescribedOnes) {
    // Only .park files count. Sorting them makes the pairing of designs[n - 1] with entry n
    // independent of directory order.
    std::vector<std::filesystem::path> designs;
    for (const auto& e : std::filesystem::directory_iterator(kDesigns))
        if (e.path().extension() == ".park") designs.push_back(e.path());
    std::sort(designs.begin(), designs.end());
    // The committed index is read and its count compared first. The per-entry loops below rely on
    // that count matching the number of descriptions.
    const CollectionReadResult index = readCollectionIndex(collectionIndexPath(kData.parent_path()));
    ASSERT_TRUE(index.index) << index.failure.describe();
    ASSERT_EQ(index.index->count, static_cast<int>(designs.size())) << kRegenerate;
    // The whole collection is built from the descriptions so that the index and every park file
    // can be compared byte for byte with the committed ones.
    const parkgen::Collection generated = parkgen::buildCollection(kDesigns);
    EXPECT_EQ(readBytes(collectionIndexPath(kData.parent_path())), encodeCollectionIndex(generated.index))
        << "Z0.DAT: " << kRegenerate;
    for (int n = 1; n <= generated.index.count; ++n)
        EXPECT_TRUE(readBytes(collectionParkPath(kData.parent_path(), n)) == generated.parkFiles[n - 1])
            << "Z" << n << ".DAT (" << designs[n - 1].filename().string()
            << ") is not what the generator writes today; " << kRegenerate;
    // No file may exist one past the count. A leftover park there would sit beside the collection
    // but never be listed.
    EXPECT_FALSE(std::filesystem::exists(collectionParkPath(kData.parent_path(), generated.index.count + 1)))
        << kRegenerate;
    // Matching bytes alone would pass if the generator wrote the same wrong park both times. So
    // each park is also read back and its fields compared with what its description asked for.
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const std::string text = readBytes(designs[i]);
        const parkgen::ParkDesign d = parkgen::parseDesign(text, designs[i].filename().string());
        const parkgen::Layout layout = parkgen::layOut(d);
        const int n = static_cast<int>(i) + 1;
        // Index names are padded with spaces to kCollectionNameLength characters. charCount counts
        // characters, not bytes, because the names are multi-byte text. If the length is 8, a
        // three-character name such as テスト gets five spaces.
        EXPECT_EQ(index.index->name(n), d.name + std::string(kCollectionNameLength - charCount(d.name), ' '))
            << d.source;
        const SlotReadResult r = readSlotFile(collectionParkPath(kData.parent_path(), n));
        ASSERT_TRUE(r.park) << d.source << ": " << r.failure.describe();
        const SavedPark& p = *r.park;
        // The map and the prices are compared whole against the layout that layOut computes from
        // the description.
        EXPECT_TRUE(p.tileMap == layout.tileMap) << d.source << ": the map differs from the description";
        EXPECT_TRUE(p.tileFee == layout.tileFee) << d.source << ": the prices differ from the description";
        EXPECT_EQ(p.gameMode, d.mode) << d.source;
        EXPECT_EQ(p.monthsElapsed, d.trade) << d.source;
        EXPECT_EQ(p.admissionFee, d.fee) << d.source;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(p.staffCount[k], d.staff[k]) << d.source;
        EXPECT_EQ(p.devBudget, d.devBudget) << d.source;
        EXPECT_EQ(p.devInvested, d.devInvested) << d.source;
        EXPECT_EQ(p.devMonths, d.devMonths) << d.source;
        // End funds are checked only when the description states them. Otherwise the funds are
        // whatever the months of trading produced.
        if (d.endFunds) {
            EXPECT_EQ(p.funds, *d.endFunds) << d.source;
        }
    }
}

// These rules hold for every park, whatever its description. Across the collection, at least one
// park must be a story park (mode 2), one must be at stage 9 beyond month 120, and one must hold
// under 1,000,000 yen.
TEST(SampleParks, EveryParkLoadsWholeAndKeepsTheRules) {
    const CollectionReadResult index = readCollectionIndex(collectionIndexPath(kData.parent_path()));
    ASSERT_TRUE(index.index) << index.failure.describe();
    ASSERT_GE(index.index->count, 10);
    bool story = false, lateGame = false, brink = false;
    for (int i = 1; i <= index.index->count; ++i) {
        const std::string name = index.index->name(i);
        // Every index name is exactly eight characters, counted with charCount.
        EXPECT_EQ(charCount(name), 8u) << i;
        const SlotReadResult r = readSlotFile(collectionParkPath(kData.parent_path(), i));
        ASSERT_TRUE(r.park) << name << ": " << r.failure.describe();
        // A park that parses but whose stored check value disagrees still fails here.
        EXPECT_TRUE(r.checkMatches) << name;
        const SavedPark& p = *r.park;
        expectWellFormedMap(p, name);
        EXPECT_GE(p.gameMode, 1) << name;
        EXPECT_LE(p.gameMode, 4) << name;
        EXPECT_GE(p.monthsElapsed, 12) << name << ": a year of history at least";
        EXPECT_LE(p.monthsElapsed, kLastMonth) << name;
        // Funds must be strictly positive, so no sample park starts in debt.
        EXPECT_GT(p.funds, Currency()) << name;
        EXPECT_GT(p.monthHistory[0][0], Currency()) << name << ": customers the month before last";
        EXPECT_GT(p.monthHistory[1][1], Currency()) << name << ": sales last month";
        for (Byte staff : p.staffCount) EXPECT_LE(staff, 100) << name;
        EXPECT_EQ(p.undoAvailable, 0) << name;
        story |= p.gameMode == 2;
        lateGame |= p.devStage == 9 && p.monthsElapsed > 120;
        brink |= p.funds < Currency::fromYen(1'000'000);
    }
    // The flags are or-ed over all parks. Each kind needs one example, and one park may supply
    // several.
    EXPECT_TRUE(story && lateGame && brink);
}

// A park of Y whole years shows the ranking of its last year end: fifteen different parks in the order of
// their overall scores, with the player's row where its history line of that year says, and one history
// line for each year and none beyond.
TEST(SampleParks, EveryParkShowsTheRankingsOfItsYears) {
    const CollectionReadResult index = readCollectionIndex(collectionIndexPath(kData.parent_path()));
    ASSERT_TRUE(index.index) << index.failure.describe();
    for (int i = 1; i <= index.index->count; ++i) {
        const std::string name = index.index->name(i);
        const SlotReadResult r = readSlotFile(collectionParkPath(kData.parent_path(), i));
        ASSERT_TRUE(r.park) << name;
        const SavedPark& p = *r.park;
        // Only whole years count. A park at month 30 has 2 years, so the table is compared with
        // history column 1.
        const int years = p.monthsElapsed / 12;
        ASSERT_GE(years, 1) << name;
        // seen makes sure the 15 rows name 15 different parks, numbered 0..14. Park 14 is the
        // player's.
        std::array<bool, 15> seen{};
        int playerRow = -1;
        for (int row = 0; row < 15; ++row) {
            const int park = p.parkStats[0][row];
            ASSERT_TRUE(park >= 0 && park < 15 && !seen[park]) << name << " row " << row << ": park " << park;
            seen[park] = true;
            if (park == 14) playerRow = row;
            if (row > 0) {
                // Column 1 holds the overall scores. They must never rise from one row to the
                // next.
                EXPECT_GE(p.parkStats[1][row - 1], p.parkStats[1][row]) << name << " row " << row;
            }
            // Columns 2, 4 and 6 each hold a rank in 1..15.
            for (int rank : {2, 4, 6}) {
                EXPECT_TRUE(p.parkStats[rank][row] >= 1 && p.parkStats[rank][row] <= 15)
                    << name << " row " << row << " entry " << rank;
            }
        }
        // The player's rank for the year is its row plus one. History entries 1..7 of that year
        // copy the player's row of the table.
        EXPECT_EQ(p.rankHistory[0][years - 1], playerRow + 1) << name;
        for (int e = 1; e < 8; ++e) EXPECT_EQ(p.rankHistory[e][years - 1], p.parkStats[e][playerRow]) << name;
        // There are twenty year slots. Each slot up to the last whole year holds a rank, and each
        // slot after it stays 0.
        for (int y = 0; y < 20; ++y) {
            const int rank = p.rankHistory[0][y];
            if (y < years) {
                EXPECT_TRUE(rank >= 1 && rank <= 15) << name << " year " << y + 1;
            } else {
                EXPECT_EQ(rank, 0) << name << " year " << y + 1;
            }
        }
    }
}

// Each broken description must throw DesignError, from parsing or from building, with the stated
// phrase somewhere in its message.
TEST(SampleParks, DescriptionsThatBreakTheRulesAreRefused) {
    // A park of up to six rows above the gate; the rest of the map is empty ground.
    auto design = [](const std::string& rows, const std::string& legend = "") {
        // The legend maps '#' to 1 and 'a', 'A' and 'M' to kinds 14, 44 and 53. Ten empty rows
        // come first, so rows describes the bottom of the map with the gate row last.
        std::string text =
            "name テスト\nmode 4\ntrade 12\nlegend\n# 1\na 14\nA 44\nM 53\n" + legend + "map\n";
        for (int y = 0; y < 16 - 6; ++y) text += "................\n";
        return text + rows;
    };
    // The gate row has road in column 8. The entrance must be road.
    const std::string gate = "........#.......\n";
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a wide ride without its cover",
         design("................\n................\n.......#........\n......A#........\n.......#........\n" +
                gate),
         "needs '+'"},
        {"a cover of nothing",
         design("................\n................\n........#+......\n........#.......\n........#.......\n" +
                gate),
         "belongs to no facility"},
        {"no road to the gate",
         design("..a.............\n................\n................\n........#.......\n........#.......\n" +
                gate),
         "no road to the gate"},
        {"the gate is not road",
         design("................\n................\n................\n................\n.......a........\n"
                "........a.......\n"),
         "must be road"},
        {"a symbol without a legend",
         design("................\n................\n.......z........\n........#.......\n........#.......\n" +
                gate),
         "has no legend"},
        {"a big ride half off the map",
         design("................\n................\n...............M\n...............+\n........#.......\n" +
                gate),
         "needs '+'"},
        {"a price beyond 250",
         design("................\n................\n.......X#.......\n........#.......\n........#.......\n" +
                    gate,
                "X 5 price 251\n"),
         "0..250"},
    };
    for (const auto& c : cases) {
        try {
            // Both steps run inside the try, so a refusal by either one counts. A design that
            // throws nothing is reported as accepted.
            parkgen::buildPark(parkgen::parseDesign(c.text, c.name));
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const parkgen::DesignError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }

    // 'M' with its three '+' covers fills a two-by-two. Under mode 4 this park is built. The same
    // map under mode 1 is refused, because the ride is beyond what that mode's starting stage
    // unlocks.
    std::string story = design(
        "................\n................\n.......M+.......\n"
        ".......++.......\n.......##.......\n" +
        gate);
    EXPECT_NO_THROW(parkgen::buildPark(parkgen::parseDesign(story, "free build")));
    // "mode 4" is six characters, so exactly the mode line is rewritten.
    story.replace(story.find("mode 4"), 6, "mode 1");
    EXPECT_THROW(parkgen::buildPark(parkgen::parseDesign(story, "a level-5 ride in stage 1")),
                 parkgen::DesignError);
    std::string name = design(gate);
    // テスト is three characters of three bytes each in UTF-8, so nine bytes are replaced. Plain
    // letters such as ABC are refused as a name.
    name.replace(name.find("テスト"), 9, "ABC");
    EXPECT_THROW(parkgen::parseDesign(name, "a name off the keyboard"), parkgen::DesignError);
}
