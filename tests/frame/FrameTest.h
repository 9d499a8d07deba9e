#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/director/AbstractUpdater.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/MenuItem.h"
#include "support/EngineTest.h"

// The engine fixture with the game's frame on top: the layer routers registered with the
// engine's dispatchers, a per-frame hook that releases the layers closed during the frame (as the
// game's updater does), and a running scene to put layers in. Tear-down empties the layer stack
// and the signal bus.
class FrameTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Touches in design points (the view is 1024 x 614 without a design resolution).
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id, float x, float y);
    void tap(float x, float y, int id = 1);
    void backKey();

    engine::Scene* m_scene = nullptr;

private:
    class LayerReleaser : public engine::AbstractUpdater {
    public:
        void onEveryFrame(float) override;
    };
    LayerReleaser m_releaser;
};

// A button that logs what happens to it.
class ProbeButton : public engine::MenuItem {
public:
    static ProbeButton* create(std::vector<std::string>* log, const std::string& name, float width = 100.f,
                               float height = 50.f);
    void selected() override;
    void unselected() override;
    void activate() override;

    std::function<void()> onActivate;

private:
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
};
