#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/AreaMap.h"
#include "battle/behaviour/ZombieModule.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "frame/widgets/AnimatedSprite.h"

// The picture of one animation stage of a zombie (move, attack, dead, blood): a frame-animated
// sprite of the race's atlas frames, shown while the stage is current, and for the move and
// attack stages one hit map per frame that tells whether a screen point lies on the zombie and on
// which part.
class ViewModule : public ZombieModule {
public:
    static constexpr float FRAME_INTERVAL = 0.14f;
    static constexpr int DRAW_ORDER = 2;

    // An animation module of kind 1-9 (ZombieModuleType) showing the pictures of `imageRace`,
    // initialised for the view and auto-released; null for any other kind.
    static ViewModule* createModules(int type, ZombieView* view, int imageRace);

    void init(ZombieView* view) override;
    // Adds the sprite to the view (centred) and starts its animation.
    bool switchIn() override;
    // Takes the sprite off the view and stops it at its first frame.
    bool switchOut() override;
    void cleanup() override;

    // Builds the stage's sprite from "<image race>_<stage>_<i>.png", i from 1.
    void createView(ZombieView* view, int stage);
    // One hit map per frame of the stage: weapon (for the races that carry one), head, body.
    void createMap(ZombieView* view, int stage);

    bool contains(const engine::Vec2& screenPoint) const;
    uint8_t getRawShotData(const engine::Vec2& screenPoint) const;
    void pause();
    void resume();

    AnimatedSprite* getSprite() const { return m_sprite.get(); }
    int getImageRace() const { return m_imageRace; }
    float getFrameInterval() const { return m_interval; }
    int getLoops() const { return m_loops; }
    std::size_t getHitMapCount() const { return m_hitMaps.size(); }
    const AreaMap* getHitMap(std::size_t frame) const {
        return frame < m_hitMaps.size() ? m_hitMaps[frame].get() : nullptr;
    }

protected:
    // The hit map of the frame shown and the point in the sprite's space; null without one.
    const AreaMap* mapAt(const engine::Vec2& screenPoint, engine::Vec2& local) const;

    engine::RefPtr<AnimatedSprite> m_sprite;
    float m_interval = FRAME_INTERVAL;
    int m_loops = 1;  // 0: endless
    int m_zOrder = DRAW_ORDER;
    engine::RefPtr<engine::Action> m_doneAction;
    std::vector<std::unique_ptr<AreaMap>> m_hitMaps;
    int m_imageRace = 0;
};
