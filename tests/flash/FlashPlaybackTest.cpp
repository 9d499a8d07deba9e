/*
 * Plays fixtures and checks the node tree that results. An instance turns seconds into frames by
 * its frame rate, the main sequence passes the advance to its layers, and each layer picks a
 * keyframe, shows that keyframe's child and sets position, scale, rotation, anchor and opacity,
 * interpolated during a motion tween. Document y points down and node y points up, which explains
 * the negative y values in the expectations. The fixture holds one document and one instance, and
 * the instance has to go first. Adapters stand in for sprite creation where a test needs to count
 * calls or choose sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FlashTest.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "flash/AnimationSequence.h"
#include "flash/CreateAdapter.h"
#include "flash/FlashInstance.h"
#include "flash/LayerNode.h"
#include "support/MediaTest.h"

using flash_nodes::inRoot;
using flash_nodes::layerNode;
using flash_nodes::shown;
using flash_nodes::spriteOf;
using testing_support::near;

namespace {

// A sprite that counts how often its opacity is set.
class CountingSprite : public engine::Sprite {
public:
    void setOpacity(uint8_t opacity) override {
        // Counted before the call is passed on, so a set that repeats the current value is counted
        // too.
        ++sets;
        Sprite::setOpacity(opacity);
    }
    int sets = 0;
};

// Hands every graphic a sprite of its own making: counting ones, or empty ones (size 0).
class SpriteAdapter : public CreateAdapter {
public:
    explicit SpriteAdapter(bool empty) : CreateAdapter(COLOR_NONE), m_empty(empty) {}
    engine::Sprite* createSprite(const std::string&, const engine::Size&, const engine::Vec2&) override {
        auto* sprite = new CountingSprite();
        sprite->init();
        // The sprite leaves here autoreleased and lives on only if the tree retains it. `made`
        // holds plain pointers and owns nothing, so its entries are good only while the instance
        // exists.
        sprite->autorelease();
        if (!m_empty) sprite->setTextureRect(engine::Rect(0, 0, 64, 64));
        made.push_back(sprite);
        return sprite;
    }
    std::vector<CountingSprite*> made;

private:
    bool m_empty;
};

class FlashPlaybackTest : public FlashTest {
protected:
    void SetUp() override {
        FlashTest::SetUp();
        loadSharedSheet();
    }
    // Loads the fixture and makes one instance of it.
    FlashInstance* play(const std::string& name, CreateAdapter* adapter = nullptr) {
        // Meant to be called once per test: the old document would be replaced here while the old
        // instance was still alive.
        m_flash = load("play/" + name);
        if (!m_flash) {
            ADD_FAILURE() << name << " refused";
            return nullptr;
        }
        m_instance = m_flash->createInstance(adapter);
        return m_instance.get();
    }
    AnimationSequence* main() const {
        // Null when the main symbol is a graphic, whose sequence has no layers. The helpers built
        // on this need a fixture that ends in a timeline.
        return dynamic_cast<AnimationSequence*>(m_instance->getMainSequence());
    }
    LayerNode* layerSequence(int i) const { return main()->getLayers()[static_cast<std::size_t>(i)].get(); }
    engine::Node* mainNode() const { return m_instance->getMainSequence()->getNode(); }
    engine::Node* layerAt(int i) const { return layerNode(mainNode(), i); }
    // The sprite a layer shows (its graphic's), or null.
    engine::Sprite* spriteAt(int i) const { return spriteOf(shown(layerAt(i))); }
    // Advances by whole frames, whatever the frame rate.
    void advanceFrames(float frames) {
        const float rate = m_instance->getFrameRate();
        // At a rate of 1 a second equals a frame, so 9.5 goes in without the rounding of a
        // division by 24 and a multiplication back. The real rate is restored afterwards because
        // tests read it.
        m_instance->setFrameRate(1.f);
        m_instance->update(frames);
        m_instance->setFrameRate(rate);
    }

    void TearDown() override {
        // The instance counts on its document and must go first, or the document would log a live
        // instance. Both go before the base class tears down the engine.
        m_instance.reset();
        m_flash.reset();
        FlashTest::TearDown();
    }

    std::unique_ptr<Flash> m_flash;
    std::unique_ptr<FlashInstance> m_instance;
};

TEST_F(FlashPlaybackTest, AnInstanceStartsAtFrameZeroWithTheMainNodeAtTheTopLeft) {
    FlashInstance* instance = play("loop.xml");
    ASSERT_TRUE(instance);
    engine::Node* root = instance->getNode();
    EXPECT_EQ(root->getContentSize(), engine::Size(200, 80));
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren().front(), mainNode());
    // The root is 80 high, so its top left corner is (0, 80). With the main node there, a document
    // point (x, y) lands at (x, 80 - y) in the root.
    EXPECT_EQ(mainNode()->getPosition(), engine::Vec2(0, 80));
    EXPECT_EQ(mainNode()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(mainNode()->getContentSize(), engine::Size(100, 100));
    EXPECT_EQ(instance->getFrameRate(), 24.f);
    EXPECT_EQ(main()->getCurrent(), 0.f);
    EXPECT_EQ(layerSequence(0)->getIndex(), 0);
    EXPECT_EQ(shown(layerAt(0)), layerSequence(0)->getChild(0)->getNode());
    EXPECT_TRUE(layerAt(0)->isVisible());
    EXPECT_FALSE(layerAt(1)->isVisible()) << "a layer without keyframes";
    EXPECT_EQ(layerAt(1)->getChildrenCount(), 0u);
}

// The walk through the keyframes advances each keyframe's child by the time it was on the
// timeline; whole loops advance every visible keyframe's child once by its duration.
TEST_F(FlashPlaybackTest, UpdateWalksTheKeyframesAndLoops) {
    ASSERT_TRUE(play("loop.xml"));
    LayerNode& layer = *layerSequence(0);
    auto children = [&] {
        return std::vector<float>{layer.getChild(0)->getCurrent(), layer.getChild(1)->getCurrent()};
    };
    // The first keyframe lasts 15 frames, so its child advances by 15 and the second child by the
    // remaining 10.
    advanceFrames(25.f);
    EXPECT_EQ(main()->getCurrent(), 25.f);
    EXPECT_EQ(children(), (std::vector<float>{15.f, 10.f}));
    EXPECT_EQ(shown(layerAt(0)), layer.getChild(1)->getNode());
    EXPECT_TRUE(near(layerAt(0)->getPosition(), engine::Vec2(20, -20)));

    // Each step goes on from the state the last one left, so their order matters. In the first, 12
    // frames from 25 are 5 up to the end and 7 after the wrap: the second child goes from 10 to 15
    // and the first from 15 to 22. A full loop adds 15 to both children, and three loops in one
    // update still add 15, not 45.
    const struct {
        const char* name;
        float seconds;
        float position;
        int index;
        std::vector<float> children;
    } steps[] = {
        {"0.5 s: 12 frames from 25 back round to 7", 0.5f, 7.f, 0, {22.f, 15.f}},
        {"nothing", 0.f, 7.f, 0, {22.f, 15.f}},
        {"one loop", 30.f / 24.f, 7.f, 0, {37.f, 30.f}},
        {"three loops: the same once", 90.f / 24.f, 7.f, 0, {52.f, 45.f}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        m_instance->update(s.seconds);
        EXPECT_FLOAT_EQ(main()->getCurrent(), s.position);
        EXPECT_FLOAT_EQ(layer.getCurrent(), s.position);
        EXPECT_EQ(layer.getIndex(), s.index);
        EXPECT_EQ(children(), s.children);
        EXPECT_EQ(shown(layerAt(0)), layer.getChild(0)->getNode());
        EXPECT_TRUE(near(layerAt(0)->getPosition(), engine::Vec2(10, -10)));
        EXPECT_FALSE(layerAt(1)->isVisible());
    }
}

TEST_F(FlashPlaybackTest, UpdateByNothingShowsTheSamePicture) {
    ASSERT_TRUE(play("tween.xml"));
    advanceFrames(9.5f);
    // Frame 9.5 lies inside a tween, where a field that was added to instead of being computed
    // afresh would drift. The values are compared exactly for that reason.
    auto state = [&] {
        std::vector<float> out;
        for (int i = 0; i < 2; ++i) {
            engine::Node* n = layerAt(i);
            out.insert(out.end(),
                       {n->getPositionX(), n->getPositionY(), n->getScaleX(), n->getScaleY(),
                        n->getRotation(), n->getAnchorPoint().x, n->getAnchorPoint().y,
                        n->isVisible() ? 1.f : 0.f, static_cast<float>(spriteAt(i)->getOpacity())});
        }
        return out;
    };
    const std::vector<float> before = state();
    m_instance->update(0.f);
    m_instance->update(0.f);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(main()->getCurrent(), 9.5f);
}

TEST_F(FlashPlaybackTest, AMotionTweenInterpolatesEveryMarkedField) {
    ASSERT_TRUE(play("tween.xml"));
    // Frames advanced from the start, in one or two updates.
    const struct {
        const char* name;
        float first, then;
        bool visible;
        engine::Vec2 position, scale, anchor;
        float rotation;
        int opacity;
    } cases[] = {
        {"before the tween: the empty keyframe", 2.f, 0.f, false, {}, {}, {}, 0.f, 0},
        {"t = 0.45", 9.5f, 0.f, true, {45.f, -22.5f}, {1.45f, 1.9f}, {0.045f, -0.09f}, 40.5f, 197},
        {"t = 1 where the walk stops inside the tween",
         10.f,
         5.f,
         true,
         {100.f, -50.f},
         {2.f, 3.f},
         {0.1f, -0.2f},
         90.f,
         127},
        {"after the tween: the next keyframe as it is",
         20.f,
         0.f,
         true,
         {100.f, -50.f},
         {2.f, 3.f},
         {0.1f, -0.2f},
         90.f,
         127},
    };
    // The tween covers frames 5 to 15, so frame 9.5 gives t = (9.5 - 5) / 10 = 0.45. From that
    // follow x = 45, a rotation of 40.5 and an alpha of 1 - 0.5 x 0.45 = 0.775, and 0.775 x 255 =
    // 197.6 is cut to 197.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance starts at frame 0 again, so the cases do not depend on each other.
        m_instance = m_flash->createInstance(nullptr);
        clearLog();
        advanceFrames(c.first);
        if (c.then > 0.f) advanceFrames(c.then);
        engine::Node* node = layerAt(0);
        ASSERT_EQ(node->isVisible(), c.visible);
        EXPECT_FALSE(logged("error percent"));
        // A hidden layer's transform is not part of the expectation, and the table leaves those
        // fields empty.
        if (!c.visible) continue;
        EXPECT_TRUE(near(node->getPosition(), c.position));
        EXPECT_TRUE(near(engine::Vec2(node->getScaleX(), node->getScaleY()), c.scale));
        EXPECT_TRUE(near(node->getAnchorPoint(), c.anchor));
        EXPECT_NEAR(node->getRotation(), c.rotation, 1e-3);
        EXPECT_EQ(spriteAt(0)->getOpacity(), c.opacity);
    }
}

TEST_F(FlashPlaybackTest, AFactorOutsideZeroToOneIsLoggedAndUsed) {
    ASSERT_TRUE(play("tween.xml"));
    clearLog();
    // Frame -2 in a ten-frame tween that starts at 0 gives the factor -0.2. It is not clamped, so
    // the position runs on backwards past the start, to x = -20.
    m_instance->updateToFrame(-2.f);
    EXPECT_TRUE(logged("Flash: error percent:-0.200000"));
    EXPECT_TRUE(near(layerAt(1)->getPosition(), engine::Vec2(-20.f, 0.f)));
}

TEST_F(FlashPlaybackTest, RotationTurnsByDirectionAndCycles) {
    ASSERT_TRUE(play("rotation.xml"));
    // Halfway from 350 to 10 degrees: the start plus half the whole turn.
    const struct {
        int direction, cycles;
        float turn;
    } cases[] = {{0, 0, 20.f}, {1, 0, 20.f}, {2, 0, -340.f}, {2, 1, -700.f}, {0, 1, 380.f}};
    m_instance->updateToFrame(5.f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message()
                     << "direction " << cases[i].direction << " cycles " << cases[i].cycles);
        // From 350 to 10 the plain turn is +20. Direction 2 goes the other way round, 20 - 360 =
        // -340, and a cycle adds a full turn in the direction taken, giving -700 or 380. Half of
        // that is added at frame 5, so the fourth layer stands at 350 - 350 = 0.
        EXPECT_NEAR(layerAt(i)->getRotation(), 350.f + cases[i].turn / 2.f, 1e-3);
    }
}

TEST_F(FlashPlaybackTest, AlphaMultipliesDownTheTreeAndOnlyItsLowByteReachesTheSprite) {
    ASSERT_TRUE(play("alpha.xml"));
    // Layer 0 shows a nested timeline, so the sprite sits one level deeper than in the other
    // layers. 0.25 x 255 = 63.75 is cut to 63.
    EXPECT_EQ(spriteOf(shown(layerNode(shown(layerAt(0)), 0)))->getOpacity(), 63) << "0.5 x 0.5";
    // The value is neither clamped nor rounded: 1.2 x 255 = 306, and its low byte is 306 - 256 =
    // 50.
    EXPECT_EQ(spriteAt(1)->getOpacity(), 50) << "1.2 gives 306";
    EXPECT_EQ(spriteAt(2)->getOpacity(), 255) << "each layer starts from its timeline's alpha";
}

TEST_F(FlashPlaybackTest, NodesPlaceDocumentPointsInTheRoot) {
    ASSERT_TRUE(play("place.xml"));
    // A keyframe's centre lands on its position, with y turned: 80 - 40 and 80 - 10.
    const struct {
        int layer;
        engine::Vec2 centre, anchor, inRoot;
    } cases[] = {{0, {0, 0}, {0, 0}, {100, 40}}, {1, {50, 20}, {0.5f, -0.2f}, {100, 70}}};
    // The anchor is the centre divided by the node's size of 100, with y negated: (50, 20) gives
    // (0.5, -0.2). The point checked is that same centre in node space, (50, -20), which must land
    // on the keyframe's position.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        engine::Node* node = layerAt(c.layer);
        EXPECT_TRUE(near(node->getAnchorPoint(), c.anchor));
        EXPECT_TRUE(near(inRoot(node, engine::Vec2(c.centre.x, -c.centre.y)), c.inRoot));
    }
    // The graphic's sprite: anchored at its centre (32, 16) from the top left, placed at (5, -6),
    // turned by 30 degrees, its scale left at 1.
    engine::Sprite* sprite = spriteAt(0);
    ASSERT_NE(sprite, nullptr);
    // Measured from the bottom of a 64 x 64 sprite, a centre 16 below the top is at 48, and 48 /
    // 64 = 0.75.
    EXPECT_TRUE(near(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.75f)));
    EXPECT_TRUE(near(sprite->getPosition(), engine::Vec2(5, -6)));
    EXPECT_NEAR(sprite->getRotation(), 30.f, 1e-3);
    EXPECT_EQ(sprite->getScaleX(), 1.f);
    EXPECT_EQ(sprite->getScaleY(), 1.f);
    // The anchor point stays put under the 30 degree turn, so it tests the placement alone: layer
    // origin (100, 40) plus (5, -6) is (105, 34).
    EXPECT_TRUE(near(inRoot(sprite, engine::Vec2(32, 48)), engine::Vec2(105, 34)));
}

TEST_F(FlashPlaybackTest, JumpsBySecondsAndByShare) {
    FlashInstance* instance = play("long.xml");
    ASSERT_TRUE(instance);
    EXPECT_FLOAT_EQ(instance->getDuration(), 2.f);
    // Moves the main sequence to frame 6 first, so that the jumps below can be seen to leave its
    // own position alone.
    instance->update(0.25f);
    EXPECT_FLOAT_EQ(main()->getCurrent(), 6.f);
    const struct {
        const char* name;
        void (FlashInstance::*jump)(float);
        float value;
        float frame;
        int index;
    } cases[] = {
        {"updateTo(1.0 s)", &FlashInstance::updateTo, 1.f, 24.f, 1},
        {"updateToPercent(0.25)", &FlashInstance::updateToPercent, 0.25f, 12.f, 0},
        {"updateToFrame(47)", &FlashInstance::updateToFrame, 47.f, 47.f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (instance->*c.jump)(c.value);
        // The jumps move the layers only. The fixture has 48 frames at 24 a second, so 1 second is
        // frame 24 and a share of 0.25 is frame 12.
        EXPECT_FLOAT_EQ(layerSequence(0)->getCurrent(), c.frame);
        EXPECT_EQ(layerSequence(0)->getIndex(), c.index);
        EXPECT_FLOAT_EQ(layerAt(0)->getPositionX(), c.index + 1.f);
        EXPECT_FLOAT_EQ(main()->getCurrent(), 6.f) << "the timeline's own position stays";
    }
    // The duration follows the rate: the same 48 frames at 48 a second last 1 second.
    instance->setFrameRate(48.f);
    EXPECT_FLOAT_EQ(instance->getDuration(), 1.f);
}

TEST_F(FlashPlaybackTest, TheOpacityIsSetOnlyWhenItsIntegerValueChanges) {
    SpriteAdapter adapter(false);
    ASSERT_TRUE(play("tween.xml", &adapter));
    ASSERT_EQ(adapter.made.size(), 2u);
    CountingSprite& sprite = *adapter.made[0];  // layer 0: alpha 1 to 0.5 over frames 5-15
    const struct {
        float frame;
        int sets;
        int opacity;
    } steps[] = {
        {0.f, 0, 255},  // hidden: not shown at all
        {5.f, 0, 255},  // alpha 1: the opacity it has
        {9.5f, 1, 197}, {9.5f, 1, 197}, {9.51f, 1, 197}, {12.f, 2, 165}, {12.f, 2, 165},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.frame);
        m_instance->updateToFrame(s.frame);
        // An update by nothing applies the same frame again and must not add to the count.
        m_instance->update(0.f);
        EXPECT_EQ(sprite.sets, s.sets);
        EXPECT_EQ(sprite.getOpacity(), s.opacity);
    }
}

// Marker colours replace images narrower than 100 units, keeping the graphic's centre.
TEST_F(FlashPlaybackTest, MarkerColoursReplaceNarrowImages) {
    // Widths 99 and 100 sit on either side of the limit: 99 is replaced and 100 is kept. The files
    // are written before the document is loaded.
    for (const auto& [name, width] : {std::pair{"wide.png", 120}, {"edge.png", 100}, {"narrow.png", 99}})
        ASSERT_TRUE(media_test::writePng(m_dir.file(name), width, 10, media_test::solid(width, 10, 1, 2, 3)));
    auto* frames = engine::SpriteFrameCache::getInstance();
    const struct {
        COLOR_TYPE color;
        const char* picture;
    } colors[] = {{COLOR_NONE, "mission_marker.png"},
                  {COLOR_YELLOW, "mission_yellow.png"},
                  {COLOR_RED, "mission_red.png"},
                  {COLOR_BLUE, "mission_blue.png"},
                  {static_cast<COLOR_TYPE>(7), "mission_marker.png"}};
    m_flash = load("play/colors.xml");
    ASSERT_TRUE(m_flash);
    for (const auto& c : colors) {
        SCOPED_TRACE(c.picture);
        CreateAdapter adapter(c.color);
        m_instance = m_flash->createInstance(&adapter);
        EXPECT_TRUE(spriteAt(0)->isFrameDisplayed(frames->spriteFrameByName(c.picture))) << "64 wide";
        EXPECT_EQ(spriteAt(1)->getContentSize().width, 120.f);
        EXPECT_EQ(spriteAt(2)->getContentSize().width, 100.f);
        engine::Sprite* narrow = spriteAt(3);
        // A colour value outside the known ones leaves the images as they are, just like
        // COLOR_NONE.
        if (c.color == COLOR_NONE || c.color == 7) {
            EXPECT_EQ(narrow->getContentSize().width, 99.f);
        } else {
            EXPECT_TRUE(narrow->isFrameDisplayed(frames->spriteFrameByName(c.picture)));
            EXPECT_TRUE(near(narrow->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)))
                << "from the replacement's size";
        }
        EXPECT_EQ(shown(layerAt(4))->getChildrenCount(), 0u) << "a missing image draws nothing";
        // Ends the instance while the adapter it was made with still exists, as the adapter goes
        // at the end of this pass.
        m_instance.reset();
    }
    int missing = 0;
    // Five instances each meet the absent image, yet the message may appear just once in the log.
    for (const auto& line : logLines())
        missing += line == "ResourceManager: missing resource: absent.png";
    EXPECT_EQ(missing, 1);
}

TEST_F(FlashPlaybackTest, AMissingColourPictureKeepsTheImage) {
    // With the frames gone there is no red marker to swap in, although an image 99 wide would
    // qualify. The original picture has to stay and the missing name is logged.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    ASSERT_TRUE(media_test::writePng(m_dir.file("narrow.png"), 99, 10, media_test::solid(99, 10, 1, 2, 3)));
    CreateAdapter adapter(COLOR_RED);
    ASSERT_TRUE(play("colors.xml", &adapter));
    ASSERT_NE(spriteAt(3), nullptr);
    EXPECT_EQ(spriteAt(3)->getContentSize().width, 99.f);
    EXPECT_TRUE(logged("missing resource: mission_red.png"));
}

TEST_F(FlashPlaybackTest, ASpriteWithoutSizeKeepsItsAnchor) {
    SpriteAdapter adapter(true);
    ASSERT_TRUE(play("place.xml", &adapter));
    ASSERT_EQ(adapter.made.size(), 2u);
    // The anchor is worked out as a share of the sprite's size, which has no meaning at size 0. It
    // is left at its old value, while the position is still applied.
    EXPECT_EQ(adapter.made[0]->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_TRUE(near(adapter.made[0]->getPosition(), engine::Vec2(5, -6)));
}

TEST_F(FlashPlaybackTest, ADebugLayerLogsEachApply) {
    m_flash = load("keywords.xml");
    ASSERT_TRUE(m_flash);
    m_instance = m_flash->createInstance(nullptr);
    // Cleared after the instance is made, so the log holds just what the one update writes.
    // Comparing the full list also catches a line too many.
    clearLog();
    advanceFrames(2.5f);
    EXPECT_EQ(logLines(), std::vector<std::string>{"Flash: layer.apply:2.500000"}) << "only the TRUE layer";
}

}  // namespace
