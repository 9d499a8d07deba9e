/*
 * Checks that pictures and atlases loaded for an owner node stay cached while some owner still
 * counts them, and leave with the last release. The manager records each load under its owner and
 * adds to a count per name; releaseResources() takes that owner's share off and drops from the
 * caches what reaches zero. The tests look at the counts and at the texture and frame caches. The
 * manager and the frame cache are singletons, so the fixture clears them before and after each
 * test.
 */
#include <filesystem>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/ResourceManager.h"
#include "support/MediaTest.h"

using namespace engine;

namespace {

class ResourceManagerTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ResourceManager::getInstance()->reset();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        std::filesystem::copy_file(media_test::fixturePath("atlas/atlas.plist"), m_dir.file("atlas.plist"));
        std::filesystem::copy_file(media_test::fixturePath("atlas/atlas.png"), m_dir.file("atlas.png"));
        ASSERT_TRUE(media_test::writePng(m_dir.file("panel.png"), 8, 6, media_test::solid(8, 6, 10, 20, 30)));
        // These nodes serve only as owners. The manager is given raw pointers to them, so the
        // fixture holds references that keep them alive for the whole test.
        m_first = RefPtr<Node>(Node::create());
        m_second = RefPtr<Node>(Node::create());
    }
    void TearDown() override {
        ResourceManager::getInstance()->reset();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        MediaTest::TearDown();
    }
    ResourceManager& manager() { return *ResourceManager::getInstance(); }
    TextureCache& textures() { return *TextureCache::getInstance(); }
    SpriteFrameCache& frames() { return *SpriteFrameCache::getInstance(); }

    RefPtr<Node> m_first;
    RefPtr<Node> m_second;
};

