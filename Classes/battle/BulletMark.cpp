/*
 * Makes and recycles hit decals through one queue per hit area, whose references keep a mark alive
 * while it is off the scene. The caller attaches the mark it gets and runs startAction, whose
 * sequence ends by detaching the mark without touching the queue. A queue grows with new marks up
 * to its limit; from then on its front mark is taken back, even mid-fade, and requeued at the
 * back.
 */
#include "battle/BulletMark.h"

#include <deque>
#include <memory>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "frame/ResourceManager.h"

namespace {

using Pool = std::deque<engine::RefPtr<BulletMark>>;

// Made on first use, one first-in first-out list per hit area.
std::unique_ptr<Pool[]>& pools() {
    static std::unique_ptr<Pool[]> s_pools;
    return s_pools;
}

const char* pictureOf(HIT_AREA area) {
    switch (area) {
        case HA_METAL:
            return "metal_1_1.png";
        case HA_GROUND:
            return "ground_1_1.png";
        case HA_WOOD:
            return "wood_1_1.png";
        default:
            return nullptr;
    }
}

}  // namespace

BulletMark* BulletMark::createBulletMark(const ShotBullet* shot) {
    if (!shot) return nullptr;
    const HIT_AREA area = shot->getHitArea();
    if (area <= HA_NULL || area >= HA_COUNT) return nullptr;
    if (!pools()) pools() = std::make_unique<Pool[]>(HA_COUNT);
    Pool& pool = pools()[area];

    engine::RefPtr<BulletMark> mark;
    if (pool.size() >= POOL_LIMIT) {
        // The local reference keeps the mark alive across pop_front, and detaching it lets the
        // caller add it to a parent again.
        mark = pool.front();
        pool.pop_front();
        mark->removeFromParentAndCleanup(true);
    } else {
        const char* name = pictureOf(area);
        if (!name) return nullptr;
        engine::Sprite* picture = ResourceManager::getInstance()->createSprite(name);
        if (!picture) return nullptr;
        mark = engine::RefPtr<BulletMark>::adopt(new BulletMark());
        mark->init();
        mark->m_picture.reset(picture);
        picture->setScale(PICTURE_SCALE);
        picture->setAnchorPoint(engine::Vec2(0.f, 0.f));
        mark->addChild(picture);
        // The size follows the scaled picture, so the centre anchor is the visible centre: a 50 x
        // 50 picture gives 30 x 30.
        mark->setContentSize(picture->getContentSize() * PICTURE_SCALE);
        mark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    pool.push_back(mark);
    mark->m_picture->stopAllActions();
    return mark.get();
}

void BulletMark::startAction() {
    engine::Sprite* picture = m_picture.get();
    picture->stopAllActions();
    // A reused picture ended its last fade at opacity 0 or somewhere on the way there.
    picture->setOpacity(m_startOpacity);
    BulletMark* self = this;  // kept by its pool, which stops this action before letting go
    picture->runAction(engine::Sequence::create(
        {engine::DelayTime::create(FADE_DELAY), engine::FadeTo::create(FADE_TIME, 0),
         engine::CallFunc::create([self] { self->removeFromParentAndCleanup(true); })}));
}

void BulletMark::clean() {
    if (!pools()) return;
    for (int area = 0; area < HA_COUNT; ++area) {
        for (auto& mark : pools()[area])
            mark->removeFromParentAndCleanup(true);
        pools()[area].clear();
    }
}

std::size_t BulletMark::poolSize(HIT_AREA area) {
    return pools() && area >= 0 && area < HA_COUNT ? pools()[area].size() : 0;
}
