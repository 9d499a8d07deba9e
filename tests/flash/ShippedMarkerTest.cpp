// The world map's marker document as the pack ships it, and a picture of it in its colours.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FlashTest.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrameCache.h"
#include "flash/AnimationSequence.h"
#include "flash/CreateAdapter.h"
#include "flash/FlashInstance.h"
#include "flash/FlashLoader.h"
#include "flash/TimeLine.h"

using flash_nodes::inRoot;
using flash_nodes::layerNode;
using flash_nodes::shown;
using flash_nodes::spriteOf;

namespace {

const char* const MARKER = "flash/mission.xml";

::testing::AssertionResult colourNear(const uint8_t* rgba, const engine::Color4B& expected, int tolerance) {
    const int actual[] = {rgba[0], rgba[1], rgba[2]};
    const int wanted[] = {expected.r, expected.g, expected.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - wanted[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ") vs (" << wanted[0]
                   << ", " << wanted[1] << ", " << wanted[2] << ")";
    return ::testing::AssertionSuccess();
}

class ShippedMarkerTest : public FlashTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        FlashTest::SetUp();
        // Only the pack: the marker must not lean on a test fixture.
        engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        loadSharedSheet();
        m_flash = FlashLoader().load(MARKER);
        ASSERT_TRUE(m_flash);
    }
    void TearDown() override {
        m_flash.reset();
        FlashTest::TearDown();
    }
    // The badge's sprite: the graphic shown by the main timeline's second layer.
    static engine::Sprite* badge(const FlashInstance& instance) {
        return spriteOf(shown(layerNode(instance.getMainSequence()->getNode(), 1)));
    }
    // The glow's sprite: inside the nested timeline that the first layer shows.
    static engine::Sprite* glow(const FlashInstance& instance) {
        engine::Node* pulse = shown(layerNode(instance.getMainSequence()->getNode(), 0));
        return spriteOf(shown(layerNode(pulse, 0)));
    }

    std::unique_ptr<Flash> m_flash;
};

TEST_F(ShippedMarkerTest, LoadsWithoutRefusalAndPlaysATimeline) {
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    EXPECT_EQ(m_flash->getWidth(), 120.f);
    EXPECT_EQ(m_flash->getHeight(), 80.f);
    EXPECT_EQ(m_flash->getFramerate(), 24);
    auto* main = dynamic_cast<TimeLine*>(m_flash->findSymbol(m_flash->getSymbolCount() - 1));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getFrameCount(), 24);

