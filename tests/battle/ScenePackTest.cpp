// The scene pictures and maps of the generated pack: the maps say what the picture shows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "PackTest.h"
#include "battle/AreaDataBits.h"
#include "battle/AreaMap.h"
#include "battle/AreaMapCache.h"
#include "battle/BorderMap.h"
#include "battle/ColorAreaMap.h"
#include "battle/SceneTables.h"
#include "engine/files/FileUtils.h"
#include "tools/respack/SceneCatalogue.h"
#include "tools/respack/SourceReader.h"

namespace {

// Three columns of 1024 make the width; rows of 512, 512 and 256 make the height.
constexpr int W = 3072;
constexpr int H = 1280;
constexpr int JPEG_TOLERANCE = 16;

// The scene picture put together from its tiles, as the background lays them out.
class ScenePicture {
public:
    // The folder has to end in a slash, since the row and column digits are joined straight to it:
    // row 1, column 3 is "13.jpg". A picture that does not load leaves a null pointer, which the
    // tile test relies on for the empty place.
    explicit ScenePicture(const std::string& folder) {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                auto& tile = m_tiles[r - 1][c - 1];
                tile = std::make_unique<engine::Image>();
                if (!tile->initWithImageFile(engine::FileUtils::getInstance()->fullPathForFilename(
                        folder + std::to_string(r) + std::to_string(c) + ".jpg")))
                    tile.reset();
            }
    }
    const engine::Image* tile(int r, int c) const { return m_tiles[r - 1][c - 1].get(); }
    // The pixel under a point of the picture (y up).
    respack::Colour at(float x, float y) const {
        const int column = static_cast<int>(x);
        // Turns y up into rows down. y must be above 0 and at most H: 1280 gives row 0 and 0.5
        // gives row 1279, while 0 would give row 1280, one past the last.
        const int row = static_cast<int>(std::floor(H - y));
        int r = row / 512 + 1;
        const int c = column / 1024 + 1;
        // For the point (2100, 500) the row is 780, which falls in place (2,3). With r set to 1
        // the row inside the tile stays 780, still within that tile's 1024 rows, and the column is
        // 2100 - 2048 = 52.
        if (r == 2 && c == 3) r = 1;  // tile 13 reaches down over the (2,3) place
        return pixelOf(*tile(r, c), column - (c - 1) * 1024, row - (r - 1) * 512);
    }

private:
    std::unique_ptr<engine::Image> m_tiles[3][3];
};

class ScenePackTest : public PackTest {
protected:
    // The expected colours, materials and places come from the source text the definitions are
    // kept in, so the pack is compared with something other than itself.
    std::vector<respack::SceneDef> scenes() const {
        return respack::SceneCatalogue::parse(
            respack::SourceReader::read(std::string(BC_SOURCE_DIR) + "/resources/scenes.txt"));
    }
};

}  // namespace

TEST_F(ScenePackTest, TilesCoverThePictureWithoutTheSecondRowsThirdPlace) {
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        const std::string folder = std::string("Images/scene/") + SCENE_NAMES[scene] + "/";
        ScenePicture picture(folder);
        const struct {
            int r, c, w, h;
        } tiles[] = {{1, 1, 1024, 512}, {1, 2, 1024, 512}, {1, 3, 1024, 1024}, {2, 1, 1024, 512},
                     {2, 2, 1024, 512}, {3, 1, 1024, 256}, {3, 2, 1024, 256},  {3, 3, 1024, 256}};
        for (const auto& t : tiles) {
            const engine::Image* tile = picture.tile(t.r, t.c);
            // Fatal, because the size checks below go through the pointer.
            ASSERT_NE(tile, nullptr) << folder << t.r << t.c;
            EXPECT_EQ(tile->getWidth(), t.w);
            EXPECT_EQ(tile->getHeight(), t.h);
        }
        // Tile (1,3) is 1024 high and already fills the rows of this place, so a picture here
        // would be one too many.
        EXPECT_EQ(picture.tile(2, 3), nullptr) << folder;
    }
}

