// Every race drawn offscreen at three depths: the head each outline points at is where the picture
// shows the head.
#include <gtest/gtest.h>

#include <filesystem>

#include "BattleTest.h"
#include "battle/AreaDataBits.h"
#include "battle/animation/ViewModule.h"
#include "engine/director/Director.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/Image.h"
#include "frame/widgets/AnimatedSprite.h"
#include "tools/respack/SourceReader.h"
#include "tools/respack/ZombieCatalogue.h"

namespace {

// Width and height size the renderer and also turn a point into a byte position in the screenshot,
// so both uses must keep the same values.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 614;
// Largest difference allowed in each colour channel, on a scale of 0 to 255.
constexpr int TOLERANCE = 12;

class ZombieScreenshotTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto renderer = engine::SdlOffscreenRenderer::create(WIDTH, HEIGHT);
        ASSERT_TRUE(renderer);
        // The plain pointer is taken before the move, which leaves the local owner empty. The
        // director owns the renderer from then on, so this pointer is good only as long as the
        // director keeps it.
        m_offscreen = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        for (const auto& folder : respack::ZombieCatalogue::parse(
                 respack::SourceReader::read(std::string(BC_SOURCE_DIR) + "/resources/zombies.txt")))
            m_headColour[folder.race] = folder.parts[respack::PART_HEAD].colour;
    }

    engine::SdlOffscreenRenderer* m_offscreen = nullptr;
    // Indexed by the race whose pictures are worn. Only races with a folder in the catalogue are
    // filled in.
    respack::Colour m_headColour[ZR_COUNT];
};

TEST_F(ZombieScreenshotTest, EveryRaceShowsItsHeadUnderItsHeadOutline) {
    const std::filesystem::path folder = std::filesystem::path(BC_BINARY_DIR) / "screenshots" / "zombies";
    std::filesystem::create_directories(folder);
    const struct { float depth, x; } places[] = {{8.f, 210.f}, {30.f, 560.f}, {60.f, 850.f}};
    int heads = 0;
    for (int race = 0; race < ZR_COUNT; ++race) {
        SCOPED_TRACE(ZOMBIE_NAMES[race]);
        // These two races are built as bosses, all others as normal zombies.
        const ZombieType type = race == ZR_BIG_CROW || race == ZR_SHIELD_BOSS ? ZT_BOSS : ZT_NORMAL;
        std::vector<ZombieView*> views;
        for (const auto& place : places) {
            // A preview: pictures without behaviour, standing still at full opacity.
            ZombieView* view =
                ZombieView::createZombieView(zombie(static_cast<ZombieRace>(race), type), true, false);
            m_world->addChild(view);
            view->setPosition(place.x, 470.f);
            view->setZDistance(place.depth);
            view->updateZDistance();
            view->changeState(ZBS_STAND);
            views.push_back(view);
        }
        // The views must be drawn before the pixels are read back, and one frame covers all three
        // depths.
        frame();
        engine::Image shot;
        ASSERT_TRUE(m_offscreen->readPixels(shot));
        EXPECT_TRUE(
            m_offscreen->saveScreenshot((folder / (std::string(ZOMBIE_NAMES[race]) + ".png")).string()));
        for (std::size_t i = 0; i < views.size(); ++i) {
            engine::Vec2 head;
            if (!partPoint(views[i], AREA_DATA_HEAD, head)) {
                EXPECT_TRUE(isObjectRace(race)) << "only objects have no head";
                continue;
            }
            const int column = static_cast<int>(head.x);
            // Points count upwards from the bottom and image rows downwards from the top: y 0 is
            // row 613 and y 613 is row 0.
            const int row = HEIGHT - 1 - static_cast<int>(head.y);
            // Must hold before the pointer below is formed, or the read could leave the image.
            ASSERT_TRUE(column >= 0 && column < WIDTH && row >= 0 && row < HEIGHT)
                << "depth " << places[i].depth;
            // Four bytes make a pixel and rows follow each other without gaps: row 2, column 5
            // starts at byte (2 * 1024 + 5) * 4 = 8212.
            const uint8_t* p = shot.getData().data() + (static_cast<std::size_t>(row) * WIDTH + column) * 4;
            // Big crow and shield boss wear their kin's pictures.
            const respack::Colour& wanted = m_headColour[ASSEMBLE_IMAGE_TABLE[race][ZBAS_MOVE]];
            EXPECT_NEAR(p[0], wanted.r, TOLERANCE) << "depth " << places[i].depth;
            EXPECT_NEAR(p[1], wanted.g, TOLERANCE) << "depth " << places[i].depth;
            EXPECT_NEAR(p[2], wanted.b, TOLERANCE) << "depth " << places[i].depth;
            ++heads;
        }
        // Clears the stage for the next race, whose views take the same three places.
        for (ZombieView* view : views)
            view->removeFromParent();
    }
    // Races without a head are skipped above, so the total of 42 proves that no other race slipped
    // through that way.
    EXPECT_EQ(heads, 14 * 3) << "every zombie race at every depth";
}

}  // namespace
