/*
 * Takes a dead zombie from its death animation to its removal. The done action set in init() leads
 * to onDeadAnimationDone(), which starts the fades, and the sprite's fade ends in
 * onDeadFadeOutDone(), which may leave a gift box and then removes the view.
 */
#include "battle/animation/DeadViewModule.h"

#include <algorithm>

#include "battle/BaseMission.h"
#include "battle/SceneTables.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Sprite.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/AnimatedSprite.h"

void DeadViewModule::init(ZombieView* view) {
    ViewModule::init(view);
    createView(view, ZBAS_DEAD);
    DeadViewModule* self = this;  // the sprite's actions stop before the module goes
    m_doneAction.reset(engine::CallFunc::create([self] { self->onDeadAnimationDone(); }));
}

bool DeadViewModule::switchIn() {
    if (!m_sprite) {
        // Without pictures there is nothing to fade: the view leaves at once.
        onDeadFadeOutDone();
        return true;
    }
    return ViewModule::switchIn();
}

void DeadViewModule::onDeadAnimationDone() {
    ZombieView* view = m_view;
    BaseMission* mission = GameData::getCurrentMission();
    // More than one step of the mission must remain: with a total of 10, a progress of 8 passes
    // and 9 does not.
    if (mission && mission->getTotalKill() > 1 && !GameData::isVSGame() && Player::getMissionCount() == 2 &&
        !Player::hasShowTrialGunDefinitely() && !GameScene::s_hasShowTrialGunBox &&
        mission->getProcessTotal() - mission->getProcessComplete() > 1)
        SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_TRIAL_GUN_BOX, view);

    DeadViewModule* self = this;
    if (m_sprite)
        m_sprite->runAction(engine::Sequence::create(
            {engine::DelayTime::create(FADE_DELAY), engine::FadeOut::create(FADE_TIME),
             engine::CallFunc::create([self] { self->onDeadFadeOutDone(); })}));
    // The shadow fades in step but has no callback, so the view's removal hangs on the sprite's
    // sequence alone.
    if (engine::Sprite* shadow = view->getShadow())
        shadow->runAction(engine::Sequence::create(
            {engine::DelayTime::create(FADE_DELAY), engine::FadeOut::create(FADE_TIME)}));
}

void DeadViewModule::onDeadFadeOutDone() {
    // Removal from the parent may drop the last other reference, so the view is held to the end of
    // the method.
    engine::RefPtr<ZombieView> view(m_view);
    // Objects are ruled out before the roll, so a gift box that goes cannot leave another one.
    if (!view->isObject() && GameData::giftBoxRoll() && Player::hasShowTrialGunDefinitely()) {
        SoundPlayer::play(SND_BOX_DROP, 1, 0);
        ZombieView* box = ZombieView::createZombieView(
            BaseZombie::create(ZR_OBJECT_BOX, ZA_NONE, ZT_NORMAL, ZAT_MELEE), false, true);
        if (box) {
            const BaseMission* mission = GameData::getCurrentMission();
            const SceneType scene = mission ? mission->getSceneType() : ST_COUNTRY_NIGHT;
            box->setPosition(view->getPositionX(), static_cast<float>(SCENE_SPAWN_Y[scene]));
            // The cast drops the fraction: a zombie at depth 4.6 puts the box at 7, unless the
            // minimum depth is greater.
            box->setZDistance(std::max(GIFT_BOX_MIN_DEPTH,
                                       static_cast<float>(static_cast<int>(view->getZDistance() + 3.f))));
            if (view->willSendSignal())
                SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, box);
        }
    }
    view->removeFromParentAndCleanup(true);
}