TEST_F(ScenePackTest, MaterialsBordersAndOutlinesMatchWhatIsPainted) {
    for (const respack::SceneDef& def : scenes()) {
        SCOPED_TRACE(def.name);
        const std::string folder = "Images/scene/" + def.name + "/";
        ScenePicture picture(folder);
        ColorAreaMap materials(folder + def.name + ".map");
        ASSERT_TRUE(materials.isLoaded());
        // The material map is an eighth of the picture each way: 3072 / 8 = 384 and 1280 / 8 =
        // 160. Its lookups are therefore given the picture's size along with the point.
        EXPECT_EQ(materials.getWidth(), 384);
        EXPECT_EQ(materials.getHeight(), 160);
        const engine::Size size(W, H);

        AreaMap special(folder + def.name + "_special.map");
        // Areas are named in the order of the scenery, with the far one last, so that the index a
        // lookup reports can be compared directly with k.
        for (std::size_t k = 0; k < def.scenery.size(); ++k)
            special.addAreaInfo(def.name + "_" + std::to_string(k));
        special.addAreaInfo(def.name + "_far");
        ASSERT_EQ(special.getAreaCount(), def.scenery.size() + 1);

        for (std::size_t k = 0; k < def.scenery.size(); ++k) {
            const respack::SceneryDef& thing = def.scenery[k];
            const engine::Vec2 centre(thing.x + thing.width / 2.f, thing.y + thing.height / 2.f);
            EXPECT_EQ(materials.getPointData(size, centre), thing.material) << k;
            EXPECT_TRUE(nearColour(picture.at(centre.x, centre.y), thing.colour, JPEG_TOLERANCE)) << k;
            // Starts at a value that matches no area, so a lookup that leaves it alone fails for k
            // = 0 as well.
            int index = -1;
            const uint8_t data = special.getPointData(centre, &index);
            EXPECT_EQ(index, static_cast<int>(k));
            engine::Vec2 ground;
            // Both results of the lookup go back in: the index picks the area and the data picks
            // the vertex. A failure has to stop here, as the corner below would be meaningless.
            ASSERT_TRUE(special.getVertex(index, data, ground)) << "the data names one of its vertices";
            EXPECT_EQ(ground, engine::Vec2(thing.x, thing.y)) << "the bottom-left corner, on the ground";
        }

        // A spot 20 points under the top edge, and below it one 20 points under the horizon near
        // the right edge, stand for plain sky and plain ground.
        const engine::Vec2 sky(40.f, H - 20.f);
        EXPECT_EQ(materials.getPointData(size, sky), 0);
        EXPECT_TRUE(nearColour(picture.at(sky.x, sky.y), def.sky, JPEG_TOLERANCE));
        EXPECT_EQ(special.getPointData(sky, nullptr), AREA_DATA_FAR);
        const engine::Vec2 ground(W - 12.f, def.horizon - 20.f);
        EXPECT_EQ(materials.getPointData(size, ground), ColorAreaMap::MATERIAL_GROUND);
        EXPECT_TRUE(nearColour(picture.at(ground.x, ground.y), def.ground, JPEG_TOLERANCE));
        EXPECT_EQ(special.getPointData(ground, nullptr), 0);

        for (std::size_t path = 0; path < def.roads.size(); ++path) {
            SCOPED_TRACE(path);
            // The first road has no number in its file name and later ones count from 1, as in
            // country_border.map and country_border_1.map.
            const std::string file =
                path == 0 ? def.name + "_border.map" : def.name + "_border_" + std::to_string(path) + ".map";
            auto border = BorderMap::create(folder + file);
            ASSERT_TRUE(border);
            EXPECT_EQ(border->getRowCount(), H);
            const int spawnX = SCENE_SPAWN_X[def.scene];
            // The far end of the road, 100 points below the spawn height. Border rows count
            // upwards from 1 at the bottom to H at the top.
            const int first = SCENE_SPAWN_Y[def.scene] - 100;
            // A row without road is stored with its maximum below its minimum, so an empty row is
            // not the same as one of zero width.
            EXPECT_LT(border->getMaxX(first + 1), border->getMinX(first + 1)) << "nothing above the road";
            EXPECT_LT(border->getMaxX(H), border->getMinX(H));
            // At its far end the road is 80 points wide and centred on the spawn point, give or
            // take a point for rounding.
            EXPECT_NEAR(border->getMinX(first), spawnX - 40, 1);
            EXPECT_NEAR(border->getMaxX(first), spawnX + 40, 1);
            const int nearWidth = border->getMaxX(1) - border->getMinX(1);
            EXPECT_GT(nearWidth, 800) << "the road widens toward the player";
            EXPECT_GE(border->getMinX(1), 0);
            EXPECT_LE(border->getMaxX(1), W);
            for (int y : {first, first / 2, 40}) {
                const int min = border->getMinX(y);
                const int max = border->getMaxX(y);
                const float x = (min + max) / 2.f;
                bool onThing = false;
                // The margin of 16 points is two cells of the material map, which keeps the sample
                // away from the edges of things standing on the road.
                for (const auto& thing : def.scenery)
                    onThing |= x >= thing.x - 16 && x < thing.x + thing.width + 16 && y >= thing.y - 16 &&
                               y < thing.y + thing.height + 16;
                if (onThing) continue;
                // Row y spans the points from y - 1 to y, so half a point less is its middle: row
                // 40 is sampled at 39.5.
                EXPECT_TRUE(nearColour(picture.at(x, y - 0.5f), def.road, JPEG_TOLERANCE)) << "row " << y;
                EXPECT_EQ(materials.getPointData(size, engine::Vec2(x, y - 0.5f)),
                          ColorAreaMap::MATERIAL_GROUND);
            }
        }
        if (def.scene == ST_COUNTRY) {
            auto second = BorderMap::create(folder + "country_border_1.map");
            auto first = BorderMap::create(folder + "country_border.map");
            ASSERT_TRUE(second && first);
            EXPECT_GT(second->getMinX(1), first->getMinX(1) + 500) << "the second road turns right";
        }
    }
}
