// The road search: hand-made cases, and the queue search held to the level-by-level passes on many
// random maps, including winding roads longer than the search reaches.
#include <random>
#include <string>
#include <vector>

#include "month_session.h"
#include "sim/customers.h"
#include "sim/facility_pass.h"
#include "sim/road_access.h"

namespace mirandel::testing {
namespace {

GameState emptyPark() {
    GameState s;
    newGame(s);
    return s;
}

TEST(MonthRoadAccess, SeedsAroundEachFootprint) {
    struct Case {
        const char* what;
        int x, y, size;
        int roadX, roadY;
        int distance;  // of the gate, with a straight road from the seed down to it
    };
    const Case cases[] = {
        {"1x1, road below", 8, 13, 0, 8, 14, 2},
        {"2x1, road below the right column", 7, 13, 1, 8, 14, 2},
        {"2x2, road right of the bottom row", 6, 12, 2, 8, 13, 3},
        {"2x2, road left of the bottom row", 9, 12, 2, 8, 13, 3},
        {"1x1 touching the gate", 8, 14, 0, 8, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = emptyPark();
        for (int y = c.roadY; y <= 15; ++y) s.tileMap[c.roadX][y] = 1;
        EXPECT_EQ(roadAccess(s, c.x, c.y, c.size), c.distance);
        EXPECT_EQ(s.tileAux[c.roadX][c.roadY], 1);
    }
}

// A road that winds back and forth over the whole map: the gate is far more than 41 cells away.
GameState windingPark() {
    GameState s = emptyPark();
    for (int x = 0; x < kMapSize; x += 2) {
        for (int y = 0; y < 15; ++y) s.tileMap[x][y] = 1;
        if (x + 1 < kMapSize) s.tileMap[x + 1][x % 4 == 0 ? 14 : 0] = 1;
    }
    s.tileMap[kEntranceX][kEntranceY] = 1;
    return s;
}

TEST(MonthRoadAccess, GateBeyondFortyOneRoadsIsNotConnected) {
    GameState s = windingPark();
    // Beside the gate: connected at once.
    EXPECT_EQ(roadAccess(s, 9, 15, 0), 1);
    // At the far top-left corner of the winding road: more than 41 cells away.
    EXPECT_EQ(roadAccess(s, 1, 1, 0), 0);
    EXPECT_EQ(roadAccessByLevels(s, 1, 1, 0), 0);
    int furthest = 0;
    for (const auto& column : s.tileAux)
        for (Byte d : column) furthest = std::max<int>(furthest, d);
    EXPECT_EQ(furthest, 41);
}

TEST(MonthRoadAccess, QueueSearchEqualsLevelPasses) {
    std::mt19937 gen(20261213);
    std::uniform_real_distribution<double> u(0, 1);
    for (int map = 0; map < 2000; ++map) {
        GameState s = map % 10 == 0 ? windingPark() : emptyPark();
        const double density = 0.3 + 0.6 * u(gen);
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y)
                if (map % 10 != 0 && u(gen) < density) s.tileMap[x][y] = 1;
        const int size = static_cast<int>(3 * u(gen));
        const int fx = static_cast<int>(15 * u(gen)), fy = static_cast<int>(15 * u(gen));
        const int fast = roadAccess(s, fx, fy, size);
        const Grid<Byte> fastGrid = s.tileAux;
        const int plain = roadAccessByLevels(s, fx, fy, size);
        ASSERT_EQ(fast, plain) << "map " << map;
        ASSERT_EQ(fastGrid, s.tileAux) << "map " << map;
    }
}

// A maze of roads carved from the gate by a random depth-first walk: long winding corridors, most of the
// map farther than the search reaches.
GameState mazePark(std::mt19937& gen) {
    GameState s = emptyPark();
    s.tileMap[kEntranceX][kEntranceY] = 1;
    std::vector<Cell> stack{{kEntranceX, kEntranceY - 1}};
    s.tileMap[kEntranceX][kEntranceY - 1] = 1;
    while (!stack.empty()) {
        const Cell c = stack.back();
        std::vector<Cell> next;
        for (const Cell d : {Cell{2, 0}, Cell{-2, 0}, Cell{0, 2}, Cell{0, -2}}) {
            const Cell n{c.x + d.x, c.y + d.y};
            if (n.x >= 0 && n.x < kMapSize && n.y >= 0 && n.y < kMapSize - 1 && s.tileMap[n.x][n.y] == 0)
                next.push_back(n);
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const Cell n = next[gen() % next.size()];
        s.tileMap[(c.x + n.x) / 2][(c.y + n.y) / 2] = 1;
        s.tileMap[n.x][n.y] = 1;
        stack.push_back(n);
    }
    return s;
}

// Random parks of every kind the month meets: scattered roads of any density (some without a road at the
// gate), the winding road and random mazes.
GameState randomRoads(int map, std::mt19937& gen) {
    std::uniform_real_distribution<double> u(0, 1);
    if (map % 10 == 0) return windingPark();
    if (map % 10 < 4) return mazePark(gen);
    GameState s = emptyPark();
    const double density = 0.3 + 0.6 * u(gen);
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            if (u(gen) < density) s.tileMap[x][y] = 1;
    return s;
}

// The month reads each facility's distance from one search out of the gate: the same distance, 41-step
// cap included, as the search from the facility, on a quarter of the footprints of thousands of maps, a
// different quarter on each; the level passes confirm a sample of them.
TEST(MonthRoadAccess, OneSearchFromTheGateGivesEveryFacilitysDistance) {
    std::mt19937 gen(1213);
    int connected = 0, tooFar = 0;
    for (int map = 0; map < 2500; ++map) {
        GameState s = randomRoads(map, gen);
        const GateDistances gate(s);
        for (int size = 0; size < 3; ++size)
            for (int x = 0; x < kMapSize - (size > 0); ++x)
                for (int y = 0; y < kMapSize - (size == 2); ++y) {
                    if ((5 * x + 3 * y + size + map) % 4 != 0) continue;
                    const int expected = (x + y + map) % 151 == 0 ? roadAccessByLevels(s, x, y, size)
                                                                  : roadAccess(s, x, y, size);
                    ASSERT_EQ(gate.of(s, x, y, size), expected)
                        << "map " << map << ", footprint " << size << " at " << x << ", " << y;
                    // Every road of a maze leads to the gate: a footprint beside one that is not connected
                    // is farther than the search reaches.
                    if (expected > 0) ++connected;
                    if (expected == 0 && map % 10 < 4 && roadSeeds(s, x, y, size).count > 0) ++tooFar;
                }
    }
    // Both outcomes were met many times, the cap among them.
    EXPECT_GT(connected, 100000);
    EXPECT_GT(tooFar, 1000) << connected;
}

// The crowd spill walks at most five roads from a facility: the same roads at the same distances as the
// first five levels of the full search.
TEST(MonthRoadAccess, NearbyRoadsAreTheFirstFiveLevelsOfTheSearch) {
    std::mt19937 gen(5);
    for (int map = 0; map < 1000; ++map) {
        GameState s = randomRoads(map, gen);
        for (int size = 0; size < 3; ++size)
            for (int x = 0; x < kMapSize - (size > 0); x += 3)
                for (int y = 0; y < kMapSize - (size == 2); y += 2) {
                    if (map % 7 == 0)
                        roadAccessByLevels(s, x, y, size);
                    else
                        roadAccess(s, x, y, size);
                    Grid<Byte> near{};
                    NearbyRoads found;
                    findNearbyRoads(s, x, y, size, 5, found);
                    for (int i = 0; i < found.count; ++i) {
                        const NearbyRoads::Cell c = found.cells[static_cast<std::size_t>(i)];
                        ASSERT_EQ(near[c.x][c.y], 0) << "a road found twice";
                        near[c.x][c.y] = static_cast<Byte>(c.distance);
                        if (i > 0) {
                            ASSERT_GE(c.distance, found.cells[static_cast<std::size_t>(i - 1)].distance);
                        }
                    }
                    for (int cx = 0; cx < kMapSize; ++cx)
                        for (int cy = 0; cy < kMapSize; ++cy) {
                            const int full = s.tileAux[cx][cy];
                            ASSERT_EQ(near[cx][cy], full <= 5 ? full : 0)
                                << "map " << map << ", footprint " << size << " at " << x << ", " << y
                                << ", road " << cx << ", " << cy;
                        }
                }
    }
}

using MonthRoadGrid = MonthTest;

// tileAux is shared scratch, and the month leaves in it what the last search per facility would: the
// distances from the last facility visited, or from the last toilet when no facility asked.
TEST_F(MonthRoadGrid, TheMonthLeavesTheDistancesOfItsLastSearch) {
    std::mt19937 gen(77);
    for (int map = 0; map < 300; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        GameState& s = state();
        s.tileMap = randomRoads(map, gen).tileMap;
        Cell last{-1, -1};
        bool facility = false;
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y) {
                if (s.tileMap[x][y] != 0 || gen() % 4 != 0) continue;
                const bool toilet = map % 3 == 0 || gen() % 3 == 0;
                if (toilet && facility) continue;
                s.tileMap[x][y] =
                    static_cast<Byte>(toilet ? int{kinds::kToilet} : static_cast<int>(14 + gen() % 7));
                s.tileFee[x][y] = 10;
                facility |= !toilet;
                last = {x, y};
            }
        if (last.x < 0) continue;
        s.visitors = 5000;
        checkToiletAccess(s);
        facilityPass(s, session().random(), view());
        const Grid<Byte> left = s.tileAux;
        roadAccessByLevels(s, last.x, last.y, kOneCell);
        ASSERT_EQ(left, s.tileAux);
    }
}

}  // namespace
}  // namespace mirandel::testing
