// The map's redraw, which every month makes: it paints when the tiles, the map or the sprite sheet changed
// since the last one, and otherwise leaves the very same pixels as they are.
#include <gtest/gtest.h>

#include "game_session.h"
#include "park/catalogue.h"
#include "ui/draw.h"
#include "ui/map_view.h"

namespace mirandel::testing {
namespace {

class MapRedrawTest : public GameSessionTest {
  protected:
    // The map as a redraw from nothing paints it.
    std::pair<Image, Image> fresh() {
        game().mapDrawn.valid = false;
        redrawMap(game());
        return {game().surf.P1.img, game().surf.P1.scaledPicture()};
    }
    bool painted() {
        markShown(game().surf);
        redrawMap(game());
        return !changedPart(game().surf).empty();
    }
};

TEST_F(MapRedrawTest, ARedrawPaintsOnlyWhatChangedSinceTheLastAndLeavesTheMapAsAFreshOneWould) {
    ASSERT_TRUE(session().start());
    for (int scale : {1, 2}) {
        SCOPED_TRACE(std::to_string(scale) + "x");
        Surfaces& surf = game().surf;
        surf.setScale(scale);
        EXPECT_TRUE(painted()) << "a new scale";
        EXPECT_FALSE(painted()) << "nothing changed";
        const auto [map, scaled] = fresh();

        fillBox(surf.P1, 40, 40, 100, 100, kRed);
        printAt(surf.P1, 200, 200, "営業");
        EXPECT_TRUE(painted()) << "a box and text on the map";
        EXPECT_EQ(surf.P1.img.px, map.px);
        EXPECT_EQ(surf.P1.scaledPicture().px, scaled.px);

        game().s.tileMap[3][4] = kinds::kRoad;
        EXPECT_TRUE(painted()) << "a tile";
        const Image withRoad = surf.P1.img;
        EXPECT_NE(withRoad.px, map.px);
        EXPECT_EQ(fresh().first.px, withRoad.px);
        game().s.tileMap[3][4] = 0;

        fillBox(surf.P3, 0, 0, 10, 10, kRed);
        EXPECT_TRUE(painted()) << "the sprite sheet";
        EXPECT_FALSE(painted());
    }
}

}  // namespace
}  // namespace mirandel::testing
