#pragma once

#include "battle/behaviour/StandModule.h"

// A boss stands 0.5 s the first time, 2.5 s later.
class BossStandModule : public StandModule {
protected:
    float standTime(bool first) const override { return first ? 0.5f : 2.5f; }
};
