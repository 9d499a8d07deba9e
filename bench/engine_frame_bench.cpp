// One engine frame over a busy scene: 2,000 colour layers (40 groups of 1 + 49 children) of which
// 500 run a never-ending action (moves, fades and mixed sequences), drawn with the null renderer.
#include <benchmark/benchmark.h>

#include "engine/actions/ActionManager.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scheduler/Scheduler.h"

namespace {

using namespace engine;

constexpr int GROUPS = 40;
constexpr int CHILDREN_PER_GROUP = 49;  // 40 x (1 + 49) = 2,000 nodes
// Each group has 40 children that may be animated (49 less the 9 with c % 5 == 4), so groups 0 to
// 11 take 480 actions, group 12 takes the last 20, and the other 27 groups stand still.
constexpr int ANIMATED = 500;
constexpr double FRAME = 1.0 / 60.0;

// The action of the i-th animated node; each kind repeats for ever, so the count stays steady.
Action* makeAction(int i) {
    // Lengths run from 0.5 s to 0.99 s and start over at i = 50, which spreads the ends of the
    // actions over many frames instead of letting them fall together.
    const float length = 0.5f + 0.01f * static_cast<float>(i % 50);
    switch (i % 4) {
        case 0: {
            // The move and its reverse cancel out, so the node is back at its place after each
            // round and never drifts away.
            auto* out = MoveBy::create(length, Vec2(30, 10));
            return RepeatForever::create(Sequence::create({out, out->reverse()}));
        }
        case 1:
            return RepeatForever::create(Sequence::create({FadeOut::create(length), FadeIn::create(length)}));
        case 2:
            // For i = 2 a round lasts 0.52 + 0.1 + 0.52 = 1.14 s and ends at scale 1. The empty
            // call adds an instant action to the sequence.
            return RepeatForever::create(Sequence::create(
                {EaseInOut::create(ScaleTo::create(length, 1.5f), 2.f), DelayTime::create(0.1f),
                 ScaleTo::create(length, 1.f), CallFunc::create([] {})}));
        // Both sequences last twice the length, so neither waits for the other. The colour stays
        // red after the first round, but the tint is still stepped.
        default:
            return RepeatForever::create(Spawn::create(
                {Sequence::create({RotateBy::create(length, 90.f), TintTo::create(length, 255, 0, 0)}),
                 Sequence::create({FadeTo::create(length, 100), FadeTo::create(length, 255)})}));
    }
}

// The scene shared by the three benchmarks below. It works on the director and view singletons, so
// one fixture must be gone before the next is made.
class FrameFixture {
public:
    FrameFixture() {
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        GLView::getShared()->setFrameSize(1024, 614);
        director->setOpenGLView(GLView::getShared());
        // Time advances only through frame(), so each step is exactly 1/60 s and does not depend
        // on the machine's speed.
        director->setClock([this] { return m_now; });

        Scene* scene = Scene::create();
        int animated = 0;
        for (int g = 0; g < GROUPS; ++g) {
            LayerColor* group = LayerColor::create(Color4B(20, 20, 20, 255), 200, 200);
            // Groups stand in 8 columns and 5 rows; the last, g = 39, is at (840, 440).
            group->setPosition(static_cast<float>(g % 8) * 120.f, static_cast<float>(g / 8) * 110.f);
            scene->addChild(group, g % 3);
            for (int c = 0; c < CHILDREN_PER_GROUP; ++c) {
                LayerColor* child = LayerColor::create(Color4B(200, 100, 50, 255), 8, 8);
                child->setPosition(static_cast<float>(c % 7) * 25.f, static_cast<float>(c / 7) * 25.f);
                // Orders cycle from -2 to 2, so the order of drawing differs from the order of
                // adding and the children have to be sorted.
                group->addChild(child, c % 5 - 2);
                if (animated < ANIMATED && c % 5 != 4) child->runAction(makeAction(animated++));
            }
        }
        // The benchmarks take the scene from the director, so it has to be running before the
        // constructor returns. The two frames after it keep the start-up work out of the timings.
        director->runWithScene(scene);
        frame();
        frame();
    }
    // The director lets go of the scene and of the clock that points into this object; the pool is
    // cleared after that, so objects released by the reset go as well.
    ~FrameFixture() {
        Director::getInstance()->reset();
        GLView::getShared()->reset();
        AutoreleasePool::getInstance()->clear();
    }

    void frame() {
        m_now += FRAME;
        Director::getInstance()->mainLoop();
    }
    // The cast is unchecked: it holds only while the director's renderer is a NullRenderer.
    NullRenderer& renderer() { return *static_cast<NullRenderer*>(Director::getInstance()->getRenderer()); }
    // Looks only at the children of the groups, since the constructor gives no action to the
    // groups themselves. The expected sum is 500.
    unsigned int runningActions() const {
        unsigned int count = 0;
        Scene* scene = Director::getInstance()->getRunningScene();
        for (Node* group : scene->getChildren())
            for (Node* child : group->getChildren())
                count += child->numberOfRunningActions();
        return count;
    }

private:
    double m_now = 0.0;
};

// The whole frame as the director runs it: scheduler (actions), clear, visit and draw, present, drain.
void BM_EngineFrame(benchmark::State& state) {
    FrameFixture fixture;
    // Taken after the fixture's own two frames, so the average covers only the draws made in the
    // loop.
    const unsigned long drawsBefore = fixture.renderer().getDrawCount();
    unsigned long frames = 0;
    for (auto _ : state) {
        fixture.frame();
        ++frames;
    }
    state.counters["draws_per_frame"] =
        static_cast<double>(fixture.renderer().getDrawCount() - drawsBefore) / static_cast<double>(frames);
    // Read after the loop: a figure below 500 would mean that actions ended and the later frames
    // had less to do.
    state.counters["running_actions"] = fixture.runningActions();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Only the scheduler's part: stepping the 500 actions.
void BM_SchedulerStep(benchmark::State& state) {
    FrameFixture fixture;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    for (auto _ : state)
        scheduler->update(static_cast<float>(FRAME));
    state.counters["running_actions"] = fixture.runningActions();
}
BENCHMARK(BM_SchedulerStep)->Unit(benchmark::kMicrosecond);

// Only the visit: transforms and draw calls of the 2,000 nodes.
void BM_SceneVisit(benchmark::State& state) {
    FrameFixture fixture;
    Scene* scene = Director::getInstance()->getRunningScene();
    NullRenderer& renderer = fixture.renderer();
    // Neither the clock nor the scheduler runs here, so the actions stand still and each pass
    // visits the same scene. Clearing comes first, as in the director's own frame.
    for (auto _ : state) {
        renderer.clear(Color4F());
        scene->visit(renderer, AffineTransform::IDENTITY);
    }
}
BENCHMARK(BM_SceneVisit)->Unit(benchmark::kMicrosecond);

}  // namespace
