#pragma once

#include "battle/ZombieKinds.h"
#include "battle/behaviour/WatcherModule.h"

// Watches a boss. The big crow can be hurt from the start and heals a tenth at each attack. The
// hammer man and the shield boss cannot be hurt far away: they turn red and hurtable below depth
// 20 and run three times as fast below depth 10. The gun boss switches between hurtable and not
// every 12-20 s. Every boss pauses 0.84 s after an attack; a hurt boss redraws its bar.
class BossWatcherModule : public WatcherModule {
public:
    static constexpr float HURTABLE_DEPTH = 20.f;
    static constexpr float RUN_DEPTH = 10.f;
    static constexpr float INVINCIBLE_AGAIN_DEPTH = 25.f;
    static constexpr float ATTACK_PAUSE = 0.84f;

    void init(ZombieView* view) override;
    bool switchIn() override;
    void update(float dt) override;
    void onBullet(float damage) override;
    void onAttack() override;
    bool onStateChange(ZombieState from, ZombieState to) override;

private:
    static bool closesIn(int race) { return race == ZR_HAMMER_MAN || race == ZR_SHIELD_BOSS; }
    void setHurtable(bool hurtable);

    float m_pause = 0.f;
    float m_normalSpeed = 0.f;
    float m_toggleTimer = 0.f;
};
