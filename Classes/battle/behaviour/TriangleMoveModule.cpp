/*
 * Combines a course (forward or back) with an optional side and re-rolls both whenever a leg ends.
 * update moves along the current flags, decide chooses between standing, attacking and another
 * leg, and switchIn picks the flags of that leg. All rolls use the view's own random stream, so
 * their order is part of a replay.
 */
#include "battle/behaviour/TriangleMoveModule.h"

#include "battle/view/ZombieView.h"

void TriangleMoveModule::init(ZombieView* view) {
    BossMoveModule::init(view);
    m_first = true;
    m_cooldown = FIRST_COOLDOWN;
}

bool TriangleMoveModule::switchIn() {
    Random& random = m_view->getRandom();
    if (m_first) {
        // The second roll runs only if the first fails: left 35%, right 0.65 * 0.6 = 39%, no side
        // 26%.
        if (random.hit(0.35f))
            setSide(LEFT);
        else if (random.hit(0.6f))
            setSide(RIGHT);
        else
            setSide(0);
        setCourse(FORWARD);
        m_first = false;
        return true;
    }
    // The other side (right after left; left after right or none), held with a chance.
    const int other = (m_flags & LEFT) ? RIGHT : LEFT;
    // Dropping the side always turns the course, so a new leg never repeats the last one. Forward
    // turns back with 0.25 + 0.75 * 0.85 = about 89%, back turns forward with about 81%.
    const bool holdSide = random.hit(0.75f);
    setSide(holdSide ? other : 0);
    if (m_flags & FORWARD) {
        const bool turn = random.hit(0.85f);
        if (turn || !holdSide) setCourse(BACK);
    } else {
        const bool turn = random.hit(0.75f);
        if (turn || !holdSide) setCourse(FORWARD);
    }
    return true;
}

void TriangleMoveModule::decide() {
    Random& random = m_view->getRandom();
    // With the cooldown over: stand 40%, attack 0.6 * 0.4 = 24%, walk on 36%. During the cooldown
    // the walk takes the attack's share.
    if (random.hit(0.4f)) {
        m_view->changeState(ZBS_STAND);
    } else if (m_cooldown <= 0.f && random.hit(0.4f)) {
        m_cooldown = static_cast<float>(3 + random.nextInt(4));
        m_view->changeState(ZBS_ATTACK);
    } else {
        switchIn();
    }
}

void TriangleMoveModule::update(float dt) {
    ZombieView* view = m_view;
    // A state change below may drop the view's last other reference.
    engine::RefPtr<ZombieView> keep(view);
    m_cooldown -= dt;
    if (m_flags & FORWARD) {
        if (!walk(dt)) return;
        if (view->getZDistance() <= View3D::EQUEL_POINT) {
            decide();
            // Returning here keeps a blocked strafe from deciding a second time in the same frame.
            return;
        }
    } else if (m_flags & BACK) {
        if (view->getZDistance() >= BACK_LIMIT) {
            decide();
            return;
        }
        view->setZDistance(view->getZDistance() + view->getZombie()->getSpeed() * dt);
        view->sendXSig(0.f);
    }
    if ((m_flags & (LEFT | RIGHT)) && !strafe(dt)) decide();
}
