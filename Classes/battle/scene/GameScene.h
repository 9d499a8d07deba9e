#pragma once

// The battle layer, one per battle. For now only the flag the dying zombies read.
class GameScene {
public:
    // Whether the trial-gun box was shown in this battle; cleared when the battle scene goes.
    static inline bool s_hasShowTrialGunBox = false;
};
