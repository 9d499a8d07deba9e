#pragma once

#include "battle/animation/ViewModule.h"

// An endless blood loop over the zombie. No race's table uses it and no race has blood frames.
class BleedViewModule : public ViewModule {
public:
    static constexpr float ANCHOR_X = 0.36571428f;

    void init(ZombieView* view) override;
};
