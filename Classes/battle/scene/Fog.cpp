/*
 * Spreads fog sprites across a wide view and lets each drift for ever at its own random speed.
 * init() sets everything up, and from then on the engine's actions run the loop.
 */
#include "battle/scene/Fog.h"

#include "battle/Shooter.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceManager.h"
#include "frame/Utils.h"

Fog* Fog::createFog() {
    return engine::createWithInit<Fog>();
}

bool Fog::init() {
    if (!View3D::init()) return false;
    setBaseScale(BASE_SCALE);
    setAnchorPoint(engine::Vec2(0.5f, Shooter::EYE_HEIGHT / 1375.f));
    setContentSize(engine::Size(WIDTH, HEIGHT));
    const float middle = HEIGHT / 2.f;
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        engine::Sprite* sprite = ResourceManager::getInstance()->createSprite("game_fog.png");
        // A sprite that cannot be made is skipped and its slot is not written, so readers of
        // m_sprites must allow for gaps.
        if (!sprite) continue;
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        sprite->setScaleY(2.f);
        const float startX = i * WIDTH / SPRITE_COUNT;
        sprite->setPosition(startX, middle + static_cast<float>(Utils::random(-80, 40)));
        addChild(sprite);
        m_sprites[static_cast<std::size_t>(i)] = sprite;

        const float speed = static_cast<float>(Utils::random(1, 15));
        const float endX = WIDTH - sprite->getContentSize().width / 2.f;
        // Each round drifts right, fades out, jumps to the left edge while invisible, fades in and
        // returns to the start. Durations are distance over speed, so both legs keep one pace; at
        // speed 5 a fade takes 2 s. The random height lasts only until the first leg ends at the
        // middle.
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveTo::create((endX - startX) / speed, engine::Vec2(endX, middle)),
            engine::FadeOut::create(10.f / speed),
            engine::Place::create(engine::Vec2(0.f, middle)),
            engine::FadeIn::create(10.f / speed),
            engine::MoveTo::create(startX / speed, engine::Vec2(startX, middle)),
        })));
    }
    return true;
}
