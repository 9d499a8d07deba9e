#pragma once

#include "battle/behaviour/ZombieModule.h"
#include "battle/view/ZombieState.h"

// Observes a zombie whatever its state: the bullets that reach it, its attacks and its state
// changes, which it may veto. The base observes nothing.
class WatcherModule : public ZombieModule {
public:
    virtual void onBullet(float) {}
    virtual void onAttack() {}
    // True allows the change.
    virtual bool onStateChange(ZombieState, ZombieState) { return true; }
    virtual void afterStateChange(ZombieState, ZombieState) {}
};