    auto instance = m_flash->createInstance(nullptr);
    EXPECT_FLOAT_EQ(instance->getDuration(), 1.f);
    ASSERT_NE(badge(*instance), nullptr);
    ASSERT_NE(glow(*instance), nullptr);
    // Both centred on the root; the badge bobs by 4 units over the loop and comes back, the glow
    // pulses in scale and alpha.
    float lowest = 1e9f, highest = -1e9f;
    std::vector<int> glowOpacities;
    for (int frame = 0; frame <= 24; ++frame) {
        SCOPED_TRACE(frame);
        const engine::Vec2 centre = inRoot(badge(*instance), engine::Vec2(32, 32));
        EXPECT_NEAR(centre.x, 60.f, 1e-3);
        lowest = std::min(lowest, centre.y);
        highest = std::max(highest, centre.y);
        EXPECT_TRUE(
            testing_support::near(inRoot(glow(*instance), engine::Vec2(55, 35)), engine::Vec2(60, 40)));
        glowOpacities.push_back(glow(*instance)->getOpacity());
        instance->update(1.f / 24.f);
    }
    EXPECT_NEAR(lowest, 40.f, 1e-3);
    EXPECT_NEAR(highest, 44.f, 1e-3);
    EXPECT_EQ(glowOpacities.front(), glowOpacities.back()) << "the loop meets itself";
    EXPECT_LT(*std::min_element(glowOpacities.begin(), glowOpacities.end()), 130);
    EXPECT_EQ(*std::max_element(glowOpacities.begin(), glowOpacities.end()), 255);
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(ShippedMarkerTest, OnlyTheBadgeTakesTheMarkerColour) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    const struct {
        COLOR_TYPE color;
        const char* badge;
    } cases[] = {{COLOR_NONE, "mission_marker.png"},
                 {COLOR_YELLOW, "mission_yellow.png"},
                 {COLOR_RED, "mission_red.png"},
                 {COLOR_BLUE, "mission_blue.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badge);
        CreateAdapter adapter(c.color);
        auto instance = m_flash->createInstance(&adapter);
        EXPECT_TRUE(badge(*instance)->isFrameDisplayed(frames->spriteFrameByName(c.badge)));
        EXPECT_TRUE(glow(*instance)->isFrameDisplayed(frames->spriteFrameByName("mission_glow.png")));
    }
}

// Draws the marker in its four colours at frames 0 and 12 (one column per colour, frame 12 above
// frame 0) into build/.../flash_markers.png and reads the badge's colour back.
TEST_F(ShippedMarkerTest, ScreenshotShowsTheMarkerInItsFourColours) {
    constexpr int CELL_W = 120, CELL_H = 80, WIDTH = 4 * CELL_W, HEIGHT = 2 * CELL_H;
    engine::GLView* view = engine::GLView::getShared();
    view->setFrameSize(WIDTH, HEIGHT);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    auto offscreen = engine::SdlOffscreenRenderer::create(WIDTH, HEIGHT);
    ASSERT_TRUE(offscreen);
    engine::SdlOffscreenRenderer* renderer = offscreen.get();
    director->setRenderer(std::move(offscreen));

    const struct {
        COLOR_TYPE color;
        engine::Color4B badge;  // the fill of its picture
    } colors[] = {{COLOR_NONE, {0x9a, 0x9a, 0x9a, 255}},
                  {COLOR_YELLOW, {0xf0, 0xc0, 0x20, 255}},
                  {COLOR_RED, {0xd0, 0x30, 0x30, 255}},
                  {COLOR_BLUE, {0x30, 0x70, 0xe0, 255}}};
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(30, 40, 30, 255)));
    std::vector<std::unique_ptr<FlashInstance>> instances;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 2; ++row) {
            CreateAdapter adapter(colors[column].color);
            instances.push_back(m_flash->createInstance(&adapter));
            // Played up to frame 12, so that the nested pulse moves along (a jump would not move it).
            if (row == 1) instances.back()->update(12.f / 24.f);
            instances.back()->getNode()->setPosition(column * CELL_W, row * CELL_H);
            scene->addChild(instances.back()->getNode());
        }
    director->runWithScene(scene);
    frame();

    const std::string path = std::string(BC_BINARY_DIR) + "/tests/flash_markers.png";
    ASSERT_TRUE(renderer->saveScreenshot(path));
    engine::Image shot;
    ASSERT_TRUE(renderer->readPixels(shot));
    // A point of the badge's lower half, clear of its printed name: 18 units below its centre at
    // frame 0 and 22 below at frame 12, where it has risen by 4.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(testing::Message() << "colour " << column << " frame " << (row == 0 ? 0 : 12));
            const int x = column * CELL_W + 60;
            const int y = HEIGHT - (row * CELL_H + 22) - 1;
            const uint8_t* p =
                shot.getData().data() + (static_cast<std::size_t>(y) * shot.getWidth() + x) * 4;
            EXPECT_TRUE(colourNear(p, colors[column].badge, 3));
        }
    SDL_Surface* written = IMG_Load(path.c_str());
    ASSERT_NE(written, nullptr) << IMG_GetError();
    EXPECT_EQ(written->w, WIDTH);
    EXPECT_EQ(written->h, HEIGHT);
    SDL_FreeSurface(written);

    for (auto& instance : instances)
        instance->getNode()->removeFromParent();
    instances.clear();
}

}  // namespace
