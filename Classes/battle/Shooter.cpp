/*
 * Applies zombie attacks to the player's armour and hit points and announces the results on the
 * signal bus.
 */
#include "battle/Shooter.h"

#include <algorithm>

#include "battle/BaseZombie.h"
#include "data/Player.h"
#include "engine/base/RefPtr.h"
#include "frame/SignalDispatcher.h"

Shooter* Shooter::create() {
    auto* shooter = new Shooter();
    shooter->autorelease();
    return shooter;
}

void Shooter::onSignal(TERMINAL, SIGNAL signal, engine::Ref* payload) {
    if (signal != SIG_ZOMBIE_ATTACK) return;
    auto* zombie = dynamic_cast<BaseZombie*>(payload);
    // Attacks after death are dropped, which keeps the failure from being sent twice.
    if (!zombie || isDead()) return;
    // Receivers of the broadcasts may release the shooter, so it holds itself until the end.
    engine::RefPtr<Shooter> keep(this);
    onDamage(zombie->getAttack());
    if (isDead()) SignalDispatcher::send(TERM_SHOOTER, TERM_ALL, SIG_NOTIFY_MISSION_FAIL, this);
}

float Shooter::changeHp(float delta) {
    m_hp += delta;
    if (m_hp > m_totalHp) m_hp = m_totalHp;
    if (m_hp < 0.f) m_hp = 0.f;
    SignalDispatcher::send(TERM_SHOOTER, TERM_ALL, SIG_HP_CHANGED);
    return m_hp;
}

void Shooter::onDamage(float damage) {
    const int armor = Player::getArmor();
    if (armor > 0) {
        const float absorbed = std::min(static_cast<float>(armor), damage);
        // The cast drops fractions: 10 armour against 2.5 damage leaves 7, and no hit points are
        // lost.
        Player::setArmor(static_cast<int>(static_cast<float>(armor) - absorbed));
        damage -= absorbed;
    }
    changeHp(-damage);
}
