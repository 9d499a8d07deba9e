#pragma once

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

namespace ui_test {

// A running scene to put views in, and fingers in world design points.
class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene.get());
        frame();
    }

    engine::Scene* scene() const { return m_scene.get(); }
    engine::TouchDispatcher& touches() const {
        return *engine::Director::getInstance()->getTouchDispatcher();
    }

    void down(const engine::Vec2& p, int id = 1) { touches().touchBeganAt(id, p); }
    void move(const engine::Vec2& p, int id = 1) { touches().touchMovedAt(id, p); }
    void up(const engine::Vec2& p, int id = 1) { touches().touchEndedAt(id, p); }

    // A finger goes down at `from` and moves to `to` in `steps` equal moves, one frame apart; it is
    // lifted right after the last move when `release` is set.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps, bool release = true) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        if (release) up(to);
    }

    engine::RefPtr<engine::Scene> m_scene;
};

}  // namespace ui_test
