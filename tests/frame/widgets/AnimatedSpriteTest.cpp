/*
 * Checks sprites that show one cell of a texture at a time: how the cells are cut, how a frame is
 * chosen, and how an animation runs, ends and cleans up. TiledSprite holds the frames and the
 * current index, AnimatedSprite steps through them with the time of each frame, and
 * OnetimeAnimatedSprite also leaves its parent when it is done. An animation needs its sprite in
 * the scene, so the tests add the sprite and then pass time with frame() or frames(). Most of them
 * use a grid of four cells, so one loop lasts 4 * 1/8 = 0.5 s, or eight steps.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/InstantActions.h"
#include "frame/widgets/AnimatedSprite.h"
#include "frame/widgets/OnetimeAnimatedSprite.h"
#include "frame/widgets/TiledSprite.h"

using namespace engine;

namespace {

// Frames are timed in binary fractions (1/8 s a frame, 1/16 s a step) so sums are exact.
constexpr float SPF = 0.125f;
// Half a frame's time, so that a frame change falls on every second step.
constexpr float STEP = 0.0625f;

class AnimatedSpriteTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Four 8 x 8 cells in a 2 x 2 grid at (16, 8) of a 32 x 32 texture.
        m_texture = solidTexture(32, 32, Color4B(255, 255, 255, 255));
    }
    // The grid starts away from the texture's corner, so a cut that forgot the rectangle's origin
    // would give other cells.
    static Rect grid() { return Rect(16, 8, 16, 16); }

    RefPtr<Texture2D> m_texture;
};

TEST_F(AnimatedSpriteTest, AGridIsCutRowByRowFromTheRectanglesOrigin) {
    TiledSprite* sprite = TiledSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFrameCount(), 4);
    // Cell i lies at x 16 + 8 * (i % 2) and y 8 + 8 * (i / 2): cell 3 is at (24, 16).
    const Rect expected[] = {Rect(16, 8, 8, 8), Rect(24, 8, 8, 8), Rect(16, 16, 8, 8), Rect(24, 16, 8, 8)};
    // The first cell is shown from the start, without a call to setFrame().
    EXPECT_EQ(sprite->getTextureRect(), expected[0]);
    for (int i = 0; i < 4; ++i) {
        sprite->setFrame(i);
        EXPECT_EQ(sprite->getTextureRect(), expected[i]) << i;
    }
    SpriteFrame* frame = SpriteFrame::create(m_texture.get(), grid());
    TiledSprite* fromFrame = TiledSprite::create(frame, 2, 2);
    fromFrame->setFrame(3);
    EXPECT_EQ(fromFrame->getTextureRect(), expected[3]);
}

TEST_F(AnimatedSpriteTest, AFrameArrayIsTakenOverAndShownInOrder) {
    // The sprites delete the arrays (the sanitizers see a leak or a wrong delete otherwise).
    auto cells = [this] {
        // Allocated with new[] at each call, because every sprite deletes the array it is given; a
        // shared one would be deleted more than once.
        auto* array = new SpriteFrame*[2];
        array[0] = SpriteFrame::create(m_texture.get(), Rect(0, 0, 4, 4));
        array[1] = SpriteFrame::create(m_texture.get(), Rect(4, 0, 4, 4));
        return array;
    };
    TiledSprite* tiled = TiledSprite::createFromFrames(cells(), 2);
    AnimatedSprite* animated = AnimatedSprite::createFromFrames(cells(), 2);
    OnetimeAnimatedSprite* once = OnetimeAnimatedSprite::createFromFrames(cells(), 2);
    for (TiledSprite* sprite :
         {tiled, static_cast<TiledSprite*>(animated), static_cast<TiledSprite*>(once)}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getFrameCount(), 2);
        sprite->setFrame(1);
        EXPECT_EQ(sprite->getTextureRect(), Rect(4, 0, 4, 4));
    }
    // The single entry is never set, so with a count of 0 the sprite must not read it, yet it
    // still takes over the array.
    TiledSprite* empty = TiledSprite::createFromFrames(new SpriteFrame*[1], 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getFrameCount(), 0);
}

TEST_F(AnimatedSpriteTest, FrameIndicesWrapIntoTheListBothWays) {
    TiledSprite* sprite = TiledSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    // With four frames 5 becomes 1 and -6 becomes -6 + 8 = 2. A plain % would give -2 for -6,
    // which is no index.
    for (auto [asked, shown] : {std::pair{5, 1}, std::pair{4, 0}, std::pair{-1, 3}, std::pair{-6, 2}}) {
        sprite->setFrame(asked);
        EXPECT_EQ(sprite->getCurrentFrame(), shown) << asked;
    }
    sprite->nextFrame();
    // The loop left frame 2 current, so the next one is 3 and the one after that wraps to 0.
    EXPECT_EQ(sprite->getCurrentFrame(), 3);
    sprite->nextFrame();
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
    sprite->setFrame(2);
    sprite->reset();  // frame 0 is current, frame 2 still shown
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
    EXPECT_EQ(sprite->getTextureRect(), Rect(16, 16, 8, 8));
}

TEST_F(AnimatedSpriteTest, AGridWithoutColumnsOrRowsIsAnEmptySpriteThatIgnoresEverything) {
    // Zero or negative counts on either side give no cells.
    for (auto [columns, rows] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-2, 2}}) {
        AnimatedSprite* sprite = AnimatedSprite::createFromTexture(m_texture.get(), grid(), columns, rows);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getFrameCount(), 0);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        sprite->setFrame(3);
        sprite->nextFrame();
        // With no frames there is nothing to play, so the call must not start an animation.
        sprite->animate(SPF, 1, nullptr, false);
        EXPECT_FALSE(sprite->isInAnimation());
        m_scene->addChild(sprite);
    }
    // The empty sprites are in the scene by now, so their updates have to cope with a frame count
    // of zero.
    frames(3, STEP);
    AnimatedSprite* none = AnimatedSprite::createFromFrames({});
    ASSERT_NE(none, nullptr);
    none->animate(SPF, 0, nullptr, false);
    EXPECT_FALSE(none->isInAnimation());
}

TEST_F(AnimatedSpriteTest, OneLoopShowsEachFrameInTurnAndStopsOnTheLast) {
    AnimatedSprite* sprite = AnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    m_scene->addChild(sprite);
    // Leaves the sprite on another frame, to show that animate() starts again from frame 0.
    sprite->setFrame(2);
    sprite->animate(SPF, 1, nullptr, false);
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
    EXPECT_TRUE(sprite->isInAnimation());
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        frame(STEP);
        shown.push_back(sprite->getCurrentFrame());
    }
    // Step n ends at n/16 s, so a new frame comes with every even step: frame 1 at step 2, frame 3
    // at step 6. Step 8 completes the loop at 0.5 s, and the sprite stays on frame 3 instead of
    // going back to 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3}));
    EXPECT_FALSE(sprite->isInAnimation());
    frames(4, STEP);
    EXPECT_EQ(sprite->getCurrentFrame(), 3);
}

TEST_F(AnimatedSpriteTest, ZeroLoopsPlaysForEverUntilStopped) {
    AnimatedSprite* sprite = AnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    m_scene->addChild(sprite);
    sprite->animate(SPF, 0, nullptr, false);
    // A loop count of 0 is kept as -1, which stands for no end.
    EXPECT_EQ(sprite->getLoopsLeft(), -1);
    frames(40, STEP);  // five loops
    EXPECT_TRUE(sprite->isInAnimation());
    // The argument is the frame to stop on.
    sprite->stopAnimate(2);
    EXPECT_FALSE(sprite->isInAnimation());
    EXPECT_EQ(sprite->getCurrentFrame(), 2);
    frames(4, STEP);
    EXPECT_EQ(sprite->getCurrentFrame(), 2);
}

TEST_F(AnimatedSpriteTest, AFrameTimeLongerThanALoopShowsTheLastFrameAndCountsOneLoop) {
    AnimatedSprite* sprite = AnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    m_scene->addChild(sprite);
    sprite->animate(SPF, 3, nullptr, false);
    frame(0.75f);  // a loop and a half
    // 0.75 s is one loop of 0.5 s with 0.25 s left over. The last frame is shown, so the end of
    // the loop is not skipped, and the loop count drops from 3 to 2.
    EXPECT_EQ(sprite->getCurrentFrame(), 3);
    EXPECT_EQ(sprite->getLoopsLeft(), 2);
    frame(STEP);  // the carried quarter loop plus 1/16 s: frame 2 of the next loop
    // 0.25 s carried over plus 0.0625 s is 0.3125 s, and 0.3125 / 0.125 = 2.5, so frame 2 is
    // shown.
    EXPECT_EQ(sprite->getCurrentFrame(), 2);
}

TEST_F(AnimatedSpriteTest, TheEndActionRunsAfterTheLastLoopOrAfterEveryLoop) {
    int runs = 0;
    AnimatedSprite* sprite = AnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    m_scene->addChild(sprite);
    sprite->animate(SPF, 3, CallFunc::create([&runs] { ++runs; }), false);
    // Three loops take 24 steps; the other two leave time for the action.
    frames(26, STEP);  // three loops, then a frame for the action to step
    EXPECT_EQ(runs, 1);

    runs = 0;
    // The last argument decides how often the action runs: false for once at the end, true for
    // after each loop.
    sprite->animate(SPF, 3, CallFunc::create([&runs] { ++runs; }), true);
    frames(26, STEP);
    EXPECT_EQ(runs, 3);
}

TEST_F(AnimatedSpriteTest, LeavingTheSceneStopsTheAnimation) {
    AnimatedSprite* sprite = AnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    // Keeps the sprite alive after its removal, so that its state can still be read.
    RefPtr<AnimatedSprite> keep(sprite);
    m_scene->addChild(sprite);
    sprite->animate(SPF, 0, nullptr, false);
    frames(2, STEP);
    sprite->removeFromParent();
    EXPECT_FALSE(sprite->isInAnimation());
}

TEST_F(AnimatedSpriteTest, AOnetimeSpriteLeavesItsParentWhenItsLoopsAreDone) {
    OnetimeAnimatedSprite* sprite = OnetimeAnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2);
    m_scene->addChild(sprite);
    sprite->animate(SPF, 1, nullptr, false);
    // Seven steps are 0.4375 s, inside the last frame, so the sprite is still there.
    frames(7, STEP);
    EXPECT_EQ(sprite->getParent(), m_scene);
    EXPECT_EQ(sprite->getCurrentFrame(), 3);
    frame(STEP);
    // The scene's child count is read because the sprite itself may be gone after leaving its
    // parent.
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(AnimatedSpriteTest, AOnetimeSpritePlaysItsEndActionOutBeforeItLeaves) {
    // Held by the test, so its parent and opacity can be read after it has left the scene.
    RefPtr<OnetimeAnimatedSprite> sprite(
        OnetimeAnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2));
    m_scene->addChild(sprite.get());
    // The fade takes 0.25 s, or four steps, and follows the eight steps of the loop.
    sprite->animate(SPF, 1, FadeOut::create(0.25f), false);
    frames(8, STEP);  // the loop is over; the fade has just begun
    EXPECT_EQ(sprite->getParent(), m_scene);
    frames(3, STEP);
    EXPECT_EQ(sprite->getParent(), m_scene);
    EXPECT_LT(sprite->getOpacity(), 255);
    // More steps than the fade still needs, so that the removal after it is covered too.
    frames(4, STEP);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->getParent(), nullptr);

    int runs = 0;
    RefPtr<OnetimeAnimatedSprite> other(
        OnetimeAnimatedSprite::createFromTexture(m_texture.get(), grid(), 2, 2));
    m_scene->addChild(other.get());
    other->animate(SPF, 1, CallFunc::create([&runs] { ++runs; }), false);
    // Eight steps for the loop and two for the action, which takes no time of its own, and for the
    // removal.
    frames(10, STEP);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(other->getParent(), nullptr);
}

TEST_F(AnimatedSpriteTest, ScreenshotOfTheFramesShownByTiledAndAnimatedSprites) {
    useOffscreen();
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
    // One texel for each frame, so the colour on screen tells which frame is shown.
    RefPtr<Texture2D> strip = texture({red, green, blue, white}, 4, 1);
    TiledSprite* tiled = TiledSprite::createFromTexture(strip.get(), Rect(0, 0, 4, 1), 4, 1);
    tiled->setFrame(2);
    AnimatedSprite* animated = AnimatedSprite::createFromTexture(strip.get(), Rect(0, 0, 4, 1), 4, 1);
    OnetimeAnimatedSprite* once =
        OnetimeAnimatedSprite::createFromTexture(strip.get(), Rect(0, 0, 4, 1), 4, 1);
    int x = 100;
    for (Sprite* sprite : std::vector<Sprite*>{tiled, animated, once}) {
        // Makes each 1 x 1 frame a 40 x 40 square; at 100 points apart the three do not overlap.
        sprite->setScale(40.f);
        sprite->setPosition(static_cast<float>(x), 300);
        m_scene->addChild(sprite);
        x += 100;
    }
    animated->animate(SPF, 0, nullptr, false);
    once->animate(SPF, 0, nullptr, false);
    // 0.1875 s is one and a half frames, so both animated sprites are in the middle of frame 1,
    // the green one, while the tiled sprite stays on frame 2, the blue one.
    frame(SPF * 1.5f);
    shot("animated_sprites");
    EXPECT_TRUE(colorNear(at(100, 300), blue));
    EXPECT_TRUE(colorNear(at(200, 300), green));
    EXPECT_TRUE(colorNear(at(300, 300), green));
}

}  // namespace
