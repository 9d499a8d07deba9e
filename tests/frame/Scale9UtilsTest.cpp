/*
 * Checks how Utils::createScale9 and Utils::createScale9Sprite turn a picture or an atlas frame
 * into a nine-slice sprite, and which pictures and caps UILayer's two button frames carry. Frames,
 * textures, resources and search paths live in process-wide singletons, so the fixture points the
 * file lookup at its folders first and empties the caches after each test.
 */
#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/ResourceManager.h"
#include "frame/UILayer.h"
#include "frame/Utils.h"
#include "support/EngineTest.h"

namespace {

using engine::Rect;
using testing_support::near;

class Scale9UtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {BC_RESOURCE_DIR, BC_SOURCE_DIR "/tests/fixtures/engine"});
    }
    void TearDown() override {
        // A frame or texture left in these caches would be found by the next test under the same
        // name, and results would depend on the test order.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        ResourceManager::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }
};

// The cap rectangle is given relative to the frame and moved by the frame's place in its atlas.
TEST_F(Scale9UtilsTest, CapsOfAnAtlasFrameAreMovedByTheFrameOrigin) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/atlas.plist"));
    engine::Scale9Sprite* sprite = Utils::createScale9("green.png", Rect(1, 1, 6, 2));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(near(sprite->getSourceRect(), Rect(4, 0, 8, 4)));
    // Origin (4, 0) plus cap (1, 1) gives (5, 1); the size 6 x 2 stays, leaving a border of 1 on
    // each side of the 8 x 4 frame.
    EXPECT_TRUE(near(sprite->getCapInsets(), Rect(5, 1, 6, 2)));
}

TEST_F(Scale9UtilsTest, APictureWithoutAtlasIsItsOwnFrame) {
    engine::Scale9Sprite* sprite = Utils::createScale9("button_frame.png", Rect(10, 15, 50, 14));
    ASSERT_NE(sprite, nullptr);
    // With no atlas the frame origin is (0, 0), so the caps come through unmoved.
    EXPECT_TRUE(near(sprite->getSourceRect(), Rect(0, 0, 70, 44)));
    EXPECT_TRUE(near(sprite->getCapInsets(), Rect(10, 15, 50, 14)));
    // A name that is neither a loaded frame nor a picture gives null, so callers must check.
    EXPECT_EQ(Utils::createScale9("no_such_frame.png", Rect(1, 1, 1, 1)), nullptr);
}

TEST_F(Scale9UtilsTest, ButtonFramesAreTheNineSliceButtonPictures) {
    auto* normal = dynamic_cast<engine::Scale9Sprite*>(UILayer::getButtonFrame());
    auto* pressed = dynamic_cast<engine::Scale9Sprite*>(UILayer::getButtonDownFrame());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_TRUE(near(normal->getCapInsets(), Rect(10, 15, 50, 14)));
    EXPECT_TRUE(near(pressed->getCapInsets(), Rect(10, 15, 50, 14)));
    // The cache hands back the texture it already holds for a name, so comparing pointers tells
    // which picture was used.
    EXPECT_EQ(normal->getTexture(), engine::TextureCache::getInstance()->addImage("button_frame.png"));
    EXPECT_EQ(pressed->getTexture(), engine::TextureCache::getInstance()->addImage("button_down_frame.png"));
    EXPECT_NE(normal->getTexture(), pressed->getTexture());
}

TEST_F(Scale9UtilsTest, Scale9SpriteOfAFileTakesTheSizeGiven) {
    engine::Scale9Sprite* sprite = Utils::createScale9Sprite("button_frame.png", Rect(0, 0, 70, 44),
                                                             Rect(10, 15, 50, 14), engine::Size(300, 64));
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 300.f);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 64.f);
    EXPECT_EQ(Utils::createScale9Sprite("missing.png", Rect(), Rect(), engine::Size(1, 1)), nullptr);
}

}  // namespace
