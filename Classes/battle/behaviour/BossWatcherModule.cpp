/*
 * Controls when a boss can be hurt, how fast it closes in and when it walks on after an attack.
 * The invincible flag drives the depth and toggle rules, and setHurtable changes it together with
 * the colour mask so that the two agree.
 */
#include "battle/behaviour/BossWatcherModule.h"

#include <algorithm>

#include "battle/view/ZombieView.h"
#include "frame/SignalDispatcher.h"

void BossWatcherModule::init(ZombieView* view) {
    WatcherModule::init(view);
    m_pause = 0.f;
    // Kept as the base for the run, so tripling it on every update does not compound.
    m_normalSpeed = view->getZombie()->getSpeed();
    // The first switch comes after 8 to 12 s, later ones after 12 to 20 s.
    m_toggleTimer = static_cast<float>(8 + view->getRandom().nextInt(5));
}

void BossWatcherModule::setHurtable(bool hurtable) {
    m_view->getZombie()->setInvincible(!hurtable);
    const uint8_t* red = ZombieView::HURTABLE_MASK;
    if (hurtable)
        m_view->setMask(red[0], red[1], red[2], red[3]);
    else
        m_view->setMask(255, 255, 255, 0);
}

bool BossWatcherModule::switchIn() {
    setHurtable(m_view->getZombie()->getRace() == ZR_BIG_CROW);
    return true;
}

bool BossWatcherModule::onStateChange(ZombieState, ZombieState to) {
    const BaseZombie* zombie = m_view->getZombie();
    // Hurtable starts below 20 but ends only when a move begins beyond 25, so a boss hovering
    // around 20 does not flicker between the two.
    if (closesIn(zombie->getRace()) && !zombie->isInvincible() && to == ZBS_MOVE &&
        m_view->getZDistance() > INVINCIBLE_AGAIN_DEPTH)
        setHurtable(false);
    return true;
}

void BossWatcherModule::update(float dt) {
    ZombieView* view = m_view;
    BaseZombie* zombie = view->getZombie();
    if (closesIn(zombie->getRace()) && view->getState() == ZBS_MOVE) {
        if (zombie->isInvincible() && view->getZDistance() < HURTABLE_DEPTH) setHurtable(true);
        zombie->setSpeed(view->getZDistance() <= RUN_DEPTH ? 3.f * m_normalSpeed : m_normalSpeed);
    }
    if (m_pause > 0.f) {
        m_pause -= dt;
        if (m_pause <= 0.f) view->changeState(ZBS_MOVE);
    }
    if (zombie->getRace() == ZR_MALE_GUN) {
        m_toggleTimer -= dt;
        if (m_toggleTimer <= 0.f) {
            // Passing the current invincible flag flips it: an invincible boss becomes hurtable,
            // and the reverse.
            setHurtable(zombie->isInvincible());
            m_toggleTimer = static_cast<float>(12 + view->getRandom().nextInt(9));
        }
    }
}

void BossWatcherModule::onAttack() {
    BaseZombie* zombie = m_view->getZombie();
    if (zombie->getRace() == ZR_BIG_CROW) {
        // With 100 total, 30 hit points become 40 and 95 become 100, never more.
        zombie->setHp(std::min(zombie->getTotalHp(), zombie->getHp() + 0.1f * zombie->getTotalHp()));
        if (m_view->willSendSignal()) SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_MISSION_PROCESS);
    }
    m_pause = ATTACK_PAUSE;
}

void BossWatcherModule::onBullet(float damage) {
    if (damage > 0.f && m_view->willSendSignal())
        SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_MISSION_PROCESS);
}
