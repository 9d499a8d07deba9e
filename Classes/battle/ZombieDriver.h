#pragma once

#include "frame/SignalTerminal.h"

// Terminal 1 of the signal bus: the battle's live zombies. For now what the battle state needs to
// make one per battle, and the pause that the overlays and the revival end.
class ZombieDriver : public SignalTerminal {
public:
    static ZombieDriver* create();
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;

    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

private:
    bool m_paused = false;
};
