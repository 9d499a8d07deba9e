#include "battle/Shooter.h"

#include "frame/SignalDispatcher.h"

Shooter* Shooter::create() {
    auto* shooter = new Shooter();
    shooter->autorelease();
    return shooter;
}

void Shooter::onSignal(TERMINAL, SIGNAL, engine::Ref*) {}

float Shooter::changeHp(float delta) {
    m_hp += delta;
    if (m_hp > m_totalHp) m_hp = m_totalHp;
    if (m_hp < 0.f) m_hp = 0.f;
    SignalDispatcher::send(TERM_SHOOTER, TERM_ALL, SIG_HP_CHANGED);
    return m_hp;
}
