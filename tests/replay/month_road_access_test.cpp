// The road search: hand-made cases, and the queue search held to the level-by-level passes on many
// random maps, including winding roads longer than the search reaches.
#include <random>

#include "month_session.h"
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

}  // namespace
}  // namespace mirandel::testing
