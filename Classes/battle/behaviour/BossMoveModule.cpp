/*
 * Picks a course and a side on entering the move state, then moves the boss by those flags on each
 * update. FORWARD and BACK exclude each other, as do LEFT and RIGHT; the flags survive between
 * walks, so switchIn can read the last course.
 */
#include "battle/behaviour/BossMoveModule.h"

#include "battle/view/ZombieView.h"

void BossMoveModule::init(ZombieView* view) {
    MoveModule::init(view);
    m_flags = 0;
    m_timer = 0.f;
    m_first = true;
}

bool BossMoveModule::switchIn() {
    Random& random = m_view->getRandom();
    const int race = m_view->getZombie()->getRace();
    const float depth = m_view->getZDistance();
    setSide(0);
    if (m_first || random.hit(0.8f)) setSide(random.hit(0.5f) ? LEFT : RIGHT);
    if (!m_first && stopsAtBossLine(race) && depth > BOSS_STOP_LINE && random.hit(0.6f)) {
        // Far away it only strafes a while.
        setCourse(0);
        m_timer = STRAFE_TIME;
        setSide(random.hit(0.5f) ? LEFT : RIGHT);
    } else if (!m_first && !(m_flags & BACK) && depth != BOSS_STOP_LINE) {
        // After a forward walk the boss backs off. The first walk, a walk after backing, or one
        // starting exactly at the boss line goes forward instead.
        if (m_flags & FORWARD) setCourse(BACK);
    } else {
        setCourse(FORWARD);
    }
    m_first = false;
    return true;
}

bool BossMoveModule::strafe(float dt) {
    const BaseZombie* zombie = m_view->getZombie();
    // Sideways, speed counts per 0.02 s: speed 2, scale 1 and dt 0.02 give 2, then 1 for the big
    // crow and about 1.67 for the others.
    float step = zombie->getSpeed() * m_view->getScaleX() * dt / 0.02f;
    step = zombie->getRace() == ZR_BIG_CROW ? step * 0.5f : step / 1.2f;
    return m_view->sendXSig((m_flags & LEFT) ? -step : step);
}

bool BossMoveModule::walkBack(float dt) {
    if (m_view->getZDistance() >= BACK_LIMIT) {
        m_view->changeState(ZBS_STAND);
        return false;
    }
    m_view->setZDistance(m_view->getZDistance() + m_view->getZombie()->getSpeed() * dt);
    m_view->sendXSig(0.f);
    return true;
}

void BossMoveModule::update(float dt) {
    ZombieView* view = m_view;
    engine::RefPtr<ZombieView> keep(view);
    const int race = view->getZombie()->getRace();
    if (m_flags & FORWARD) {
        const float before = view->getZDistance();
        if (!walk(dt)) return;
        if (stopsAtBossLine(race) && before > BOSS_STOP_LINE && view->getZDistance() <= BOSS_STOP_LINE) {
            // Set to exactly 15 because switchIn compares for equality to send the boss on forward
            // after its stand.
            view->setZDistance(BOSS_STOP_LINE);
            view->changeState(ZBS_STAND);
            return;
        }
    } else if (m_flags & BACK) {
        if (!walkBack(dt)) return;
    }
    // A refused step turns the boss round, so the next update strafes the other way.
    if ((m_flags & (LEFT | RIGHT)) && !strafe(dt)) setSide((m_flags & LEFT) ? RIGHT : LEFT);
    if (m_timer > 0.f) {
        m_timer -= dt;
        if (m_timer <= 0.f) setCourse(view->getZDistance() <= 10.f ? BACK : FORWARD);
    }
}