// Two loads bring the count to 2. The first release leaves 1, so frame and texture stay; the
// second reaches 0 and both go.
TEST_F(ResourceManagerTest, AnAtlasSharedByTwoOwnersLeavesWithTheSecond) {
    manager().loadPlist(m_first.get(), "atlas.plist", "atlas.png");
    manager().loadPlist(m_second.get(), "atlas.plist", "atlas.png");
    ASSERT_NE(frames().spriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(manager().plistCount("atlas.plist"), 2);

    manager().releaseResources(m_first.get());
    EXPECT_NE(frames().spriteFrameByName("red.png"), nullptr);
    EXPECT_NE(textures().textureForKey("atlas.png"), nullptr);

    manager().releaseResources(m_second.get());
    EXPECT_EQ(frames().spriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(textures().textureForKey("atlas.png"), nullptr);
    EXPECT_EQ(manager().plistCount("atlas.plist"), 0);
    EXPECT_EQ(manager().textureCount("atlas.png"), 0);
}

// The count follows the recordings and not the number of owners: two sprites for one node make 2,
// and a single release takes both off.
TEST_F(ResourceManagerTest, APictureRecordedTwiceByOneOwnerCountsTwiceAndLeavesAtItsRelease) {
    RefPtr<Sprite> a(manager().createSprite(m_first.get(), "panel.png"));
    RefPtr<Sprite> b(manager().createSprite(m_first.get(), "panel.png"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(manager().textureCount("panel.png"), 2);
    manager().releaseResources(m_first.get());
    EXPECT_EQ(manager().textureCount("panel.png"), 0);
    // Sprites a and b are still alive here, so the picture leaves the cache by its count, even
    // while it is in use.
    EXPECT_EQ(textures().textureForKey("panel.png"), nullptr);
    EXPECT_FALSE(manager().hasHolder(m_first.get()));
}

// There is no plist file here: the frame covers the whole 8 by 6 picture, is cached under the
// picture's own name and is counted on the plist side.
TEST_F(ResourceManagerTest, AFrameOfAWholePictureIsCountedAsAnAtlasAndDroppedWithIt) {
    SpriteFrame* frame = manager().createFrame(m_first.get(), "panel.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(0, 0, 8, 6));
    EXPECT_EQ(frames().spriteFrameByName("panel.png"), frame);
    EXPECT_EQ(manager().plistCount("panel.png"), 1);

    manager().releaseResources(m_first.get());
    EXPECT_EQ(frames().spriteFrameByName("panel.png"), nullptr);
    EXPECT_EQ(textures().textureForKey("panel.png"), nullptr);
}

// The sizes tell the two sources apart. green.png is an atlas frame of 8 by 4 for which no file is
// written here, and panel.png is an 8 by 6 file that is not a frame.
TEST_F(ResourceManagerTest, CreateSpritePrefersACachedFrameOverAFile) {
    manager().loadPlist(m_first.get(), "atlas.plist", "atlas.png");
    RefPtr<Sprite> fromFrame(manager().createSprite("green.png"));
    ASSERT_TRUE(fromFrame);
    EXPECT_EQ(fromFrame->getContentSize(), Size(8, 4));
    RefPtr<Sprite> fromFile(manager().createSprite("panel.png"));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->getContentSize(), Size(8, 6));
}

TEST_F(ResourceManagerTest, GlobalNamesAreNeverCountedOrReleased) {
    // The last argument marks the names as global, so this load is not counted and the release has
    // nothing of it to drop.
    manager().loadPlist(m_first.get(), "atlas.plist", "atlas.png", true);
    manager().releaseResources(m_first.get());
    EXPECT_NE(frames().spriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(manager().plistCount("atlas.plist"), 0);
}

TEST_F(ResourceManagerTest, ReleasingAnOwnerThatRecordedNothingDoesNothing) {
    manager().createSprite(m_first.get(), "panel.png");
    // Nothing was recorded for m_second, so the 1 that belongs to m_first must survive its
    // release.
    manager().releaseResources(m_second.get());
    EXPECT_EQ(manager().textureCount("panel.png"), 1);
}

// Three failed requests through createSprite() and createFrame() leave one line, so what has been
// reported is remembered by name and shared by both methods. The log is cleared first so that only
// lines from this test count.
TEST_F(ResourceManagerTest, AMissingResourceIsLoggedOnceByName) {
    clearLog();
    EXPECT_EQ(manager().createSprite(m_first.get(), "nothing.png"), nullptr);
    EXPECT_EQ(manager().createSprite(m_first.get(), "nothing.png"), nullptr);
    EXPECT_EQ(manager().createFrame("nothing.png"), nullptr);
    int lines = 0;
    for (const std::string& line : logLines())
        if (line.find("missing resource: nothing.png") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(ResourceManagerTest, BackFrameHasANailInEachChosenCorner) {
    ASSERT_TRUE(
        media_test::writePng(m_dir.file("attribute_bg.png"), 200, 100, media_test::solid(200, 100, 1, 2, 3)));
    ASSERT_TRUE(media_test::writePng(m_dir.file("nail.png"), 10, 10, media_test::solid(10, 10, 9, 9, 9)));
    // Each flag chooses a corner. The first and the last are set, and the nails are added in that
    // order: left top as child 0, right bottom as child 1.
    RefPtr<Sprite> panel(manager().getNewBackFrame(m_first.get(), true, false, false, true));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->getChildrenCount(), 2u);
    // Nails are centred: the left-top one's left edge 18 in and top edge 18 down.
    const Rect leftTop = panel->getChildren()[0]->boundingBox();
    // The y axis points up and the box starts at its lower edge, so a nail 10 high whose top is 18
    // below the top of a panel 100 high has y = 100 - 18 - 10 = 72.
    EXPECT_TRUE(testing_support::near(leftTop, Rect(18, 100 - 18 - 10, 10, 10)));
    const Rect rightBottom = panel->getChildren()[1]->boundingBox();
    // Here the right edge is the one 18 in, so x = 200 - 18 - 10 = 172, and y is 18 straight from
    // the bottom.
    EXPECT_TRUE(testing_support::near(rightBottom, Rect(200 - 18 - 10, 18, 10, 10)));
    // Each nail is recorded by itself, so two corners make 2 while the background makes 1.
    EXPECT_EQ(manager().textureCount("nail.png"), 2);
    EXPECT_EQ(manager().textureCount("attribute_bg.png"), 1);
}

}  // namespace
