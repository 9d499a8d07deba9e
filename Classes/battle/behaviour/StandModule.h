#pragma once

#include "battle/behaviour/ZombieModule.h"

// Stands a while, then attacks (a leaper or a crow that has reached the player, a thrower within
// range) or walks.
class StandModule : public ZombieModule {
public:
    void init(ZombieView* view) override;
    bool switchIn() override;
    void update(float dt) override;

protected:
    // Seconds to stand: the first time, and every later time.
    virtual float standTime(bool first) const;

    bool m_first = true;
    float m_timer = 0.f;
};
