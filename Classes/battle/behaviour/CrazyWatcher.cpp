/*
 * Reacts once, guarded by m_done, and ignores the damage. The total is raised before the hit
 * points are filled: 100 becomes 150 of 150.
 */
#include "battle/behaviour/CrazyWatcher.h"

#include "battle/view/ZombieView.h"
#include "frame/widgets/AnimatedSprite.h"

void CrazyWatcher::onBullet(float) {
    BaseZombie* zombie = m_view->getZombie();
    if (m_done || zombie->getAbility() != ZA_PURPLE) return;
    m_done = true;
    zombie->setAbility(ZA_GREEN);
    zombie->setSpeed(zombie->getSpeed() * 2.f);
    zombie->setTotalHp(zombie->getTotalHp() * 1.5f);
    zombie->setHp(zombie->getTotalHp());
    if (AnimatedSprite* sprite = m_view->getCurrentSprite()) sprite->setColor(engine::Color3B(255, 0, 0));
}
