#pragma once

#include "battle/behaviour/ZombieModule.h"

// Walks straight toward the player at the zombie's speed, keeping to its walk path, and attacks on
// reaching it (a crow stands first). Now and then the race's walking sound plays.
class MoveModule : public ZombieModule {
public:
    void init(ZombieView* view) override;
    void update(float dt) override;

protected:
    // The walk toward the player and the sound; false when the zombie left the move state.
    bool walk(float dt);

    float m_soundTimer = 1.f;
};
