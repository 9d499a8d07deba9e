#pragma once

#include "frame/SignalTerminal.h"

class GameScene;

// Terminal 5 of the signal bus while a battle runs: hands every signal, unchanged, to the live
// battle scene, and drops them once the scene has gone.
class GameSceneSignalListener : public SignalTerminal {
public:
    // The live battle scene, not retained; the scene clears it when it leaves.
    static GameScene* s_pGameLayer;

    // Auto-released.
    static GameSceneSignalListener* create();
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
};
