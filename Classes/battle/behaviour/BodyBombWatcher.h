#pragma once

#include "battle/behaviour/WatcherModule.h"

// A bomb body never attacks: on reaching the player it explodes instead. Its death kills every
// zombie (bosses and the gift box apart) within 15 depth units and 360 of its scaled width, and
// hurts the player when it dies within depth 7.
class BodyBombWatcher : public WatcherModule {
public:
    static constexpr float BLAST_DEPTH = 15.f;
    static constexpr float BLAST_WIDTH = 360.f;
    static constexpr float PLAYER_REACH = 7.f;  // ZERO_POINT + 5

    bool onStateChange(ZombieState from, ZombieState to) override;
    void afterStateChange(ZombieState from, ZombieState to) override;
};
