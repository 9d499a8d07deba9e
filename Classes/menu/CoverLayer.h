#pragma once

#include "frame/UILayer.h"

namespace engine {
class Sprite;
}

// The start-up cover: a full-screen picture with a turning ring, in front of the menu scene while
// it preloads the menu's sheets and pictures, one file per frame. When everything is in it asks
// the scene to show the hub.
class CoverLayer : public UILayer {
public:
    // Frames per preloaded file.
    static constexpr int MAX_PRELOAD_FRAME_COUNT = 1;
    static constexpr float RING_SCALE = 0.855f;
    static constexpr float HIDE_TIME = 0.3f;

    static CoverLayer* create();
    bool init() override;
    void update(float dt) override;

    // Fades the picture out.
    void hideSelf();
    int getProgress() const { return m_progress; }
    engine::Sprite* getPicture() const { return m_picture; }

protected:
    ~CoverLayer() override = default;

private:
    void startLoading();

    engine::Sprite* m_picture = nullptr;  // a child
    int m_frameCount = 0;
    int m_progress = 0;
};
