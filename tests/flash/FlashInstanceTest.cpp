/*
 * Checks who owns what between a document, the instances made from it and the manager that caches
 * documents by name. An instance raises its document's count when created and lowers it when
 * destroyed, and a document destroyed with a count above zero logs it. The tests therefore reset
 * instances before the document or cache entry goes, and a final search of the log for "keep
 * alive" shows that the order held. Reference counts and parent links show what an instance gives
 * up when it is deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FlashTest.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "flash/FlashInstance.h"
#include "flash/FlashManager.h"

using flash_nodes::layerNode;
using flash_nodes::shown;
using flash_nodes::spriteOf;

namespace {

class FlashInstanceTest : public FlashTest {
protected:
    // The frame the first layer of an instance of colors.xml shows (the 64-wide marker).
    static bool showsMarker(const FlashInstance& instance, const char* picture) {
        // Goes from the instance's main node to its first layer, then to the node shown there and
        // its sprite. A layer without a sprite gives false instead of a crash.
        engine::Node* main = instance.getMainSequence()->getNode();
        engine::Sprite* sprite = spriteOf(shown(layerNode(main, 0)));
        return sprite &&
               sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(picture));
    }
};

TEST_F(FlashInstanceTest, TheDocumentCountsItsLiveInstances) {
    auto flash = load("play/loop.xml");
    ASSERT_TRUE(flash);
    auto first = flash->createInstance(nullptr);
    auto second = flash->createInstance(nullptr);
    EXPECT_EQ(flash->getInstanceCount(), 2);
    EXPECT_NE(first->getNode(), second->getNode()) << "every instance has a tree of its own";
    first.reset();
    EXPECT_EQ(flash->getInstanceCount(), 1);
    second.reset();
    EXPECT_EQ(flash->getInstanceCount(), 0);
    EXPECT_FALSE(logged("keep alive"));
}

TEST_F(FlashInstanceTest, DeletingAnInstanceReleasesItsTree) {
    auto flash = load("play/loop.xml");
    ASSERT_TRUE(flash);
    auto instance = flash->createInstance(nullptr);
    // The owner's parent holds the root as well.
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    parent->addChild(instance->getNode());
    engine::RefPtr<engine::Node> root(instance->getNode());
    engine::RefPtr<engine::Node> main(instance->getMainSequence()->getNode());
    // The counts are read once the local RefPtrs exist. These keep both nodes alive past the
    // reset, so a drop of exactly one can be put down to the instance.
    const unsigned rootRefs = root->getReferenceCount();
    const unsigned mainRefs = main->getReferenceCount();

    instance.reset();
    EXPECT_EQ(root->getReferenceCount(), rootRefs - 1) << "the instance's own reference";
    EXPECT_EQ(main->getReferenceCount(), mainRefs - 1) << "the main sequence's";
    EXPECT_EQ(root->getParent(), parent.get()) << "whoever added the root removes it";
    EXPECT_EQ(flash->getInstanceCount(), 0);
    root->removeFromParent();
}

// Owners delete their instances first; a document deleted while counted says so.
TEST_F(FlashInstanceTest, ADocumentDeletedWithLiveInstancesLogsTheirCount) {
    auto flash = load("defaults.xml");
    ASSERT_TRUE(flash);
    // The counter is driven by hand, with no instance behind it: two refers and one release leave
    // 1, the number the message must end in.
    EXPECT_EQ(flash->referInstance(), 1);
    EXPECT_EQ(flash->referInstance(), 2);
    EXPECT_EQ(flash->releaseInstance(), 1);
    flash.reset();
    EXPECT_TRUE(logged("Flash: delete flash config with instance keep alive:1"));
}

TEST_F(FlashInstanceTest, TheCacheKeepsOneDocumentPerName) {
    loadSharedSheet();
    const std::string copy = m_dir.file("copy.xml");
    std::filesystem::copy_file(std::string(BC_FLASH_FIXTURE_DIR) + "/play/colors.xml", copy);
    FlashManager manager;

    Flash* first = manager.load("marker", copy);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPath(), copy);
    // The same name and path is not read again.
    ASSERT_TRUE(media_test::writeText(copy, "not a document"));
    // The file no longer parses by now, so getting the same pointer back proves that the cached
    // document was used.
    EXPECT_EQ(manager.load("marker", copy), first);
    EXPECT_EQ(manager.find("marker"), first);

    // A known name with a different path replaces the cached document. From here on `first` is not
    // used again.
    Flash* other = manager.load("marker", "play/colors.xml");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(manager.find("marker"), other);
    EXPECT_EQ(other->getPath(), "play/colors.xml");

    auto plain = manager.create("marker", nullptr);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(showsMarker(*plain, "mission_marker.png")) << "the default adapter has no colour";
    CreateAdapter blue(COLOR_BLUE);
    auto coloured = manager.create("marker", &blue);
    EXPECT_TRUE(showsMarker(*coloured, "mission_blue.png"));
    EXPECT_EQ(other->getInstanceCount(), 2);
    // Both instances must go before "marker" is reloaded below. Otherwise the old document would
    // be destroyed with a count of 2 and log the message that the last line rules out.
    plain.reset();
    coloured.reset();

    EXPECT_EQ(manager.create("unknown", nullptr), nullptr);
    EXPECT_EQ(manager.find("unknown"), nullptr);
    // Unloading a name that was never loaded must do nothing.
    manager.unload("unknown");

    EXPECT_EQ(manager.load("second", "defaults.xml")->getSymbolCount(), 1);
    manager.unload("second");
    EXPECT_EQ(manager.find("second"), nullptr);
    EXPECT_EQ(manager.find("marker"), other);

    // A name reloaded from a file that fails loses its old document too.
    EXPECT_EQ(manager.load("marker", copy), nullptr);
    EXPECT_EQ(manager.find("marker"), nullptr);

    manager.load("a", "defaults.xml");
    manager.load("b", "play/loop.xml");
    manager.clear();
    EXPECT_EQ(manager.find("a"), nullptr);
    EXPECT_EQ(manager.find("b"), nullptr);
    EXPECT_FALSE(logged("keep alive"));
}

}  // namespace
