#pragma once

#include "frame/SignalTerminal.h"

// Terminal 2 of the signal bus: the player's hit points. For now what the battle state needs to
// make one per battle, and the hit points that first aid and the revival raise.
class Shooter : public SignalTerminal {
public:
    static constexpr float HP_DEFAULT = 100.f;

    static Shooter* create();
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;

    float getHp() const { return m_hp; }
    void setHp(float hp) { m_hp = hp; }  // neither clamped nor broadcast
    float getTotalHp() const { return m_totalHp; }
    // Adds the delta, keeps the result within 0 and the total, broadcasts SIG_HP_CHANGED and
    // returns the new hit points.
    float changeHp(float delta);

private:
    float m_hp = HP_DEFAULT;
    float m_totalHp = HP_DEFAULT;
};
