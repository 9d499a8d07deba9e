/*
 * Checks which sprite frame an Animate action shows at which time. The fixture cuts one texture
 * into four frames and puts a sprite showing frame 3 into a running scene; a test builds an
 * animation from frame indices, runs it, and steps time with frame() or play(). Most expectations
 * are the list of indices seen after the steps. Frame 3 is in none of the animations, so seeing it
 * means that the original picture is back.
 */
#include <string>
#include <vector>

#include "support/MediaTest.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {

class AnimateTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // All texels are black: the frames differ only by their rectangle, and no pixels are
        // compared.
        m_texture.reset(Texture2D::create(media_test::solid(40, 10, 0, 0, 0), 40, 10, false));
        for (int i = 0; i < 4; ++i)
            m_frames.emplace_back(SpriteFrame::create(m_texture.get(), Rect(10.f * i, 0, 10, 10)));
        m_scene = Scene::create();
        m_sprite = Sprite::createWithSpriteFrame(m_frames[3].get());
        m_scene->addChild(m_sprite);
        Director::getInstance()->runWithScene(m_scene);
        // One frame passes before the test begins, so the scene's first frame is not among those a
        // test counts.
        frame();
    }

    Animation* animation(std::vector<int> order, float delay, unsigned int loops) {
        std::vector<SpriteFrame*> frames;
        // An index may be repeated; it has to be 0 to 3, as it is not checked.
        for (int i : order)
            frames.push_back(m_frames[static_cast<std::size_t>(i)].get());
        return Animation::createWithSpriteFrames(frames, delay, loops);
    }

    // The index of the frame the sprite shows, -1 for none of ours.
    int shown() const {
        for (std::size_t i = 0; i < m_frames.size(); ++i)
            if (m_sprite->isFrameDisplayed(m_frames[i].get())) return static_cast<int>(i);
        return -1;
    }

    // The frame shown after each of `count` frames of `dt` seconds.
    std::vector<int> play(int count, float dt) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            frame(dt);
            seen.push_back(shown());
        }
        return seen;
    }

    RefPtr<Texture2D> m_texture;
    std::vector<RefPtr<SpriteFrame>> m_frames;
    // Plain pointers, unlike the texture and frames: the fixture does not release them.
    Scene* m_scene = nullptr;
    Sprite* m_sprite = nullptr;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayOverEveryLoopAndTheLastStays) {
    Animate* animate = Animate::create(animation({0, 1, 2}, 0.25f, 2));
    ASSERT_NE(animate, nullptr);
    // 3 frames x 0.25 s x 2 loops.
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.5f);
    m_sprite->runAction(animate);
    // The first step is the action's start (time 0); then 0.125 s a frame up to 1.5 s and past it.
    const std::vector<int> seen = play(15, 0.125f);
    // Entry 6 is time 0.75, where the second loop starts with frame 0 again; entry 12 is 1.5, the
    // end. Both 0.125 and 0.25 are exact in binary, so no step falls just short of a change.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, ALongFrameSkipsStraightToTheFrameDue) {
    m_sprite->runAction(Animate::create(animation({0, 1, 2}, 0.1f, 1)));
    // Times 0, 0.25 and 0.5 of a 0.3 s animation: frame 1 was due from 0.1 to 0.2 and is never
    // seen.
    EXPECT_EQ(play(3, 0.25f), (std::vector<int>{0, 2, 2}));
}

TEST_F(AnimateTest, TheOriginalFrameComesBackAtTheEndOnlyWhenAsked) {
    struct Case {
        bool restore;
        bool removeEarly;
        int expected;
    };
    // Removing the action from the node does not stop it: the frame shown stays.
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 3}, Case{true, true, 0}}) {
        // The case before may have left another frame, and the original to restore is the one
        // shown when the action starts.
        m_sprite->setDisplayFrame(m_frames[3].get());
        Animation* anim = animation({0, 1}, 0.25f, 1);
        anim->setRestoreOriginalFrame(c.restore);
        Action* action = m_sprite->runAction(Animate::create(anim));
        // The action's first step, at time 0. The six steps of play() then reach 0.75 s, beyond
        // the 0.5 s duration.
        frame(0.125f);
        ASSERT_EQ(shown(), 0);
        if (c.removeEarly)
            m_sprite->stopAction(action);
        else
            play(6, 0.125f);
        EXPECT_EQ(m_sprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(shown(), c.expected) << "restore " << c.restore << ", removed early " << c.removeEarly;
    }
}

TEST_F(AnimateTest, ReversePlaysTheFramesBackwards) {
    Animate* animate = Animate::create(animation({0, 1, 2}, 0.25f, 1));
    m_sprite->runAction(animate->reverse());
    // The steps run from time 0 to 0.625, two for each frame.
    EXPECT_EQ(play(6, 0.125f), (std::vector<int>{2, 2, 1, 1, 0, 0}));
}

TEST_F(AnimateTest, ATargetThatIsNoSpriteIsLeftAlone) {
    Node* plain = Node::create();
    m_scene->addChild(plain);
    plain->runAction(Animate::create(animation({0, 1}, 0.1f, 1)));
    frames(5, 0.1f);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
    // One line for the whole run, not one for each frame that passed.
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
