#pragma once

#include "battle/behaviour/ZombieModule.h"

// Walks at once instead of standing.
class NoStandModule : public ZombieModule {
public:
    bool switchIn() override;
};
