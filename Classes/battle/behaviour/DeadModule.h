#pragma once

#include "battle/behaviour/ZombieModule.h"

// The death: the race's dead sound after its delay.
class DeadModule : public ZombieModule {
public:
    bool switchIn() override;
};
