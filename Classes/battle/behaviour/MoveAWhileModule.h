#pragma once

#include "battle/behaviour/MoveModule.h"

// A thrower walks until depth 45, then stands (and throws from there).
class MoveAWhileModule : public MoveModule {
public:
    static constexpr float STOP_DEPTH = 45.f;
    void update(float dt) override;
};
