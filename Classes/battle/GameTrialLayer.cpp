#include "battle/GameTrialLayer.h"

#include <algorithm>

#include "battle/scene/GameScene.h"
#include "data/GunProperty.h"
#include "engine/base/Create.h"

GameTrialLayer* GameTrialLayer::create() {
    return engine::createWithInit<GameTrialLayer>();
}

void GameTrialLayer::setTrialGunAndType(int gun, int level, int type) {
    m_gun = isGunId(gun) ? gun : 0;
    m_level = std::clamp(level, 0, GUN_MAX_LEVEL);
    m_type = type == 1 ? 1 : 0;
}

GameScene* GameTrialLayer::scene() const {
    return dynamic_cast<GameScene*>(getParent());
}

void GameTrialLayer::checkCallback(engine::Ref*) {
    if (m_closed) return;
    GameScene* battle = scene();
    if (!battle) return;
    engine::RefPtr<GameTrialLayer> keep(this);
    if (m_type == 0) battle->equipTrialGun();
    battle->hideTrialLayer();
}

void GameTrialLayer::closeCallback(engine::Ref*) {
    if (m_closed) return;
    GameScene* battle = scene();
    if (!battle) return;
    engine::RefPtr<GameTrialLayer> keep(this);
    battle->unequipTrialGun();
    battle->hideTrialLayer();
}

bool GameTrialLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void GameTrialLayer::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    if (m_type == 0)
        checkCallback(nullptr);
    else
        closeCallback(nullptr);
}
