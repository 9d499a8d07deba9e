#pragma once

#include "battle/behaviour/WatcherModule.h"

// A purple zombie goes into a frenzy at the first bullet that reaches it, even one that did no
// damage: it turns green and red, runs twice as fast and has 1.5 times its hit points, full.
class CrazyWatcher : public WatcherModule {
public:
    void onBullet(float damage) override;

private:
    bool m_done = false;
};
