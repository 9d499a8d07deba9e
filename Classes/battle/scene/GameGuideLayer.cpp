/*
 * Runs the tutorial steps inside a transparent host layer, holding at most one step at a time in
 * m_step. A switch hides the current step, waits STEP_DELAY and then replaces it; the first switch
 * instead drops the block layer and shows its step at once. Closing sets m_removing, which turns
 * away further switches, and after the same delay removes the host and informs the scene. The
 * waits are actions on the host itself, so stopping its actions cancels whatever is pending.
 */
#include "battle/scene/GameGuideLayer.h"

#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "frame/LayoutUtil.h"
#include "frame/Utils.h"
#include "menu/guide/GuideGame01Aim.h"
#include "menu/guide/GuideGame02Fire.h"
#include "menu/guide/GuideGame03Bullet.h"
#include "menu/guide/GuideGame04Reload.h"
#include "menu/guide/GuideGame05Pause.h"
#include "menu/guide/GuideGame06Sensitivity.h"
#include "menu/guide/GuideGame07Resume.h"
#include "menu/guide/GuideGame08Overheat.h"
#include "menu/guide/GuideGame09Grenade.h"
#include "menu/guide/GuideGame10Aid.h"
#include "menu/guide/GuideGame11Switch.h"
#include "menu/guide/GuideGame12ShotHead.h"
#include "menu/guide/GuideGame13Box.h"
#include "menu/guide/GuideGameBlockLayer.h"
#include "net/StatisticsManager.h"

GameGuideLayer* GameGuideLayer::create() {
    return engine::createWithInit<GameGuideLayer>();
}

bool GameGuideLayer::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    m_block = GuideGameBlockLayer::create();
    // A block layer that could not be made is tolerated; later uses check the pointer.
    if (m_block) {
        m_block->ignoreAnchorPointForPosition(false);
        m_block->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_block->setPosition(0.f, 0.f);
        LayoutUtil::fitScreen(m_block);
        addChild(m_block);
    }
    m_step = nullptr;
    return true;
}

GuideGameBaseLayer* GameGuideLayer::createStep(GuideGameType type) {
    switch (type) {
        case GGT_AIM:
            return GuideGame01Aim::create();
        case GGT_FIRE:
            return GuideGame02Fire::create();
        case GGT_BULLET:
            return GuideGame03Bullet::create();
        case GGT_RELOAD:
            return GuideGame04Reload::create();
        case GGT_PAUSE:
            return GuideGame05Pause::create();
        case GGT_SENSITIVITY:
            return GuideGame06Sensitivity::create();
        case GGT_RESUME:
            return GuideGame07Resume::create();
        case GGT_OVERHEAT:
            return GuideGame08Overheat::create();
        case GGT_GRENADE:
            return GuideGame09Grenade::create();
        case GGT_AID:
            return GuideGame10Aid::create();
        case GGT_SWITCH:
            return GuideGame11Switch::create();
        case GGT_SHOT_HEAD:
            return GuideGame12ShotHead::create();
        case GGT_BOX:
            return GuideGame13Box::create();
        // An unknown type gives null, and displayGuide then leaves the host without a step.
        default:
            return nullptr;
    }
}

void GameGuideLayer::switchToGuide(GuideGameType type) {
    if (m_removing) return;
    GameData::setGameState(GAME_STATE_GUIDE);
    // Also reached after hideGuideLayer has removed a step; the block layer is gone by then and
    // the new step simply appears at once.
    if (!m_step) {
        if (m_block) {
            m_block->removeAllChildren();
            m_block->removeFromParent();
            m_block = nullptr;
        }
        displayGuide(type);
        return;
    }
    m_step->hideGuide();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(STEP_DELAY),
        engine::CallFunc::create([this, type] {
            // Checked again because removal may have begun during the wait.
            if (!m_removing) displayGuide(type);
        }),
    }));
}

void GameGuideLayer::displayGuide(GuideGameType type) {
    // The old step goes before the new one is made, so two steps are never children of the host
    // together.
    removeGuideLayer();
    GuideGameBaseLayer* step = createStep(type);
    if (!step) return;
    step->ignoreAnchorPointForPosition(false);
    step->setAnchorPoint(engine::Vec2(0.f, 0.f));
    step->setPosition(0.f, 0.f);
    addChild(step);
    m_step = step;
    step->showGuide();
    StatisticsManager::getInstance()->onGameGuide(Utils::getDeviceID(), GameData::getDataVersion(),
                                                  Player::getLevel(), static_cast<int>(type));
}

void GameGuideLayer::removeSelf() {
    if (m_removing) return;
    m_removing = true;
    // Only the guide's own state is turned back to running; a state set by something else in the
    // meantime is kept.
    if (GameData::getGameState() == GAME_STATE_GUIDE) GameData::setGameState(GAME_STATE_RUNNING);
    if (m_step) m_step->hideGuide();
    // Drops a pending switch or hide. It must come before runAction, or it would cancel the
    // closing sequence as well.
    stopAllActions();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(STEP_DELAY),
        engine::CallFunc::create([this] {
            removeGuideLayer();
            clearGuide();
        }),
    }));
}

void GameGuideLayer::removeGuideLayer() {
    if (!m_step) return;
    GuideGameBaseLayer* step = m_step;
    // Cleared before the node is detached, so a nested call finds no step and returns.
    m_step = nullptr;
    step->removeAllChildren();
    step->removeFromParent();
}

void GameGuideLayer::clearGuide() {
    // Leaving the parent may drop the last reference to this layer; this one keeps it alive until
    // the scene has been told.
    const engine::RefPtr<GameGuideLayer> self(this);
    // Read before removeFromParent, after which the parent can no longer be reached. The cast
    // gives null under any other parent, and then nobody is told.
    auto* scene = dynamic_cast<GameScene*>(getParent());
    removeAllChildren();
    m_block = nullptr;
    m_step = nullptr;
    removeFromParent();
    if (scene) scene->onGuideCleared(this);
}

// Takes away the step only: the host stays in the scene and the game state is not changed.
void GameGuideLayer::hideGuideLayer(engine::Ref*) {
    if (!m_step) return;
    m_step->hideGuide();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(STEP_DELAY),
        engine::CallFunc::create([this] { removeGuideLayer(); }),
    }));
}
