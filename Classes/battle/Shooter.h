#pragma once

#include "frame/SignalTerminal.h"

// Terminal 2 of the signal bus: the player's hit points for one battle. Zombie attacks arrive as
// SIG_ZOMBIE_ATTACK; the profile's armour takes them first; every change of hit points is
// broadcast, and the player's death as the mission's failure, once. First aid and the revival
// raise the hit points through changeHp.
class Shooter : public SignalTerminal {
public:
    static constexpr float HP_DEFAULT = 100.f;
    // The height of the player's eye in scene pixels: the vertical anchor of the zombie views and
    // the fog.
    static constexpr float EYE_HEIGHT = 450.f;

    static Shooter* create();
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;

    float getHp() const { return m_hp; }
    void setHp(float hp) { m_hp = hp; }  // neither clamped nor broadcast
    float getTotalHp() const { return m_totalHp; }
    void setTotalHp(float hp) { m_totalHp = hp; }
    bool isDead() const { return m_hp <= 0.f; }
    // Adds the delta, keeps the result within 0 and the total, broadcasts SIG_HP_CHANGED and
    // returns the new hit points.
    float changeHp(float delta);
    // The armour absorbs what it can (it keeps whole points), the rest comes off the hit points;
    // SIG_HP_CHANGED is broadcast either way.
    void onDamage(float damage);

private:
    float m_hp = HP_DEFAULT;
    float m_totalHp = HP_DEFAULT;
};
